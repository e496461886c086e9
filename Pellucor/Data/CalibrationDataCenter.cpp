/*
 * Keeps the targets that the windows offer and, separately, the user's own targets as they will be
 * written to the file. LoadCustom comes first; SetCalibrationSupportType then builds the offered
 * list from the presets and the loaded targets. Adding, editing and removing change both lists in
 * memory, and the file follows only with SaveCustom. The several indexes are positions in the
 * offered list, so a removal has to shift them. During an edit the current index is -1 and a
 * separate copy takes the changes.
 */
#include "Pellucor/Data/CalibrationDataCenter.h"

#include <QDebug>
#include <algorithm>
#include <iterator>
#include <utility>

#include "Pellucor/Data/Presets.h"

namespace {

// Records are equal when their names are, so one whose name is already taken is left out even if
// its values differ.
void AppendUnlessNamed(std::vector<CalibrationData>& list, const CalibrationData& record) {
  if (std::ranges::find(list, record) == list.end()) list.push_back(record);
}

}  // namespace

CalibrationDataCenter::CalibrationDataCenter()
    : p_helper_(std::make_shared<CalibrationDataHelper>(*this)) {}

bool CalibrationDataCenter::LoadCustom(CalibrationSupportType type) {
  using enum CustomTargetFile::State;
  CustomTargetFile::Content content = CustomTargetFile::Read();
  const QString aside = content.state == Damaged ? CustomTargetFile::Repair(content.records) : "";
  // Writing replaces the whole file, so it stays blocked while the file on disk may hold targets
  // that were not read and have no copy.
  is_file_kept_from_writing_ =
      content.state == Unreadable || (content.state == Damaged && aside.isEmpty());
  // Loading the same unreadable file again is not news, but a repair that set a copy aside is news
  // each time.
  const bool is_news = content.state != last_file_state_ || !aside.isEmpty();
  if ((content.state == Damaged || content.state == Unreadable) && is_news) {
    custom_file_notice_ = {content.state, aside, static_cast<int>(content.records.size())};
  }
  // A finished repair leaves a whole file behind, so later damage counts as a change again. The
  // result is still false for this load.
  last_file_state_ = aside.isEmpty() ? content.state : Whole;
  custom_ = std::move(content.records);

  // The same answer holds for all records. Those not offered stay in `custom_`, so the next save
  // does not lose them.
  const bool is_offered = IsChoiceUpTo(type, CalibrationSupportType::Srgb);
  loaded_custom_.clear();
  for (const CalibrationData& record : custom_) {
    qDebug().nospace() << (is_offered ? "\tLoad '" : "\tNot load '") << record.name.c_str()
                       << "', gamut type:" << static_cast<int>(record.gamut);
    if (is_offered) loaded_custom_.push_back(record);
  }
  return content.state == Whole;
}

bool CalibrationDataCenter::SaveCustom() {
  loaded_custom_.clear();
  // Done even when writing is refused, so that a list rebuilt later in the session still has the
  // changes.
  std::ranges::copy_if(offered_, std::back_inserter(loaded_custom_), &CalibrationData::is_custom);
  if (is_file_kept_from_writing_) {
    qWarning() << "Failed to open file:" << CustomTargetFile::Path()
               << "It could not be read whole, so replacing it would lose its targets.";
    return false;
  }
  return CustomTargetFile::Write(custom_);
}

int CalibrationDataCenter::SetCalibrationSupportType(CalibrationSupportType type) {
  if (!IsChoiceUpTo(type, CalibrationSupportType::SoftwareOnly)) return Count();
  // Must precede StoredRecords, which picks the presets by this type.
  support_type_ = type;
  offered_ = StoredRecords();
  current_index_ = basic_index_ = verification_index_ = 0;
  remembered_index_ = -1;
  return Count();
}

bool CalibrationDataCenter::SetCurrentIndex(int index) {
  if (!IsOffered(index)) return false;
  previous_index_ = std::exchange(current_index_, index);
  return true;
}

bool CalibrationDataCenter::ReturnToPreviousIndex() {
  // The two indexes change places: from current 5 and previous 2 it goes to current 2 and previous
  // 5, so a second call leads back.
  if (SetCurrentIndex(previous_index_)) return true;
  qWarning() << "previous_index_cal_" << previous_index_ << "out of range!";
  return false;
}

bool CalibrationDataCenter::SetCurrentIndexBasicMode(int index) {
  if (!IsOffered(index)) return false;
  // An open edit still needs the previous index to return to.
  if (!IsEditing()) previous_index_ = current_index_;
  basic_index_ = index;
  return true;
}

// `index` counts verifiable records only, while the stored position counts all. If the middle one
// of three is native, index 1 gives position 2. A negative index matches nothing.
bool CalibrationDataCenter::SetCurrentVerIndex(int index) {
  int verifiable = 0;
  for (int position = 0; position < Count(); ++position) {
    if (IsVerifiable(offered_[position]) && verifiable++ == index) {
      verification_index_ = position;
      return true;
    }
  }
  return false;
}

// A native gamut or white has no fixed figures against which a measurement could be compared.
bool CalibrationDataCenter::IsVerifiable(const CalibrationData& record) {
  return record.white_point != WhitePointType::Native && record.gamut != GamutType::Native;
}

bool CalibrationDataCenter::BeginEdit() {
  // A second call during an edit finds -1 here and leaves the copy with its changes alone.
  if (!IsOffered(current_index_)) return IsEditing();
  editing_ = offered_[current_index_];
  editing_.is_custom = true;
  // With -1 as the current index, Selected hands out the copy. The old position is remembered
  // separately, because the previous index can move.
  remembered_index_ = previous_index_ = std::exchange(current_index_, -1);
  return true;
}

// The abandoned values stay in the copy that is returned; the offered record was not touched.
const CalibrationData& CalibrationDataCenter::CancelEdit() {
  SetCurrentIndex(remembered_index_);
  return editing_;
}

bool CalibrationDataCenter::AddCustomData(CalibrationData record) {
  if (std::ranges::find(offered_, record) != offered_.end()) return false;
  record.basic_luminance = record.luminance;
  record.is_custom = true;
  offered_.push_back(record);
  AppendUnlessNamed(custom_, record);
  return SetCurrentIndex(Count() - 1);
}

bool CalibrationDataCenter::EditCustomData(CalibrationData record) {
  record.basic_luminance = record.luminance;
  // Looked up by the name in the edit copy, not in `record`, so a renamed target replaces its old
  // self. Without a match only the offered list changes.
  if (const auto stored = std::ranges::find(custom_, editing_); stored != custom_.end()) {
    *stored = record;
  }
  if (!IsOffered(remembered_index_)) {
    qWarning().nospace() << "temp_index " << remembered_index_ << " out of range! Return false.";
    return false;
  }
  offered_[remembered_index_] = std::move(record);
  return true;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a reference could be to the one erased.
bool CalibrationDataCenter::RemoveCustomData(CalibrationData record) {
  const auto offered = std::ranges::find(offered_, record);
  if (!record.is_custom || offered == offered_.end() || !offered->is_custom) return false;
  const int removed = static_cast<int>(offered - offered_.begin());
  offered_.erase(offered);
  std::erase(custom_, record);
  for (int* p_index : {&current_index_, &previous_index_, &remembered_index_, &basic_index_,
                       &verification_index_}) {
    // With position 3 removed, an index of 3 becomes 0, 5 becomes 4, and 2 or -1 stays.
    if (*p_index >= removed) *p_index = *p_index == removed ? 0 : *p_index - 1;
  }
  return true;
}

// A preset returns to its built-in values, a custom target to those of the last load or save. One
// that was added since then has no stored form and stays as it is.
void CalibrationDataCenter::RestoreDefault(int index) {
  if (!IsOffered(index)) return;
  // By name: after a removal that is not yet saved, the two lists no longer line up.
  const std::vector<CalibrationData> stored = StoredRecords();
  if (const auto record = std::ranges::find(stored, offered_[index]); record != stored.end()) {
    offered_[index] = *record;
  }
}

int CalibrationDataCenter::SyncBasicLuminance() {
  for (CalibrationData& record : offered_) {
    if (record.is_custom) record.basic_luminance = record.luminance;
  }
  return Count();
}

// Any index outside the list gives the edit copy. The reference must not be kept across adding or
// removing a target, which can move the records.
CalibrationData& CalibrationDataCenter::Selected(int index) {
  return IsOffered(index) ? offered_[index] : editing_;
}

// Presets go in first, so a preset wins over a custom target of the same name.
std::vector<CalibrationData> CalibrationDataCenter::StoredRecords() const {
  std::vector<CalibrationData> records = GetPresets(support_type_);
  for (const CalibrationData& record : loaded_custom_) AppendUnlessNamed(records, record);
  return records;
}
