// How a record, apart from its detail, is written as the keys and texts of one index group.
#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>

#include "Calibration/Record/CalibrationRecordTool.h"

namespace RecordFields {

using Fields = QMap<QString, QString>;

// The form of a record's time, which names its group and its detail file.
inline constexpr char kTimeFormat[] = "yyyy-MM-dd hhmmss";

// Invalid unless the text is exactly a time, which also keeps it from being a path.
[[nodiscard]] QDateTime ParseTime(const QString& text);

[[nodiscard]] Fields Encode(const CalibrationRecordTool::CalibrationRecord& record);

// True when the group holds every field that Encode writes.
[[nodiscard]] bool IsWhole(const Fields& fields);

// A field that is missing or makes no sense keeps its default; a record that lacks a field is
// marked as not whole.
[[nodiscard]] CalibrationRecordTool::CalibrationRecord Decode(const QString& calibration_time,
                                                              const Fields& fields);

}  // namespace RecordFields
