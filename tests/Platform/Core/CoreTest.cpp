/*
 * Tests the clock with its real and virtual back ends, and the reading of a version mark from a
 * file. The real clock is measured against the system's steady clock, the thread's processor time
 * and its count of voluntary switches, which together tell sleeping from spinning. The version
 * tests write marks at chosen places and read them back.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>

#include <QTemporaryDir>

#include "Platform/Core/Clock.h"
#include "Platform/Core/Module.h"
#include "tests/support/Paths.h"

namespace {

using namespace std::chrono_literals;

// The processor time of the calling thread.
std::chrono::nanoseconds ThreadTime() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// How often the calling thread has given the processor up to wait.
long Yields() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
}

TEST(Clock, RealWaitsLastAtLeastTheirTimeAndLeaveTheProcessorToOthers) {
  const auto start = std::chrono::steady_clock::now();
  Platform::GetClock()->Sleep(5ms);
  Platform::GetClock()->Spin(3ms);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 8ms);
  EXPECT_GE(Platform::GetClock()->Now(), 8ms);

  // The two pauses of the sensor's protocol, and one too short to sleep.
  for (const auto pause : {100us, 1000us, 5us}) {
    const long yields = Yields();
    const auto processor_start = ThreadTime();
    for (int i = 0; i < 50; ++i) {
      const auto pause_start = std::chrono::steady_clock::now();
      Platform::GetClock()->Spin(pause);
      ASSERT_GE(std::chrono::steady_clock::now() - pause_start, pause);
    }
    // For 100us the 50 rounds last at least 5ms, while the limit below is 50 * 50us = 2.5ms of
    // processor time, so plain spinning would exceed it. The 5us pause must spin and never give
    // the processor up.
    if (pause < 20us) {
      EXPECT_EQ(Yields(), yields);
    } else {
      EXPECT_GE(Yields() - yields, 50) << pause.count();
      // Spinning would take the whole pause; a sleep and its wake-up take some microseconds.
      EXPECT_LT(ThreadTime() - processor_start, 50 * 50us) << pause.count();
    }
  }
}

TEST(Clock, VirtualWaitsPassAtOnceUntilTheRealClockIsBack) {
  {
    const Platform::ScopedBackEnd clock(Platform::ClockSeam(),
                                        std::make_shared<Platform::VirtualClock>());
    Platform::GetClock()->Sleep(24h);
    Platform::GetClock()->Spin(7us);
    // A negative wait must not turn the clock back: the sum stays 24h + 7us.
    Platform::GetClock()->Sleep(-1s);
    EXPECT_EQ(Platform::GetClock()->Now(), 24h + 7us);
  }
  EXPECT_LT(Platform::GetClock()->Now(), 1h);
}

TEST(VersionMark, IsFoundInALoadedLibrary) {
  // The address of a function inside the library serves to find the library's file.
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
  // At 65536 - 3 the mark runs across that position, which catches a reader that works in blocks
  // and loses text at their borders.
  for (const int offset : {0, 65536 - 30, 65536 - 3, 200000}) {
    EXPECT_EQ(read(offset, "1.2.10.6"), "1.2.10.6") << offset;
  }
  for (const char* version : {"", "1.2.3", "1..2.3", "1.2.3.x", "1.2.3.4.5"}) {
    EXPECT_EQ(read(0, version), std::nullopt) << version;
  }
  // Opening a pipe that has no writer would block, so the reader has to refuse it beforehand.
  ASSERT_EQ(mkfifo((path + ".pipe").c_str(), 0600), 0);
  EXPECT_EQ(Platform::ReadVersionMark(path + ".pipe"), std::nullopt);
}

}  // namespace
