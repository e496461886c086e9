#include "Calibration/Record/RecordIndex.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "Calibration/Record/RecordFields.h"
#include "Platform/WholeFile.h"

namespace {

constexpr char kReservedGroup[] = "history";
constexpr qint64 kMaxIndexSize = qint64{64} << 20;

// QSettings takes a text with an unquoted comma for a list.
QString ToText(const QVariant& value) {
  return value.type() == QVariant::StringList ? value.toStringList().join(", ") : value.toString();
}

}  // namespace

std::optional<RecordIndex> RecordIndex::Load(const QString& path) {
  const QFileInfo file(path);
  if (!file.exists()) return RecordIndex();
  if (file.isFile() && file.isReadable() && file.size() <= kMaxIndexSize) {
    const QSettings settings(path, QSettings::IniFormat);
    RecordIndex index;
    for (const QString& key : settings.allKeys()) {
      const QString group = key.section('/', 0, 0);
      const QString field = key.section('/', 1);
      if (!group.isEmpty() && !field.isEmpty() && settings.value(key).isValid()) {
        index.groups_[group][field] = ToText(settings.value(key));
      }
    }
    if (settings.status() != QSettings::AccessError) return index;
  }
  qWarning() << "Couldn't read the history index" << path;
  return std::nullopt;
}

bool RecordIndex::Save(const QString& path) const {
  const std::optional<QByteArray> text = ToIni(path + ".XXXXXX");
  if (text && Platform::ReplaceFile(path, *text) == Platform::WriteOutcome::Written) return true;
  qWarning() << "Couldn't write the history index" << path;
  return false;
}

// On a full disk QSettings leaves a cut file and reports success. So it writes only a draft, which
// counts when it reads back whole; under a new name, or the answer would come from memory.
std::optional<QByteArray> RecordIndex::ToIni(const QString& folder_template) const {
  if (groups_.isEmpty()) return QByteArray();
  const QTemporaryDir folder(folder_template);
  if (!folder.isValid()) return std::nullopt;
  const QString draft = folder.filePath("draft.ini");
  const QString proof = folder.filePath("proof.ini");
  {
    QSettings settings(draft, QSettings::IniFormat);
    for (auto group = groups_.begin(); group != groups_.end(); ++group) {
      for (auto field = group->begin(); field != group->end(); ++field) {
        settings.setValue(group.key() + '/' + field.key(), field.value());
      }
    }
  }
  if (!QFile::rename(draft, proof)) return std::nullopt;
  const std::optional<RecordIndex> read_back = Load(proof);
  if (!read_back || read_back->groups_ != groups_) return std::nullopt;
  return Platform::ReadWholeFile(proof, kMaxIndexSize);
}

std::vector<CalibrationRecordTool::CalibrationRecord> RecordIndex::GetRecords() const {
  std::vector<CalibrationRecordTool::CalibrationRecord> records;
  for (auto group = groups_.begin(); group != groups_.end(); ++group) {
    if (group.key() != kReservedGroup) records.push_back(RecordFields::Decode(group.key(), *group));
  }
  return records;
}

bool RecordIndex::Contains(const QString& calibration_time) const {
  return groups_.contains(calibration_time);
}

void RecordIndex::Add(const CalibrationRecordTool::CalibrationRecord& record) {
  groups_[record.calibration_time] = RecordFields::Encode(record);
}

void RecordIndex::Remove(const QString& calibration_time) { groups_.remove(calibration_time); }
