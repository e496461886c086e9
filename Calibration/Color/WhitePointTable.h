// The standard white points, each with Y = 1.
#pragma once

#include <map>

#include "Calibration/Color/ColorRecords.h"

class WhitePointTable {
 public:
  enum Entry : int {
    kA = 0,
    kB = 1,
    kC = 2,
    kD50 = 3,
    kIccD50 = 4,
    kD55 = 5,
    kDci = 6,
    kD65 = 7,
    kD75 = 8,
    k9300K = 9,
    kE = 10,
    kF2 = 11,
    kF7 = 12,
    kF11 = 13,
  };

  static const WhitePointTable& Instance();
  // Throws std::out_of_range for an unknown entry.
  TL::XYZ At(int entry) const;

 private:
  WhitePointTable();

  std::map<int, TL::XYZ> entries_;
};
