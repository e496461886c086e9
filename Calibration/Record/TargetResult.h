// Compares readings with what a target asks for. The engine, the history and the pages share it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Calibration/Pattern/MeasurementRecords.h"
#include "Calibration/Setting/CalibrationTarget.h"

// Gives the target a fresh tone curve and returns it; a DICOM curve gets this range (cd/m²).
std::shared_ptr<Gamma> CreateTargetGammaInRange(CalibrationTarget& target, double white_luminance,
                                                double black_luminance);

// The colour that the target asks of the reading's patch, and how far the reading is from it. Only
// a verification follows the per-channel tables of the user's colour space. The target's tone curve
// is made anew, as by CreateTargetGammaInRange.
[[nodiscard]] ResultData CalculateTargetResultData(bool for_verification, CalibrationTarget& target,
                                                   const MeasureContext& measurement,
                                                   double white_luminance, double black_luminance);

// Patch level → luminance relative to the full-drive patch, for channel 0 (white), 1 (red),
// 2 (green) or 3 (blue). Black is level 0 of each. Empty without a lit full-drive patch.
[[nodiscard]] std::map<double, double> MakeMeasuredToneCurve(const std::vector<ResultData>& results,
                                                             int channel);
