/*
 * Moves the user's targets between memory and disk, always as whole files: Read parses a complete
 * buffer, and Write builds one before it touches the disk. Both must agree on the layout, a qint32
 * count followed by the records, and on the stream version. Repair expects the records that Read
 * salvaged and relies on Write to put them in place.
 */
#include "Pellucor/Data/CustomTargetFile.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <utility>

#include "Platform/UserFolders.h"
#include "Platform/WholeFile.h"

namespace CustomTargetFile {
namespace {

// QDataStream's encoding of some types varies with its version, so reader and writer pin the same
// one whatever Qt they are built with.
constexpr int kStreamVersion = QDataStream::Qt_5_6;
// Room for some fifty thousand targets.
constexpr qint64 kMaxFileSize = qint64{16} << 20;

}  // namespace

QString Path() { return Platform::UserFolders::Configuration() + "/CustomProfileData"; }

Content Read() {
  const std::optional<QByteArray> bytes = Platform::ReadWholeFile(Path(), kMaxFileSize);
  if (!bytes) return {QFile::exists(Path()) ? State::Unreadable : State::Missing, {}};
  QDataStream stream(*bytes);
  stream.setVersion(kStreamVersion);
  qint32 count = 0;
  stream >> count;

  // The count only checks the file: a damaged one neither invents records nor hides whole ones.
  std::vector<CalibrationData> records;
  bool has_invalid_record = false;
  // Runs to the end of the data, not to the count. With a count of 3 and the third record cut
  // short, two records are kept, the failed read ends the loop and the file is Damaged. An empty
  // file already fails at the count, so the loop never starts.
  while (stream.status() == QDataStream::Ok && !stream.atEnd()) {
    CalibrationData record;
    stream >> record;
    // A record that was read completely but has no name or an invalid choice is dropped alone; the
    // loop goes on with the next.
    if (stream.status() == QDataStream::Ok && !record.name.empty() && record.HasValidChoices()) {
      records.push_back(std::move(record));
    } else {
      has_invalid_record = true;
    }
  }
  const bool is_whole =
      stream.status() == QDataStream::Ok && !has_invalid_record && count == std::ssize(records);
  if (!is_whole) qWarning() << "Damaged file:" << Path() << "records kept:" << records.size();
  return {is_whole ? State::Whole : State::Damaged, std::move(records)};
}

bool Write(const std::vector<CalibrationData>& records) {
  QByteArray bytes;
  QDataStream stream(&bytes, QIODevice::WriteOnly);
  stream.setVersion(kStreamVersion);
  stream << static_cast<qint32>(records.size());
  qDebug() << "Open file:" << Path() << "size:" << records.size();
  for (std::size_t i = 0; i < records.size(); ++i) {
    stream << records[i];
    qDebug().nospace() << "#" << i << ": " << records[i].name.c_str();
  }
  if (QDir().mkpath(Platform::UserFolders::Configuration()) &&
      Platform::ReplaceFile(Path(), bytes) == Platform::WriteOutcome::Written) {
    return true;
  }
  qWarning() << "Failed to open file:" << Path();
  return false;
}

QString Repair(const std::vector<CalibrationData>& records) {
  const QString aside = Platform::DamagedFilePath(Path());
  const std::optional<QByteArray> bytes = Platform::ReadWholeFile(Path(), kMaxFileSize);
  // The copy must be on disk before Write replaces the original, since the unreadable remainder
  // exists nowhere else.
  if (!bytes || Platform::ReplaceFile(aside, *bytes) != Platform::WriteOutcome::Written) {
    qWarning() << "Couldn't keep a copy of the damaged file" << Path();
    return {};
  }
  qWarning() << "The damaged file" << Path() << "is kept as" << aside;
  if (!Write(records)) qWarning() << "The damaged file stays in place.";
  return aside;
}

}  // namespace CustomTargetFile
