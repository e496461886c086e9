#include "Platform/WholeFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace Platform {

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
  if (!file.open(QIODevice::WriteOnly) ||
      (access == FileAccess::OwnerOnly &&
       !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))) {
    return WriteOutcome::NotOpened;
  }
  // On a full disk commit() can overlook that its own flush failed and put a cut file in place.
  const bool written = file.write(bytes) == bytes.size() && file.flush() && file.commit();
  return written ? WriteOutcome::Written : WriteOutcome::NotWritten;
}

}  // namespace Platform
