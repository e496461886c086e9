// The calibration targets that the windows offer (the current monitor's presets, then the user's
// own), the three selections among them, and the copy on which a target is edited.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Pellucor/Data/CalibrationData.h"
#include "Pellucor/Data/CalibrationDataHelper.h"
#include "Pellucor/Data/CustomTargetFile.h"

class CalibrationDataCenter {
 public:
  CalibrationDataCenter();

  CalibrationDataCenter(const CalibrationDataCenter&) = delete;
  CalibrationDataCenter& operator=(const CalibrationDataCenter&) = delete;

  // Reads the user's targets; a monitor without hardware calibration is offered none of them.
  // False when the file is missing, unreadable or damaged. Of a damaged file the whole records are
  // kept: a copy of it is set aside and they are written in its place.
  bool LoadCustom(CalibrationSupportType type);
  // Writes all the user's targets, offered or not. On false the file is as it was. Refused while
  // the file could not be read, or was damaged and no copy of it could be kept.
  [[nodiscard]] bool SaveCustom();

  // What the user has not been told yet of their targets' file: a damaged one, kept as
  // `aside_path` unless that is empty, or one that could not be read. Each once, until the file
  // reads whole again.
  struct CustomFileNotice {
    CustomTargetFile::State state = CustomTargetFile::State::Damaged;
    QString aside_path;
    int kept_count = 0;
  };
  [[nodiscard]] std::optional<CustomFileNotice> TakeCustomFileNotice() {
    return std::exchange(custom_file_notice_, std::nullopt);
  }

  // Offers that type's presets and the loaded targets, ends an open edit and selects record 0
  // everywhere. Returns the number of records.
  int SetCalibrationSupportType(CalibrationSupportType type);
  [[nodiscard]] CalibrationSupportType GetCalibrationSupportType() const { return support_type_; }

  // References into the store last until its list next changes.
  [[nodiscard]] const std::vector<CalibrationData>& GetCalibrationDataList() const {
    return offered_;
  }

  // The advanced window's selection. While a target is edited its index is -1 and its record the
  // editing copy. The setters refuse an index outside the list and change nothing then.
  bool SetCurrentIndex(int index);
  bool ReturnToPreviousIndex();
  [[nodiscard]] int GetCurrentIndex() const { return current_index_; }
  [[nodiscard]] CalibrationData& GetCurrentData() { return Selected(current_index_); }

  // The basic window's selection.
  bool SetCurrentIndexBasicMode(int index);
  [[nodiscard]] int GetCurrentIndexBasicMode() const { return basic_index_; }
  [[nodiscard]] CalibrationData& GetCurrentDataBasicMode() { return Selected(basic_index_); }

  // The verification's selection. The setter's `index` counts only the records that can be
  // verified; the getter gives the record's position in the whole list.
  bool SetCurrentVerIndex(int index);
  [[nodiscard]] int GetCurrentVerIndex() const { return verification_index_; }
  [[nodiscard]] CalibrationData& GetCurrentVerData() { return Selected(verification_index_); }
  // A native white or gamut leaves nothing to compare with.
  [[nodiscard]] static bool IsVerifiable(const CalibrationData& record);

  // Makes a copy of the current record, flagged as the user's, the current record.
  bool BeginEdit();
  // Selects the record from before BeginEdit again and returns the editing copy.
  const CalibrationData& CancelEdit();
  [[nodiscard]] bool IsEditing() const { return current_index_ < 0 && !offered_.empty(); }
  [[nodiscard]] CalibrationData GetEditingData() const { return editing_; }

  // Appends the record and makes it current; false when its name is taken.
  bool AddCustomData(CalibrationData record);
  // Replaces the target from which the editing copy was made.
  bool EditCustomData(CalibrationData record);
  // Selections of the removed record go to record 0; the others stay with their records.
  bool RemoveCustomData(CalibrationData record);

  // Gives a preset its built-in values again, and a user's target those last loaded or saved.
  void RestoreDefault(int index);
  // Lets the basic window use each user target's own luminance. Returns the number of records.
  int SyncBasicLuminance();

  [[nodiscard]] std::shared_ptr<CalibrationDataHelper> GetCalibrationDataHelper() const {
    return p_helper_;
  }

 private:
  [[nodiscard]] int Count() const { return static_cast<int>(offered_.size()); }
  [[nodiscard]] bool IsOffered(int index) const { return index >= 0 && index < Count(); }
  [[nodiscard]] CalibrationData& Selected(int index);
  [[nodiscard]] std::vector<CalibrationData> StoredRecords() const;

  CalibrationSupportType support_type_ = CalibrationSupportType::AdobeRgbAndDciP3;
  std::vector<CalibrationData> offered_;
  std::vector<CalibrationData> loaded_custom_;  // The stored state of the offered user targets.
  std::vector<CalibrationData> custom_;         // Every user target: what the file will hold.
  CalibrationData editing_;
  int current_index_ = -1;
  int previous_index_ = -1;
  int remembered_index_ = -1;
  int basic_index_ = -1;
  int verification_index_ = -1;
  bool is_file_kept_from_writing_ = false;  // Replacing it would lose targets that it may hold.
  CustomTargetFile::State last_file_state_ = CustomTargetFile::State::Whole;
  std::optional<CustomFileNotice> custom_file_notice_;
  std::shared_ptr<CalibrationDataHelper> p_helper_;
};
