// The outcome of a finished run: its record and the ICC profile made from it.
#pragma once

#include <string>

#include "Calibration/ICCProfile/IccProfile.h"
#include "Calibration/Record/CalibrationRecordTool.h"

struct CalibrationResult {
  // Builds a matrix and tone-curve profile of the monitor as the record's verification found it.
  // False, with an empty profile that cannot be written, when the record has no usable white and
  // primaries, or no video-card curves although `use_vcgt` is set.
  [[nodiscard]] bool GenerateICCProfile();

  std::wstring description;  // When empty, the profile is named after the monitor and the time.
  bool use_vcgt = false;
  CalibrationRecordTool::CalibrationRecord calibration_record;
  IccProfile icc_profile;
};
