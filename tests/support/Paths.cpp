/*
 * Joins relative paths to folders fixed at compile time, and reads or writes whole files.
 */
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString SourcePath(const QString& relative) { return SOURCE_FOLDER "/" + relative; }

QString BuildPath(const QString& relative) { return BUILD_FOLDER "/" + relative; }

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  // A failed ASSERT leaves only this function: the test is marked as failed, but its caller goes
  // on.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  ASSERT_EQ(file.write(content), content.size());
}
