// The colour differences of a result in the formula that the user has chosen.
#pragma once

#include <optional>
#include <vector>

#include "Calibration/Pattern/MeasurementRecords.h"

// The values also serve as flags.
enum DeltaEFormat : int { kDeltaE2000 = 1, kDeltaE1994 = 2, kDeltaE1976 = 4 };

// Of a patch or of a uniformity cell.
template <typename Comparison>
[[nodiscard]] double DeltaEOf(const Comparison& comparison, DeltaEFormat format) {
  switch (format) {
    case kDeltaE2000:
      return comparison.delta_e_2000;
    case kDeltaE1994:
      return comparison.delta_e_1994;
    case kDeltaE1976:
      return comparison.delta_e_1976;
  }
  return 0.0;
}

struct DeltaEStatistics {
  double average = 0.0;
  double maximum = 0.0;
};

// No value without results. One difference that is not a number leaves both figures undefined.
[[nodiscard]] std::optional<DeltaEStatistics> CalculateDeltaEStatistics(
    const std::vector<ResultData>& results, DeltaEFormat format);
