// The built-in calibration targets, and which of them a monitor is offered.
#pragma once

#include <string>
#include <vector>

#include "Pellucor/Data/CalibrationData.h"

// Empty for a value that is no support type.
[[nodiscard]] std::vector<CalibrationData> GetPresets(CalibrationSupportType type);

// A model that the table of supported models lacks counts as one of the smallest gamut.
[[nodiscard]] CalibrationSupportType ToCalibrationSupportType(bool supports_hardware_calibration,
                                                              const std::string& model_name);
