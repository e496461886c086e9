#include "Pellucor/Tool/RuntimeLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdlib>

namespace {

constexpr qint64 kMaxLogAgeSeconds = qint64{14} * 24 * 60 * 60;

// Never destroyed: messages still arrive while static objects go.
QString& RuntimeLogFilePath() {
  static auto* const p_path = new QString;
  return *p_path;
}

// The checks are made on the opened folder, so that nobody can swap it in between.
bool MakePrivateFolder(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  mkdir(name.constData(), S_IRWXU);
  const int folder = open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return false;
  struct stat status {};
  const bool is_private =
      fstat(folder, &status) == 0 && status.st_uid == geteuid() && fchmod(folder, S_IRWXU) == 0;
  close(folder);
  return is_private;
}

// One write of a whole line to a file opened for appending cannot interleave with another's.
void WriteToLog(const QString& path, int mode, const QByteArray& bytes) {
  const int file = open(QFile::encodeName(path).constData(),
                        O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | mode, S_IRUSR | S_IWUSR);
  if (file < 0) return;
  [[maybe_unused]] const ssize_t written = write(file, bytes.constData(), bytes.size());
  close(file);
}

QString LinePrefix(QtMsgType type) {
  const QString time = QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss.zzz");
  switch (type) {
    case QtDebugMsg:
      return "\033[0;37m" + time + " [D] ";
    case QtWarningMsg:
      return "\033[1;33m" + time + " [W] ?? ";
    case QtCriticalMsg:
      return "\033[0;31m" + time + " [C] ** ";
    case QtFatalMsg:
      return "\033[31;47m" + time + " [F] !! ";
    case QtInfoMsg:
      return "\033[0;37m" + time + " [I]\033[0m ";
  }
  return {};
}

}  // namespace

QString RuntimeLogPath() {
  const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  for (const auto location : {QStandardPaths::TempLocation, QStandardPaths::GenericCacheLocation}) {
    // Qt gives no temporary folder while TMPDIR names a missing one, and a QDir of nothing would be
    // the working directory.
    const QString parent_path = QStandardPaths::writableLocation(location);
    if (parent_path.isEmpty()) continue;
    const QDir parent(parent_path);
    if (!parent.mkpath(parent.absolutePath()) || !MakePrivateFolder(parent.filePath(name)))
      continue;
    QString path = parent.filePath(name + "/runtime_log.txt");
    // A link may have been planted while the folder was still open to others.
    if (!QFileInfo(path).isSymLink() || QFile::remove(path)) return path;
  }
  return {};
}

void TruncateStaleRuntimeLog(const QString& path, const QDateTime& now) {
  const QDateTime modified = QFileInfo(path).lastModified();
  const qint64 age = modified.isValid() ? now.toSecsSinceEpoch() - modified.toSecsSinceEpoch() : -1;
  if (age < 0 || age > kMaxLogAgeSeconds) WriteToLog(path, O_TRUNC, {});
}

void InstallRuntimeLog(const QString& path) {
  RuntimeLogFilePath() = path;
  qInstallMessageHandler(RuntimeMessageHandler);
}

void RuntimeMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (!RuntimeLogFilePath().isEmpty()) {
    const QString origin = type == QtInfoMsg ? QString("\033[1;37m")
                                             : QString::fromUtf8(context.function) + ':' +
                                                   QString::number(context.line) + "     ";
    const QString line = LinePrefix(type) + origin + message + "\033[0m\n";
    WriteToLog(RuntimeLogFilePath(), O_APPEND, line.toUtf8());
  }
  if (type == QtFatalMsg) std::abort();
}
