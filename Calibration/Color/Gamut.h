// A colour space: three primaries, a white and a tone curve. The scale of the primaries varies
// with their source, so readers take their chromaticities.
#pragma once

#include "Calibration/Color/ColorRecords.h"
#include "Calibration/Color/GammaValue.h"

struct Gamut {
  // Zero primaries and white, power law 2.2.
  Gamut() = default;
  Gamut(const TL::XYZ& red_xyz, const TL::XYZ& green_xyz, const TL::XYZ& blue_xyz,
        const TL::XYZ& white_xyz, const GammaValue& curve);
  // Scales the primaries so that they add up to the white; a zero white gives zero primaries.
  Gamut(const TL::xyz& red_xy, const TL::xyz& green_xy, const TL::xyz& blue_xy,
        const TL::XYZ& white_xyz, const GammaValue& curve);

  bool operator==(const Gamut&) const = default;

  TL::XYZ red;
  TL::XYZ green;
  TL::XYZ blue;
  TL::XYZ white;
  GammaValue gamma;
};
