// The history's index: an INI file with one group per record, holding all of it but the detail.
#pragma once

#include <QMap>
#include <QString>
#include <optional>
#include <vector>

#include "Calibration/Record/CalibrationRecordTool.h"

class RecordIndex {
 public:
  // A missing file is an empty index, and lines that make no sense are passed over. No value when
  // the file is there but cannot be read; errno then holds the cause, or 0.
  [[nodiscard]] static std::optional<RecordIndex> Load(const QString& path);

  // After false the file is as it was, and errno holds the cause, or 0.
  [[nodiscard]] bool Save(const QString& path) const;

  [[nodiscard]] std::vector<CalibrationRecordTool::CalibrationRecord> GetRecords() const;
  [[nodiscard]] bool Contains(const QString& calibration_time) const;
  void Add(const CalibrationRecordTool::CalibrationRecord& record);
  void Remove(const QString& calibration_time);

 private:
  // Group → key → text.
  QMap<QString, QMap<QString, QString>> groups_;
};
