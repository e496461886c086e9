/*
 * Makes each step of replacing a file fail in turn, and checks that the old content survives, that
 * the cause is reported and that no other file is left in the folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "Platform/WholeFile.h"

namespace {

QByteArray Content(const QString& path) {
  // The substitute text keeps a file that cannot be opened apart from an empty one.
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

}  // namespace

TEST(ReplaceFile, KeepsTheOldFileWholeWhicheverStepFails) {
  QTemporaryDir folder;
  const QString path = folder.filePath("saved.ini");
  ASSERT_EQ(Platform::ReplaceFile(path, "old"), Platform::WriteOutcome::Written);

  struct Case {
    Platform::WriteStep step;
    Platform::WriteOutcome outcome;
  };
  for (const Case& c : {Case{Platform::WriteStep::Open, Platform::WriteOutcome::NotOpened},
                        Case{Platform::WriteStep::Write, Platform::WriteOutcome::NotWritten},
                        Case{Platform::WriteStep::Flush, Platform::WriteOutcome::NotWritten},
                        Case{Platform::WriteStep::Rename, Platform::WriteOutcome::NotWritten}}) {
    Platform::SetWriteFault(
        [&](const QString&, Platform::WriteStep step) { return step == c.step ? ENOSPC : 0; });
    // Cleared first, so that ENOSPC can come from this call alone.
    errno = 0;
    EXPECT_EQ(Platform::ReplaceFile(path, "new and longer"), c.outcome);
    EXPECT_EQ(errno, ENOSPC) << "the cause stays for the caller to name";
    // Removed before the loop moves on, because the fault refers to this round's case.
    Platform::SetWriteFault({});
    EXPECT_EQ(Content(path), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"saved.ini"})
        << "no temporary file stays behind";
  }
  // After four failures a plain replacement has to work again.
  EXPECT_EQ(Platform::ReplaceFile(path, "new"), Platform::WriteOutcome::Written);
  EXPECT_EQ(Content(path), "new");
}
