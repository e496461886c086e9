/*
 * Exercises the logger from its macros down to the file, the console and stderr, along with the
 * helpers for time stamps and function names. The logger is a single shared object, so the fixture
 * points it at a file in the home directory and restores its switches afterwards. Lines reads that
 * file back, and most tests compare its entire content, which means it has to be empty when a test
 * begins.
 */
#include "Calibration/Tool/Logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <thread>
#include <utility>

#include "Calibration/Tool/ErrorPrint.h"
#include "tests/support/FullDisk.h"

// Outside the anonymous namespace, which would be part of the logged names.
struct LoggingDevice {
  static bool Accepts(int code) { return code == 0; }

  static bool Send(const int* p_code) {
    RETURN_FALSE_IF_NULL(p_code);
    // Logs a failure and carries on, whereas the next macro logs and returns. One bad code
    // therefore leaves two lines.
    LOG_IF_FAILED(Accepts(*p_code));
    RETURN_FALSE_IF_FAILED(Accepts(*p_code));
    LOG_LINE("sent ", *p_code);
    return true;
  }
};

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class LoggerTest : public testing::Test {
 protected:
  LoggerTest() { logger_.file_name_ = QDir::home().filePath("run.log").toStdString(); }

  // The logger outlives the test, so a switch left off would silence the tests that follow. The
  // file name needs no reset, as the constructor sets it each time.
  ~LoggerTest() override {
    logger_.enabled_ = true;
    logger_.to_file_ = true;
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::ifstream file(logger_.file_name_);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  Logger& logger_ = *Logger::Instance();
};

TEST_F(LoggerTest, WritesEachFormOfLineWithTimePlaceAndColour) {
  const int bad = 1;
  const int good = 0;
  EXPECT_FALSE(LoggingDevice::Send(nullptr));
  EXPECT_FALSE(LoggingDevice::Send(&bad));
  EXPECT_TRUE(LoggingDevice::Send(&good));
  const auto line = [](const std::string& colour, const std::string& message) {
    // The line number matches any digits, so that moving the code does not break the test. The
    // colour is reset at the end even if none was set.
    return MatchesRegex("[-0-9]{10} [:0-9]{8}\\.[0-9]{3}     " + colour +
                        "LoggingDevice::Send:[0-9]+\t" + message + "\033\\[m");
  };
  EXPECT_THAT(Lines(),
              ElementsAre(line("\033\\[41m", "Null ptr: p_code, return false\\."),
                          line("\033\\[31m", "Failed in: Accepts\\(\\*p_code\\)"),
                          line("\033\\[41m", "Failed in: Accepts\\(\\*p_code\\), return false\\."),
                          line("", "sent 0")));
}

TEST_F(LoggerTest, AppendsUtf8BetweenTheLinesOfOtherWriters) {
  // The parts are joined without separators, and the byte 65 appears as a number, not as the
  // letter A.
  logger_.Log(L"画面 ", QString("é"), L'ü', std::string(" "), std::uint8_t{65});
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the logger writes again.
  std::ofstream(logger_.file_name_, std::ios::app) << "another writer\n";
  logger_.Log("last");
  EXPECT_THAT(Lines(), ElementsAre("画面 éü 65", "another writer", "last"));
}

TEST_F(LoggerTest, RecoversFromAFailedWriteAndFromAFileThatCannotBeOpened) {
  {
    // Writes fail only while this object lives. The line is lost, but the failure must not stop
    // later lines.
    const FullDisk disk(0);
    logger_.Log("lost");
  }
  // Keeps the good path for later and sets one whose folder does not exist.
  const std::string path = std::exchange(logger_.file_name_, "no/folder");
  testing::internal::CaptureStderr();
  LOG_LINE("dropped");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "!!!!!!! output file error: no/folder: 0 | 0 | 0 | size of args: 8\n");
  logger_.file_name_ = path;
  logger_.Log("kept");
  EXPECT_THAT(Lines(), ElementsAre("kept"));
}

TEST_F(LoggerTest, CanBeSentToTheConsoleOrSwitchedOff) {
  logger_.to_file_ = false;
  testing::internal::CaptureStdout();
  logger_.Log("shown");
  // Being switched off outranks the choice of console or file.
  logger_.enabled_ = false;
  logger_.Log("hidden");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "shown\n");
  EXPECT_THAT(Lines(), ElementsAre());
}

TEST_F(LoggerTest, KeepsTheLinesOfSeveralThreadsWhole) {
  {
    // The threads join when the array goes out of scope, so all 4 × 200 = 800 lines are written
    // before the file is read.
    std::array<std::jthread, 4> threads;
    for (std::jthread& thread : threads) {
      thread = std::jthread([this] {
        for (int i = 0; i < 200; ++i) logger_.Log("one ", 2, " three");
      });
    }
  }
  EXPECT_EQ(Lines(), std::vector<std::string>(800, "one 2 three"));
}

TEST(LoggerText, StampsLocalTimeWithTruncatedMilliseconds) {
  using namespace std::chrono_literals;
  std::tm local{};
  strptime("2022-04-18 09:05:03", "%F %T", &local);
  // Lets mktime work out whether daylight saving time applies.
  local.tm_isdst = -1;
  const auto time = std::chrono::system_clock::from_time_t(std::mktime(&local));
  EXPECT_EQ(Logger::GetTimeStamp(time + 7ms), "2022-04-18 09:05:03.007");
  // 999.999 ms is cut to 999; rounding would carry into the next second.
  EXPECT_EQ(Logger::GetTimeStamp(time + 999999us), "2022-04-18 09:05:03.999");
}

TEST(LoggerText, CutsClassAndMethodOutOfASignature) {
  // Parentheses also occur in return types, in parameters, in operator() and in the template note
  // at the end, so the first or last one does not mark the name.
  for (const auto& [signature, name] :
       {std::pair("std::map<int, bool> A::Get(void (*)(int)) const", "A::Get"),
        {"virtual const char *A::Name()", "A::Name"},
        {"A::A(int)", "A::A"},
        {"bool A::operator()(int)", "A::operator()"},
        {"void A::Set(T) [with T = void (*)()]", "A::Set"},
        {"A::Run(int)::<lambda(bool)>", "A::Run::<lambda>"}}) {
    EXPECT_EQ(Logger::FunctionName(signature), name);
  }
}

TEST_F(LoggerTest, ErrorPrintNamesTheCallTheCodeAndTheSystemsText) {
  Tool::ErrorPrint("open", EACCES);
  EXPECT_THAT(Lines(), ElementsAre(MatchesRegex(".* Tool::ErrorPrint:[0-9]+\topen failed with "
                                                "error 13: Permission denied\033\\[m")));
}

}  // namespace
