// How close a simulated monitor's true, noise-free light is to a target. Nothing here comes from
// the engine or from a sensor.
#pragma once

#include "Bench/Monitor.h"
#include "benchmark/Run/RunSettings.h"

struct Accuracy {
  // CIEDE2000 over the IEC 61966 patches, relative to the luminance of white. For a software run,
  // which cannot change the gamut, over their greys.
  double mean_de = 0.0;
  double max_de = 0.0;
  double white_de = 0.0;
  double luminance = 0.0;  // Of white at the centre, in cd/m².
  // The largest deviation from it on the run's grid, or on the 3 × 3 grid when the run has none.
  double uniformity_percent = 0.0;
};

[[nodiscard]] Accuracy MeasureAccuracy(const Bench::Monitor& monitor, const RunSettings& settings);
