// A display as a matrix and three tone curves, fitted to the readings of a verification:
// XYZ = to_xyz · (red curve, green curve, blue curve), with white at Y = 1.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Calibration/Color/Matrix3x3.h"
#include "Calibration/Record/CalibrationRecordTool.h"

struct DisplayModel {
  TL::XYZ white;
  double white_luminance = 0.0;  // cd/m²
  Matrix3x3<double> to_xyz;
  // One entry per 8-bit level, never falling. Entry 0 carries the light of black.
  std::array<std::vector<double>, 3> curves;
};

// No value unless the record's results hold a white and three primaries that enclose it.
[[nodiscard]] std::optional<DisplayModel> FitDisplayModel(
    const CalibrationRecordTool::CalibrationRecord& record);
