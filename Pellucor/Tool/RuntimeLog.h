// The run-time log: one text file that collects every Qt message and every Logger line.
#pragma once

#include <QDateTime>
#include <QString>

// "runtime_log.txt" in a folder named after the executable, which is made when missing and is open
// to this user only. The folder lies in the temporary folder, or in the user's cache folder when
// that name is taken by a link or by another user. Empty when neither can be had.
QString RuntimeLogPath();

// Empties a log that was last written more than 14 days before `now` (or after it), and creates a
// missing one.
void TruncateStaleRuntimeLog(const QString& path, const QDateTime& now);

// Sends Qt's messages to the file at `path` from now on. With an empty path they are dropped.
void InstallRuntimeLog(const QString& path);

// Appends one line. May be called from any thread; a fatal message then aborts the process.
void RuntimeMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message);
