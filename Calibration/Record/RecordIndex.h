// The history's index: an INI file with one group per record, holding all of it but the detail.
// The reserved group "history" holds the number of records wherever the groups alone would not show
// that the file is whole: when there is no record, and when some record lacks fields.
#pragma once

#include <QMap>
#include <QString>
#include <optional>
#include <vector>

#include "Calibration/Record/CalibrationRecordTool.h"
#include "Calibration/Record/RecordFields.h"

class RecordIndex {
 public:
  // A missing file is an empty index, and what is not a record is left out. No value when the file
  // is there but cannot be read; errno then holds the cause, or 0.
  [[nodiscard]] static std::optional<RecordIndex> Load(const QString& path);

  // After false the file is as it was, and errno holds the cause, or 0.
  [[nodiscard]] bool Save(const QString& path) const;

  // True when the file held what this program never writes: text outside the records or that no
  // writer leaves, a record that lacks fields where no count allows it, fewer or more records than
  // the count says.
  [[nodiscard]] bool IsDamaged() const { return is_damaged_; }
  // A cut file and one without records look alike when empty.
  [[nodiscard]] bool WasEmptyFile() const { return was_empty_file_; }

  [[nodiscard]] std::vector<CalibrationRecordTool::CalibrationRecord> GetRecords() const;
  [[nodiscard]] bool Contains(const QString& calibration_time) const;
  void Add(const CalibrationRecordTool::CalibrationRecord& record);
  // A record known only from its detail file, with the fields that it gave.
  void AddRecovered(const QString& calibration_time, const RecordFields::Fields& fields);
  void Remove(const QString& calibration_time);

 private:
  // Group → key → text.
  QMap<QString, RecordFields::Fields> groups_;
  bool is_damaged_ = false;
  bool was_empty_file_ = false;
};
