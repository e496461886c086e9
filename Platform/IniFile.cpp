#include "Platform/IniFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>

#include "Platform/IniText.h"
#include "Platform/WholeFile.h"

namespace Platform {
namespace {

constexpr qint64 kMaxFileSize = qint64{64} << 20;

// QSettings takes a text with an unquoted comma for a list.
QString ToText(const QVariant& value) {
  return value.type() == QVariant::StringList ? value.toStringList().join(", ") : value.toString();
}

bool IsText(const QVariant& value) {
  return value.type() == QVariant::String || value.type() == QVariant::StringList;
}

// QSettings keeps no errno worth reading. A plain write of at least as many bytes in the same place
// finds what refused them: a full disk, a size limit, or nothing that we can name (0).
int CauseOfRefusedWrite(const QString& folder, const IniValues& values) {
  qint64 size = 4096;
  for (auto entry = values.begin(); entry != values.end(); ++entry) {
    size += 2 * (entry.key().size() + entry.value().toUtf8().size()) + 8;
  }
  QFile probe(folder + "/probe");
  errno = 0;
  if (!probe.open(QIODevice::WriteOnly)) return errno;
  const bool is_written = probe.write(QByteArray(size, ' ')) == size && probe.flush();
  const int error = is_written ? 0 : errno;
  probe.close();
  probe.remove();
  return error;
}

// On a full disk QSettings leaves a cut file and reports success. So it writes only a draft, which
// counts when it reads back whole; under a new name, or the answer would come from memory.
std::optional<QByteArray> Encode(const IniValues& values, const QString& folder_template,
                                 int& error) {
  if (values.isEmpty()) return QByteArray();
  errno = 0;
  const QTemporaryDir folder(folder_template);
  if (!folder.isValid()) {
    error = errno;
    return std::nullopt;
  }
  const QString draft = folder.filePath("draft.ini");
  const QString proof = folder.filePath("proof.ini");
  {
    QSettings settings(draft, QSettings::IniFormat);
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
      settings.setValue(entry.key(), entry.value());
    }
  }
  std::optional<QByteArray> bytes;
  if (QFile::rename(draft, proof) && ReadIniFile(proof) == values) {
    bytes = ReadWholeFile(proof, kMaxFileSize);
  }
  if (!bytes) error = CauseOfRefusedWrite(folder.path(), values);
  return bytes;
}

// QSettings answers from memory while a file's size and time stay the same, and two writes can
// fall into one tick of the file system's clock.
void MakeNewerThan(const QString& path, const QDateTime& time) {
  if (!time.isValid() || QFileInfo(path).lastModified() > time) return;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    file.setFileTime(time.addMSecs(1), QFile::FileModificationTime);
  }
}

}  // namespace

std::optional<IniValues> ReadIniFile(const QString& path) {
  if (!QFileInfo::exists(path)) return IniValues();
  const std::optional<QByteArray> bytes = ReadWholeFile(path, kMaxFileSize);
  if (!bytes) {
    if (const QFileInfo file(path); !file.isFile()) errno = file.isDir() ? EISDIR : EINVAL;
    return std::nullopt;
  }
  if (HoldsValueOtherThanText(*bytes)) {
    errno = EINVAL;
    return std::nullopt;
  }
  const QSettings settings(path, QSettings::IniFormat);
  IniValues values;
  for (const QString& key : settings.allKeys()) {
    const QVariant value = settings.value(key);
    // A key such as "a//b" cannot be looked up, and gives nothing.
    if (key.isEmpty() || !value.isValid()) continue;
    // Only if the guard above has missed a form; what QSettings decoded goes with the file.
    if (!IsText(value)) {
      errno = EINVAL;
      return std::nullopt;
    }
    values[key] = ToText(value);
  }
  if (settings.status() == QSettings::AccessError) return std::nullopt;
  return values;
}

IniFileState InspectIniFile(const QString& path) {
  const QFileInfo file(path);
  if (!file.exists() && !file.isSymLink()) return IniFileState::Missing;
  if (!file.isFile()) {
    errno = file.isDir() ? EISDIR : EINVAL;
    return IniFileState::Unreadable;
  }
  const std::optional<QByteArray> bytes = ReadWholeFile(path, kMaxFileSize);
  if (!bytes) {
    const int error = errno;
    if (file.size() > kMaxFileSize) return IniFileState::Damaged;
    errno = error;
    return IniFileState::Unreadable;
  }
  if (!IsPlainIniText(*bytes) || HoldsValueOtherThanText(*bytes)) return IniFileState::Damaged;
  const QSettings settings(path, QSettings::IniFormat);
  const QStringList keys = settings.allKeys();
  const bool are_texts = std::all_of(
      keys.begin(), keys.end(), [&](const QString& key) { return IsText(settings.value(key)); });
  if (settings.status() == QSettings::AccessError) return IniFileState::Unreadable;
  return are_texts && settings.status() == QSettings::NoError ? IniFileState::Whole
                                                              : IniFileState::Damaged;
}

bool ReplaceIniFile(const QString& path, const IniValues& values) {
  const QDateTime last_write = QFileInfo(path).lastModified();
  int error = 0;
  const std::optional<QByteArray> bytes = Encode(values, path + ".XXXXXX", error);
  if (!bytes) {
    errno = error;
    return false;
  }
  if (ReplaceFile(path, *bytes) != WriteOutcome::Written) return false;
  MakeNewerThan(path, last_write);
  return true;
}

bool UpdateIniFile(const QString& path, const IniValues& changes) {
  errno = 0;
  const std::optional<IniValues> values = ReadIniFile(path);
  if (!values) return false;
  IniValues changed = *values;
  changed.insert(changes);
  if (changed == *values && QFileInfo(path).isFile()) return true;
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  return ReplaceIniFile(path, changed);
}

}  // namespace Platform
