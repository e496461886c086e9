#include "Platform/WholeFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <mutex>
#include <utility>

namespace Platform {

namespace {

std::mutex fault_mutex;
WriteFault write_fault;

// True when the step may run; otherwise errno tells why it failed.
bool StepRuns(const QString& path, WriteStep step) {
  WriteFault fault;
  {
    const std::lock_guard lock(fault_mutex);
    fault = write_fault;
  }
  const int error = fault ? fault(path, step) : 0;
  if (error == 0) return true;
  errno = error;
  return false;
}

}  // namespace

std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 max_size) {
  // Opening a pipe would block, and a device need never end.
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  const qint64 size = file.size();
  if (size > max_size) return std::nullopt;
  QByteArray bytes = file.read(size);
  if (bytes.size() != size) return std::nullopt;
  return bytes;
}

WriteOutcome ReplaceFile(const QString& path, const QByteArray& bytes, FileAccess access) {
  QSaveFile file(path);
  if (!StepRuns(path, WriteStep::Open) || !file.open(QIODevice::WriteOnly) ||
      (access == FileAccess::OwnerOnly &&
       !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))) {
    return WriteOutcome::NotOpened;
  }
  // On a full disk commit() can overlook that its own flush failed and put a cut file in place.
  const bool written = StepRuns(path, WriteStep::Write) && file.write(bytes) == bytes.size() &&
                       StepRuns(path, WriteStep::Flush) && file.flush() &&
                       StepRuns(path, WriteStep::Rename);
  if (!written) {
    const int error = errno;
    file.cancelWriting();
    errno = error;
    return WriteOutcome::NotWritten;
  }
  return file.commit() ? WriteOutcome::Written : WriteOutcome::NotWritten;
}

QString DamagedFilePath(const QString& path) {
  return path + QString(".damaged-%1").arg(QDateTime::currentMSecsSinceEpoch());
}

FileErrorKind KindOfFileError(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FileErrorKind::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
      return FileErrorKind::NoAccess;
    default:
      return FileErrorKind::Other;
  }
}

WriteFault SetWriteFault(WriteFault fault) {
  const std::lock_guard lock(fault_mutex);
  return std::exchange(write_fault, std::move(fault));
}

}  // namespace Platform
