/*
 * Turns a drive into the level shown and classifies a patch by which of its drives are equal or
 * exactly zero.
 */
#include "Calibration/Pattern/RGBPattern.h"

#include <algorithm>

namespace {

constexpr int kFullLevel = 255;

}  // namespace

int ShownLevel(double drive) {
  // Also a drive that is not a number is shown as black.
  return drive > 0.0 ? static_cast<int>(std::min(drive, 1.0) * kFullLevel) : 0;
}

RGBPattern::RGBPattern(double red, double green, double blue, double scale)
    : r(red / scale), g(green / scale), b(blue / scale) {
  UpdateColorType();
}

void RGBPattern::UpdateColorType() {
  // Equality comes first, since black would also pass the test for red.
  if (r == g && g == b) {
    color_type = r == 0.0 ? PatternColorType::Black : PatternColorType::Gray;
  } else if (g == 0.0 && b == 0.0) {
    color_type = PatternColorType::Red;
  } else if (r == 0.0 && b == 0.0) {
    color_type = PatternColorType::Green;
  } else if (r == 0.0 && g == 0.0) {
    color_type = PatternColorType::Blue;
  } else {
    color_type = PatternColorType::Mixed;
  }
}
