// The two fixed patch lists of a calibration run.
#pragma once

#include <vector>

#include "Calibration/Pattern/RGBPattern.h"

struct CalibrationPatternData {
  void FillRGBWKPatterns();
  void FillGammaPatterns();

  int level_count = 19;
  int channel_count = 3;
  // White, black, red, green, blue.
  std::vector<RGBPattern> pattern_rgbwk_vector;
  // The red, the green and the blue ramp, each rising.
  std::vector<RGBPattern> pattern_rgb_vector;
};
