// The patch sets that a verification measures. Each is complete after construction.
#pragma once

#include <memory>
#include <vector>

#include "Calibration/Pattern/RGBPattern.h"

struct PatternSet {
  // The codes by which a target names its set.
  enum Code : int {
    kIec61966 = 0,
    kIso12646 = 1,
    kSolidCoated = 2,
    kRgbGamma = 3,
    kIec61966AndGamma = 4,
  };

  // Appends the patch unless the set holds one with the same components.
  void AddPattern(RGBPattern pattern);

  // In measuring order.
  std::vector<RGBPattern> patterns;
};

// Eight greys, then four tones of each of six hues: 32 patches.
struct PatternIEC61966 : PatternSet {
  PatternIEC61966();
};

// A 5 × 5 × 5 cube and nine greys: 134 patches.
struct PatternISO12646 : PatternSet {
  PatternISO12646();
};

// The rows of a data file, so its size is not fixed. A file of the same name in the user's data
// folder replaces the shipped one, unless it has a bad row or none.
struct PatternPantoneSolidCoatedPatterns : PatternSet {
  // One "R,G,B" of eight-bit codes per line; blank lines and lines starting with # are skipped.
  static constexpr const char* kFileName = "solid_coated_patches.csv";

  PatternPantoneSolidCoatedPatterns();
};

// Black, then ramps of grey, red, green and blue.
struct PatternRGBGammaPattern : PatternSet {
  explicit PatternRGBGammaPattern(int step_count);
};

// The ramps, then the IEC 61966 patches that they lack.
struct PatternIEC61966AndGamma : PatternSet {
  explicit PatternIEC61966AndGamma(int step_count);
};

// The set of a PatternSet::Code, with ramps of 32 steps; empty for any other code.
std::shared_ptr<PatternSet> MakePatternSet(int code);
