// Where a test finds the project's files and the built programs, and whole-file reads and writes.
#pragma once

#include <QByteArray>
#include <QString>

// For instance SourcePath("Bench/wide.ini").
[[nodiscard]] QString SourcePath(const QString& relative);

// For instance BuildPath("bin/Raisewell").
[[nodiscard]] QString BuildPath(const QString& relative);

// Empty when the file cannot be read.
[[nodiscard]] QByteArray ReadFile(const QString& path);

// Makes the file's folder too. A failure fails the test.
void WriteFile(const QString& path, const QByteArray& content);
