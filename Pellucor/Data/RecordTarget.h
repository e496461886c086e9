// From a record to what a run aims at. Calibrations, verifications, the diagrams and the check of
// an edited target all go this one way, and read nothing but the record they are given.
#pragma once

#include "Pellucor/Data/CalibrationData.h"

// The chosen gamut's primaries with the chosen white and tone curve. The primaries are zero for the
// native gamut. With the native white the gamut keeps its own white (D65 when it has none) until
// the run has measured the panel's.
[[nodiscard]] Gamut ToTargetColorSpace(const CalibrationData& record);

// Sets the target's colour space, its gamut and white-point codes, the primaries for a native
// white, the tone curve and the luminance.
void ApplyRecordToTarget(const CalibrationData& record, CalibrationTarget& target);
