// The colour formulas that the windows and the settings check need beside the colour core.
#pragma once

#include "Calibration/Color/ColorRecords.h"
#include "Calibration/Color/Gamut.h"

class ColorTool {
 public:
  enum CctMethod : int {
    kMcCamy = 0,
    kExponentialTo50000K = 1,
    kExponentialTo800000K = 2,
  };

  // The part of a's chromaticity triangle that lies inside b's, from 0 to 1. It is 0 when either
  // triangle has no area or no defined corners.
  [[nodiscard]] static double EstimatedCoveragePercentage(const Gamut& a, const Gamut& b);

  // Whether x, y lies inside the CIE 1931 spectral locus. A point on it may count as outside.
  [[nodiscard]] static bool IsInGamut(const TL::Yxy& point);

  // Whether the white lies within the triangle of the primaries, so that they can be mixed to it.
  [[nodiscard]] static bool ContainsItsWhite(const Gamut& gamut);

  // The CIE daylight white, defined from 4000 K to below 25000 K; elsewhere x is 0.
  [[nodiscard]] static TL::xyz CctToChromaticity(double kelvin);

  // The correlated colour temperature in kelvin; 0 for a method that is no CctMethod.
  [[nodiscard]] static double ChromaticityToCct(const TL::xyz& chromaticity, int method);
};
