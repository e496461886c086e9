// Carries colours seen under one white to the corresponding colours under another.
#pragma once

#include "Calibration/Color/ColorRecords.h"
#include "Calibration/Color/Matrix3x3.h"

enum ChromaticAdaptationMethod : int {
  Bradford = 0,
  VonKries = 1,
  CAT02 = 2,
  CMCCAT2000 = 3,
  Sharp = 4,
  XYZScaling = 5,
};

class ChromaticAdaptation {
 public:
  // M⁻¹ · diag(M·destination / M·source) · M for the method's cone matrix M.
  static Matrix3x3<double> GetChromaticAdaptationMatrix(ChromaticAdaptationMethod method,
                                                        const TL::XYZ& source_white,
                                                        const TL::XYZ& destination_white);
};
