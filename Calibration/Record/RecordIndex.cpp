#include "Calibration/Record/RecordIndex.h"

#include <QDebug>
#include <cerrno>

#include "Calibration/Record/RecordFields.h"
#include "Platform/IniFile.h"

namespace {

constexpr char kReservedGroup[] = "history";

}  // namespace

std::optional<RecordIndex> RecordIndex::Load(const QString& path) {
  const std::optional<Platform::IniValues> values = Platform::ReadIniFile(path);
  if (!values) {
    const int error = errno;  // The caller names the cause.
    qWarning() << "Couldn't read the history index" << path;
    errno = error;
    return std::nullopt;
  }
  RecordIndex index;
  for (auto entry = values->begin(); entry != values->end(); ++entry) {
    const QString group = entry.key().section('/', 0, 0);
    const QString field = entry.key().section('/', 1);
    if (!group.isEmpty() && !field.isEmpty()) index.groups_[group][field] = entry.value();
  }
  return index;
}

bool RecordIndex::Save(const QString& path) const {
  Platform::IniValues values;
  for (auto group = groups_.begin(); group != groups_.end(); ++group) {
    for (auto field = group->begin(); field != group->end(); ++field) {
      values[group.key() + '/' + field.key()] = field.value();
    }
  }
  if (Platform::ReplaceIniFile(path, values)) return true;
  const int error = errno;
  qWarning() << "Couldn't write the history index" << path;
  errno = error;
  return false;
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
