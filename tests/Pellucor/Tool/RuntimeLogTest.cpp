/*
 * Checks where the runtime log is placed, what its lines look like and when old content is
 * dropped. A caller asks for the path first, then has a stale file emptied, then installs the
 * handler that appends Qt's messages. Since that handler is global to the process, the fixture
 * puts the previous one back after each test. The later tests arrange the file system against the
 * log: no temporary folder, and links in the place of its folder or file.
 */
#include "Pellucor/Tool/RuntimeLog.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>

#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"

namespace {

class RuntimeLog : public testing::Test {
 protected:
  ~RuntimeLog() override {
    qInstallMessageHandler(previous_handler_);
    // One test makes this path a link to the home folder. Removing it as a file first takes away
    // the link itself, so the recursive removal does not run through the folder behind it.
    if (!QFile::remove(folder_)) QDir(folder_).removeRecursively();
  }

  const QString folder_ = QDir::tempPath() + "/PellucorToolTests";
  const QString victim_ = QDir::homePath() + "/runtime_log.txt";
  // Passing null returns the handler in force and sets Qt's default, so each test starts from the
  // same state.
  const QtMessageHandler previous_handler_ = qInstallMessageHandler(nullptr);
};

TEST_F(RuntimeLog, WritesOneMarkedLineInUtf8ForEachMessage) {
  const QString path = RuntimeLogPath();
  ASSERT_EQ(path, folder_ + "/runtime_log.txt");
  InstallRuntimeLog(path);
  const QMessageLogger logger("file", 12, "void F(int)");
  // After the printf step the text holds "%2", which QString::arg() would take for a placeholder.
  // It must reach the file as it is.
  logger.debug("Lumidex® %%2");
  logger.warning("w");
  logger.critical("c");
  logger.info("i");

  const QRegularExpression time(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3})");
  EXPECT_EQ(QString::fromUtf8(ReadFile(path)).replace(time, "T"),
            "\033[0;37mT [D] void F(int):12     Lumidex® %2\033[0m\n"
            "\033[1;33mT [W] ?? void F(int):12     w\033[0m\n"
            "\033[0;31mT [C] ** void F(int):12     c\033[0m\n"
            "\033[0;37mT [I]\033[0m \033[1;37mi\033[0m\n");
}

TEST_F(RuntimeLog, WritesAFatalMessageBeforeItAborts) {
  const QString path = RuntimeLogPath();
  InstallRuntimeLog(path);
  EXPECT_DEATH(RuntimeMessageHandler(QtFatalMsg, {}, "last words"), "");
  EXPECT_THAT(ReadFile(path).toStdString(), testing::HasSubstr("[F] !! :0     last words"));
}

TEST_F(RuntimeLog, IsEmptiedAfterMoreThanFourteenDaysOfSilence) {
  const QString path = RuntimeLogPath();
  // Fourteen days are 14 · 86,400 = 1,209,600 seconds. That age keeps the content and one second
  // more empties it, as does a file dated five seconds into the future.
  for (const auto& [age, content] : {std::pair{1'209'600, "old"}, {1'209'601, ""}, {-5, ""}}) {
    WriteFile(path, "old");
    // The present is passed in relative to the file's own time, so nothing has to wait or alter a
    // time stamp.
    TruncateStaleRuntimeLog(path, QFileInfo(path).lastModified().addSecs(age));
    EXPECT_EQ(ReadFile(path), content) << age;
  }
}

TEST_F(RuntimeLog, GoesToTheCacheFolderWhileTheTemporaryFolderIsMissing) {
  const QByteArray temporary = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(QDir::home().filePath("missing")));
  // A folder of the program's name where it was started, such as the source tree's own.
  const QString working = QDir::currentPath();
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  const auto clean_up = qScopeGuard([&] {
    QDir(cache + "/PellucorToolTests").removeRecursively();
    QDir::home().rmdir("PellucorToolTests");
    QDir::setCurrent(working);
  });
  ASSERT_TRUE(QDir::setCurrent(QDir::homePath()) && QDir().mkdir("PellucorToolTests"));
  const QFile::Permissions open = QFile::permissions("PellucorToolTests");

  const QString path = RuntimeLogPath();
  // The variable is put back before the checks, since later tests need the temporary folder.
  qputenv("TMPDIR", temporary);
  EXPECT_EQ(path, cache + "/PellucorToolTests/runtime_log.txt");
  // A folder of the same name in the working directory must not be mistaken for the log's own,
  // which would show in changed permissions.
  EXPECT_EQ(QFile::permissions("PellucorToolTests"), open);
}

TEST_F(RuntimeLog, FollowsNoPlantedLink) {
  const auto write_to_log = [] {
    const QString path = RuntimeLogPath();
    // A year ahead makes the log stale for certain, so the emptying is tried on whatever stands at
    // the path.
    TruncateStaleRuntimeLog(path, QDateTime::currentDateTime().addYears(1));
    InstallRuntimeLog(path);
    qWarning("line");
    EXPECT_TRUE(ReadFile(path).contains("line"));
    EXPECT_FALSE(QFile::permissions(QFileInfo(path).path()) & (QFile::ExeGroup | QFile::ExeOther));
  };
  WriteFile(victim_, "precious");

  ASSERT_TRUE(QFile::link(QDir::homePath(), folder_));
  write_to_log();
  // In the second round the folder is real and the file in it is the link. The path is asked for
  // anew each time, as the answer may depend on what stands there.
  ASSERT_TRUE(QFile::remove(folder_) && QDir().mkdir(folder_));
  ASSERT_TRUE(QFile::link(victim_, folder_ + "/runtime_log.txt"));
  write_to_log();

  EXPECT_EQ(ReadFile(victim_), "precious");
}

}  // namespace
