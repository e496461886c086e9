// How a record, apart from its detail, is written as the keys and texts of one index group.
#pragma once

#include <QMap>
#include <QString>

#include "Calibration/Record/CalibrationRecordTool.h"

namespace RecordFields {

using Fields = QMap<QString, QString>;

[[nodiscard]] Fields Encode(const CalibrationRecordTool::CalibrationRecord& record);

// A field that is missing or makes no sense keeps its default.
[[nodiscard]] CalibrationRecordTool::CalibrationRecord Decode(const QString& calibration_time,
                                                              const Fields& fields);

}  // namespace RecordFields
