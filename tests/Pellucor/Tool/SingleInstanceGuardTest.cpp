#include "Pellucor/Tool/SingleInstanceGuard.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QStandardPaths>

#include "Pellucor/Tool/TemporaryFolder.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"

namespace {

TEST(SingleInstanceGuard, AdmitsOneOwnerAtATime) {
  SingleInstanceGuard first("Pellucor");
  ASSERT_TRUE(first.TryToRun());
  EXPECT_FALSE(SingleInstanceGuard("Pellucor").TryToRun());
  // The copy that was turned away has taken nothing with it.
  SingleInstanceGuard third("Pellucor");
  EXPECT_FALSE(third.TryToRun());
  first.Release();
  EXPECT_TRUE(third.TryToRun());
}

TEST(SingleInstanceGuard, TellsAnotherCopyFromAGuardThatCannotBeSetUp) {
  SingleInstanceGuard first("Pellucor");
  ASSERT_TRUE(first.TryToRun());
  SingleInstanceGuard second("Pellucor");
  EXPECT_FALSE(second.TryToRun());
  EXPECT_EQ(second.Failure(), "");

  // A file where the folder should be, in which not even root can make the guard's key files.
  const QByteArray temporary = qgetenv("TMPDIR");
  const QString file = QDir::home().filePath("file");
  WriteFile(file, "");
  qputenv("TMPDIR", QFile::encodeName(file));
  SingleInstanceGuard lost("Pellucor");
  EXPECT_FALSE(lost.TryToRun());
  qputenv("TMPDIR", temporary);
  EXPECT_THAT(lost.Failure().toStdString(), testing::HasSubstr(file.toStdString()));
}

TEST(SingleInstanceGuard, WorksInTheCacheFolderThatStandsInForAMissingTemporaryFolder) {
  const QByteArray temporary = qgetenv("TMPDIR");
  const QString usable = QDir::tempPath();
  EXPECT_EQ(ReplaceUnusableTemporaryFolder(), "");
  EXPECT_EQ(QDir::tempPath(), usable);

  const QString missing = QDir::home().filePath("missing");
  qputenv("TMPDIR", QFile::encodeName(missing));
  EXPECT_EQ(ReplaceUnusableTemporaryFolder(), missing);
  EXPECT_EQ(QDir::tempPath(),
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
  {
    SingleInstanceGuard first("Pellucor");
    EXPECT_TRUE(first.TryToRun());
    SingleInstanceGuard second("Pellucor");
    EXPECT_FALSE(second.TryToRun());
    EXPECT_EQ(second.Failure(), "");
  }
  qputenv("TMPDIR", temporary);
}

TEST(SingleInstanceGuard, DerivesItsKeysWithSha1) {
  EXPECT_EQ(SingleInstanceGuard::GenerateKeyHash("a", "bc"),
            "a9993e364706816aba3e25717850c26c9cd0d89d");
}

}  // namespace
