/*
 * Fills a run's two patch lists with drives from 0 to 1; each call replaces the list that it
 * fills, so repeating one adds nothing.
 */
#include "Calibration/Pattern/CalibrationPatternData.h"

#include <array>

namespace {

constexpr double kTenBitScale = 1023.0;
constexpr std::array kGammaLevels{8,   24,  48,  96,  176, 272, 384, 496,  592, 688,
                                  784, 864, 896, 928, 952, 976, 992, 1008, 1023};

}  // namespace

void CalibrationPatternData::FillRGBWKPatterns() {
  pattern_rgbwk_vector = {{1, 1, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
}

void CalibrationPatternData::FillGammaPatterns() {
  channel_count = 3;
  level_count = static_cast<int>(kGammaLevels.size());
  pattern_rgb_vector.clear();
  for (int channel = 0; channel < channel_count; ++channel) {
    for (const int level : kGammaLevels) {
      std::array<double, 3> codes{};
      codes[channel] = level;
      // Code 1023 becomes exactly 1 and 496 about 0.485; three ramps of 19 levels give 57 patches.
      pattern_rgb_vector.emplace_back(codes[0], codes[1], codes[2], kTenBitScale);
    }
  }
}
