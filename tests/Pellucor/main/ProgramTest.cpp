// The built program, as a process of its own.
#include <gmock/gmock.h>

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include "tests/support/EventLoop.h"
#include "tests/support/Paths.h"

namespace {

using testing::HasSubstr;

constexpr char kStarted[] = "The start-up is complete.";
constexpr int kLimitMs = 120'000;

class Program : public testing::Test {
 protected:
  Program() {
    QFile::remove(log_path_);
    WriteFile(bench_, ReadFile(SourcePath("Bench/wide.ini")).replace("= real", "= virtual"));
  }

  // On the desktop when `bench` is empty.
  static std::unique_ptr<QProcess> Start(const QString& bench, const QString& temporary = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!bench.isEmpty()) environment.insert("PELLUCOR_BENCH", bench);
    if (!temporary.isEmpty()) environment.insert("TMPDIR", temporary);
    auto p_process = std::make_unique<QProcess>();
    p_process->setProcessEnvironment(environment);
    p_process->start(BuildPath("bin/Pellucor"), QStringList());
    return p_process;
  }

  // Negative after a crash, and when it does not end.
  static int ExitCode(QProcess& process) {
    const bool has_ended =
        RunEventsUntil([&] { return process.state() == QProcess::NotRunning; }, kLimitMs);
    return has_ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }

  [[nodiscard]] bool WaitForLog(const char* text, int count = 1) const {
    return WaitForLog(log_path_, text, count);
  }
  [[nodiscard]] static bool WaitForLog(const QString& path, const char* text, int count = 1) {
    return RunEventsUntil([&] { return ReadFile(path).count(text) >= count; }, kLimitMs);
  }

  const QString log_path_ = QDir::tempPath() + "/Pellucor/runtime_log.txt";
  const QString bench_ = QDir::homePath() + "/bench.ini";
};

TEST_F(Program, ASecondCopyWakesTheFirstAndAKilledOneKeepsNobodyOut) {
  for (const int round : {1, 2}) {
    const auto p_first = Start(bench_);
    ASSERT_TRUE(WaitForLog(kStarted, round));

    EXPECT_EQ(ExitCode(*Start(bench_)), 1);
    EXPECT_TRUE(WaitForLog("event type: 64", round));
    EXPECT_EQ(ReadFile(log_path_).count("Start Pellucor+"), round);

    round == 1 ? p_first->kill() : p_first->terminate();
    EXPECT_EQ(ExitCode(*p_first), round == 1 ? -1 : 0);
  }
}

TEST_F(Program, KeepsToOneCopyAndLogsInTheCacheFolderWhileTheTemporaryFolderIsMissing) {
  const QString missing = QDir::home().filePath("missing");
  const QString log_path = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                           "/Pellucor/runtime_log.txt";
  const auto p_first = Start(bench_, missing);
  ASSERT_TRUE(WaitForLog(log_path, kStarted));
  EXPECT_EQ(ExitCode(*Start(bench_, missing)), 1);
  p_first->terminate();
  EXPECT_EQ(ExitCode(*p_first), 0);
  EXPECT_THAT(
      ReadFile(log_path).toStdString(),
      HasSubstr(QString("The temporary folder \"%1\" cannot be used").arg(missing).toStdString()));
}

TEST_F(Program, StartsOnABareDesktopAndReplacesAStaleLogByItsBanner) {
  WriteFile(log_path_, "stale\n");
  QFile log(log_path_);
  ASSERT_TRUE(
      log.open(QIODevice::ReadOnly) &&
      log.setFileTime(QDateTime::currentDateTime().addDays(-15), QFile::FileModificationTime));

  const auto p_program = Start("");
  ASSERT_TRUE(WaitForLog(kStarted));
  p_program->terminate();
  EXPECT_EQ(ExitCode(*p_program), 0);

  const QByteArray text = ReadFile(log_path_);
  const QList<QByteArray> lines = text.split('\n');
  EXPECT_THAT(lines[0].toStdString(), HasSubstr("-- Start Pellucor+ --"));
  EXPECT_THAT(lines[4].toStdString(),
              testing::ContainsRegex(R"(App Version: "([0-9]+\.){3}[0-9]+")"));
  EXPECT_TRUE(text.contains("-- Quit Pellucor+ --"));
  EXPECT_FALSE(text.contains("stale") || text.contains("BENCH0001"));
}

TEST_F(Program, RefusesABadBenchFileInsteadOfUsingTheRealMachine) {
  WriteFile(bench_, ReadFile(bench_).replace("contrast = 1200", "contrast = much"));
  for (const auto& [file, reason] :
       {std::pair{bench_, "contrast"}, {QDir::homePath() + "/none.ini", "none.ini"}}) {
    const auto p_program = Start(file);
    EXPECT_EQ(ExitCode(*p_program), 2);
    EXPECT_THAT(p_program->readAllStandardError().toStdString(), HasSubstr(reason));
  }
}

}  // namespace
