#include <QProcess>
#include <QTemporaryDir>
#include <fstream>

#include "Tessaline/TessalineUART.h"
#include "tests/Tessaline/CapturedLog.h"
#include "tests/Tessaline/OpenWheel.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"

namespace {

using namespace testing;

TEST(Library, ExportsOnlyItsTwoClasses) {
  QProcess nm;
  nm.start("nm",
           {"-DC", "--defined-only", "--format=just-symbols", BuildPath("lib/libTessaline.so")});
  ASSERT_TRUE(nm.waitForFinished());
  std::set<QByteArray> classes;
  for (const QByteArray& symbol : nm.readAllStandardOutput().trimmed().split('\n')) {
    classes.insert(symbol.left(symbol.indexOf("::")));
  }
  EXPECT_THAT(classes, ElementsAre("TessalineI2C", "TessalineUART"));
}

TEST(Log, ReportsTheVersionAndOutlivesEveryObject) {
  const std::string version = "([0-9]+\\.){3}[0-9]+\n";
  CapturedLog log;
  for (int round = 0; round < 2; ++round) {
    { const TessalineI2C i2c; }
    { const TessalineUART uart; }
    EXPECT_THAT(log.Take(),
                ElementsAre("[Tessaline] Enter TessalineI2C\n",
                            MatchesRegex("\\[Tessaline\\] Current version = " + version),
                            "[Tessaline] Exit TessalineI2C\n",
                            MatchesRegex("current_version = " + version)));
  }
}

TEST(Log, NamesStatusesAndBytesAndIsSwitchedForAllObjects) {
  OpenWheel wheel;
  CapturedLog log;
  wheel.sensor.SetRegister(0x04, 0x80);
  wheel.bridge.FailReports(0x13, 2);
  EXPECT_TRUE(wheel.i2c.WriteConfigurationINT(TessalineI2CEnum::Enable, wheel.ec));
  EXPECT_THAT(
      log.Take(),
      IsSupersetOf({"[Tessaline] Enter WaitForReady, Wait for receive 0x02\n",
                    "[Tessaline] HidSmbus_GetReadResponse returns HID_SMBUS_READ_TIMED_OUT\n",
                    "[Tessaline] GetReadResponse fail\n", "[Tessaline] is_protect_enalbe = 1\n",
                    "[Tessaline] Write request:0x01, 0x84\n"}));
  wheel.i2c.EnableRuntimeLog(false);
  TessalineUART().CloseDevice();
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST(Log, GoesToTheFileThatWasInstalledLast) {
  const QTemporaryDir folder;
  const auto open = [&](const char* name) {
    return std::make_shared<std::wofstream>(folder.filePath(name).toStdString());
  };
  TessalineI2C first(open("first"));
  const TessalineUART second(open("second"));
  uint8_t byte = 0;
  first.ReadLUX(byte, byte);
  const TessalineI2C no_file(nullptr);

  EXPECT_THAT(ReadFile(folder.filePath("first")).toStdString(),
              AllOf(StartsWith("[Tessaline] Current version = "), EndsWith("Exit TessalineI2C\n")));
  EXPECT_THAT(ReadFile(folder.filePath("second")).toStdString(),
              AllOf(StartsWith("Current version = "), HasSubstr("\n[Tessaline] Enter ReadLUX\n")));
}

}  // namespace
