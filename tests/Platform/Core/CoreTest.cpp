#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>

#include "Platform/Core/Clock.h"
#include "Platform/Core/Module.h"
#include "tests/support/Paths.h"

namespace {

using namespace std::chrono_literals;

TEST(Clock, RealWaitsLastAtLeastTheirTime) {
  const auto start = std::chrono::steady_clock::now();
  Platform::GetClock()->Sleep(5ms);
  Platform::GetClock()->Spin(3ms);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 8ms);
  EXPECT_GE(Platform::GetClock()->Now(), 8ms);
}

TEST(Clock, VirtualWaitsPassAtOnceUntilTheRealClockIsBack) {
  {
    const Platform::ScopedBackEnd clock(Platform::ClockSeam(),
                                        std::make_shared<Platform::VirtualClock>());
    Platform::GetClock()->Sleep(24h);
    Platform::GetClock()->Spin(7us);
    Platform::GetClock()->Sleep(-1s);
    EXPECT_EQ(Platform::GetClock()->Now(), 24h + 7us);
  }
  EXPECT_LT(Platform::GetClock()->Now(), 1h);
}

TEST(VersionMark, IsFoundInALoadedLibrary) {
  const auto library = Platform::ModulePath(&Platform::ClockSeam());
  EXPECT_TRUE(library.filename().string().starts_with("libPellucorPlatform.so"));
  EXPECT_TRUE(Platform::ReadVersionMark(library).has_value());
}

TEST(VersionMark, NeedsFourNumbersAndARegularFile) {
  const QTemporaryDir folder;
  const std::string path = folder.filePath("file").toStdString();
  const auto read = [&](int offset, const QByteArray& version) {
    WriteFile(folder.filePath("file"),
              QByteArray(offset, 'x') + PELLUCOR_VERSION_MARK_PREFIX + version + '\0');
    return Platform::ReadVersionMark(path);
  };
  for (const int offset : {0, 65536 - 30, 65536 - 3, 200000}) {
    EXPECT_EQ(read(offset, "1.2.10.6"), "1.2.10.6") << offset;
  }
  for (const char* version : {"", "1.2.3", "1..2.3", "1.2.3.x", "1.2.3.4.5"}) {
    EXPECT_EQ(read(0, version), std::nullopt) << version;
  }
  ASSERT_EQ(mkfifo((path + ".pipe").c_str(), 0600), 0);
  EXPECT_EQ(Platform::ReadVersionMark(path + ".pipe"), std::nullopt);
}

}  // namespace
