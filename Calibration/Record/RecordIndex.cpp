/*
 * Holds the index in memory as groups of texts, loads it from an INI file and writes it back in
 * full. Changes touch only the memory until Save is called. Load keeps what it can use of a
 * damaged file and raises a flag instead of failing, so a caller has to ask for the damage.
 * Records are decoded from their texts on each request, and a group's unknown or unreadable fields
 * survive a load and a save.
 */
#include "Calibration/Record/RecordIndex.h"

#include <QDebug>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <iterator>

#include "Platform/IniFile.h"

namespace {

constexpr char kReservedGroup[] = "history";
constexpr char kCountKey[] = "history/count";

}  // namespace

std::optional<RecordIndex> RecordIndex::Load(const QString& path) {
  const std::optional<Platform::IniValues> values = Platform::ReadIniFile(path);
  if (!values) {
    const int error = errno;  // The caller names the cause.
    qWarning() << "Couldn't read the history index" << path;
    errno = error;
    return std::nullopt;
  }
  const QFileInfo file(path);
  RecordIndex index;
  index.was_empty_file_ = file.exists() && file.size() == 0;
  // A file with content that yields no entry at all holds something other than an index.
  bool has_stray_text = values->isEmpty() && file.exists() && file.size() > 0;
  std::optional<int> count;
  for (auto entry = values->begin(); entry != values->end(); ++entry) {
    // The group ends at the first slash and the rest is the field. An entry without a slash has no
    // field and counts as stray text.
    const QString group = entry.key().section('/', 0, 0);
    const QString field = entry.key().section('/', 1);
    if (entry.key() == kCountKey) {
      bool is_number = false;
      count = entry.value().toInt(&is_number);
      has_stray_text |= !is_number;
    } else if (group.isEmpty() || field.isEmpty()) {
      has_stray_text = true;
    } else {
      index.groups_[group][field] = entry.value();
    }
  }
  // In a file that no writer could have left, a group not named by a time is debris, not a record.
  const bool is_garbled = Platform::InspectIniFile(path) == Platform::IniFileState::Damaged;
  for (auto group = index.groups_.begin(); is_garbled && group != index.groups_.end();) {
    group = RecordFields::ParseTime(group.key()).isValid() ? std::next(group)
                                                           : index.groups_.erase(group);
  }
  // Taken after the debris is gone. A count, when there is one, decides alone: 3 groups and a
  // count of 3 pass even if one lacks fields, while a count of 4 means that a record is lost.
  // Without a count each group must have all its fields.
  const bool lacks_fields = !std::ranges::all_of(
      index.groups_, [](const auto& fields) { return RecordFields::IsWhole(fields); });
  index.is_damaged_ =
      has_stray_text || is_garbled || (count ? *count != index.groups_.size() : lacks_fields);
  if (index.is_damaged_) qWarning() << "The history index is damaged:" << path;
  return index;
}

bool RecordIndex::Save(const QString& path) const {
  Platform::IniValues values;
  for (auto group = groups_.begin(); group != groups_.end(); ++group) {
    for (auto field = group->begin(); field != group->end(); ++field) {
      values[group.key() + '/' + field.key()] = field.value();
    }
  }
  const bool lacks_fields = !std::ranges::all_of(
      groups_, [](const auto& fields) { return RecordFields::IsWhole(fields); });
  // Mirrors the test in Load, which takes a group that lacks fields as damage unless a count
  // vouches for it. If the two drift apart, Load would report files that Save wrote as damaged.
  if (groups_.isEmpty() || lacks_fields) values[kCountKey] = QString::number(groups_.size());
  if (Platform::ReplaceIniFile(path, values)) return true;
  // Logging may change errno, which the caller reads after a false.
  const int error = errno;
  qWarning() << "Couldn't write the history index" << path;
  errno = error;
  return false;
}

std::vector<CalibrationRecordTool::CalibrationRecord> RecordIndex::GetRecords() const {
  std::vector<CalibrationRecordTool::CalibrationRecord> records;
  // The map is sorted by key, and times in this format sort as text, so records come oldest first.
  for (auto group = groups_.begin(); group != groups_.end(); ++group) {
    records.push_back(RecordFields::Decode(group.key(), *group));
  }
  return records;
}

bool RecordIndex::Contains(const QString& calibration_time) const {
  return groups_.contains(calibration_time);
}

void RecordIndex::Add(const CalibrationRecordTool::CalibrationRecord& record) {
  groups_[record.calibration_time] = RecordFields::Encode(record);
}

void RecordIndex::AddRecovered(const QString& calibration_time,
                               const RecordFields::Fields& fields) {
  // Stored as given, without a pass through Encode, so that missing fields stay visibly missing
  // instead of turning into defaults.
  groups_[calibration_time] = fields;
}

void RecordIndex::Remove(const QString& calibration_time) { groups_.remove(calibration_time); }
