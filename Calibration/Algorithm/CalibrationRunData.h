// What the steps of a run produce for its record: the correction and the measurements.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Calibration/Algorithm/UniformityResultData.h"
#include "Calibration/Color/ColorRecords.h"
#include "Calibration/Pattern/MeasurementRecords.h"

// The correction held by the monitor's scaler.
struct ScalarCalibrationData {
  bool operator==(const ScalarCalibrationData&) const = default;

  std::array<double, 9> matrix{};  // In row order.
  // The post-gamma tables, in the monitor's byte format.
  std::vector<unsigned char> red_gamma{};
  std::vector<unsigned char> green_gamma{};
  std::vector<unsigned char> blue_gamma{};
  // One for each 64-pixel block, row by row.
  std::vector<TL::RGB> uniformity_gain{};
};

// The video card's gamma curves: entry i is the drive, 0 to 1, for the input i / 255.
struct VcgtData {
  bool operator==(const VcgtData&) const = default;

  std::vector<double> red{};
  std::vector<double> green{};
  std::vector<double> blue{};
};

struct RecordMeasurementData {
  std::vector<ResultData> result{};
  UniformityResultData uniformity_measure{};  // Before the correction.
  UniformityResultData uniformity_result{};   // After it.
  // The black reading (cd/m²) that the verification compared `result` against.
  std::optional<double> black_luminance{};
};
