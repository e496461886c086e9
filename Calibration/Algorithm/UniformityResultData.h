// One uniformity measurement, and the comparison of each position with the centre.
#pragma once

#include <vector>

#include "Calibration/Pattern/MeasurementRecords.h"

// Both colours are scaled to Y = 1 first, so the ΔE values measure chromaticity alone.
struct UniformityCompareResult {
  MeasureContext measure_context{};
  TL::Lab reference_lab{};
  TL::Lab measure_lab{};
  TL::XYZ reference_normalized_xyz{};
  double delta_e_2000 = 0.0;
  double delta_e_1994 = 0.0;
  double delta_e_1976 = 0.0;
  double delta_luminance = 0.0;  // Reference minus measured, cd/m².
};

struct UniformityResultData {
  // Keeps the reference.
  void Clear();
  // Rebuilds `compare_result_vector_` and returns a copy; `white` is the white of CIELAB.
  std::vector<std::vector<UniformityCompareResult>> CalculateUniformityResult(TL::XYZ white);

  // In measuring order during the measurement, row by row once it is finished.
  std::vector<FograMeasurementData> fogra_measure_data_vector_{};
  FograMeasurementData reference_measure_data_{};
  // Per position, one comparison for each patch.
  std::vector<std::vector<UniformityCompareResult>> compare_result_vector_{};
};
