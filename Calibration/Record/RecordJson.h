// The JSON form of a record's detail. It keeps the readings, not what was computed from them.
#pragma once

#include <QByteArray>
#include <optional>

#include "Calibration/Record/CalibrationRecordTool.h"

namespace RecordJson {

[[nodiscard]] QByteArray Encode(const CalibrationRecordTool::CalibrationRecordDetail& detail);

// The detail of `record`, with every comparison computed anew against the record's target. No value
// when the text is not a detail.
[[nodiscard]] std::optional<CalibrationRecordTool::CalibrationRecordDetail> Decode(
    const QByteArray& json, const CalibrationRecordTool::CalibrationRecord& record);

}  // namespace RecordJson
