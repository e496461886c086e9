// The standard colour spaces.
#pragma once

#include <map>

#include "Calibration/Color/Gamut.h"

class GamutTable {
 public:
  enum Entry : int {
    kAdobeRgb = 0,
    kP3D65 = 1,
    kP3Dci = 2,
    kP3DciNormalized = 3,
    kEbu = 4,
    kRec709 = 5,
    kRec2020 = 6,
    kSmpteC = 7,
    kSrgb = 8,
  };

  static const GamutTable& Instance();
  // Throws std::out_of_range for an unknown entry.
  Gamut At(int entry) const;

 private:
  GamutTable();

  std::map<int, Gamut> entries_;
};
