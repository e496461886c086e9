#include "Calibration/Pattern/RGBPattern.h"

RGBPattern::RGBPattern(double red, double green, double blue, double scale)
    : r(red / scale), g(green / scale), b(blue / scale) {
  UpdateColorType();
}

void RGBPattern::UpdateColorType() {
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
