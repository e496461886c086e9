// From a display profile to the target of a verification: the light that the profile describes,
// with the adaptation to the connection space undone.
#pragma once

#include <optional>

#include "Calibration/Color/Gamut.h"

class IccProfile;

struct ProfileTarget {
  Gamut gamut;             // All zero when the profile's adaptation cannot be undone.
  double luminance = 0.0;  // cd/m²; 0 when the profile names none.
};

// Empty unless the profile has a white, three colorants and three 'curv' curves that make sense.
[[nodiscard]] std::optional<ProfileTarget> ToProfileTarget(const IccProfile& profile);
