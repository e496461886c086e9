// The three CIE colour differences. The reference comes first: CIE94 is not symmetric.
#pragma once

#include "Calibration/Color/ColorRecords.h"

double CalculateDeltaE76(const TL::Lab& reference, const TL::Lab& sample);
// With the graphic-arts weights.
double CalculateDeltaE94(const TL::Lab& reference, const TL::Lab& sample);
double CalculateDeltaE2000(const TL::Lab& reference, const TL::Lab& sample);
