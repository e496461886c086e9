/*
 * Converts between tristimulus values, chromaticities, CIELAB and u′v′. The Yxy conversions go
 * through the xyz ones, so the projection and its reversal are each written once.
 */
#include "Calibration/Color/ColorRecords.h"

#include <cmath>

namespace {

// The straight part avoids the cube root's infinite slope at 0. Both branches give 6/29 at the
// threshold, so there is no jump, and a ratio of 0 gives 16/116, which XYZToLab turns into L = 0.
double LabCompanding(double ratio) {
  constexpr double kEpsilon = 216.0 / 24389.0;
  constexpr double kKappa = 24389.0 / 27.0;
  return ratio > kEpsilon ? std::cbrt(ratio) : (kKappa * ratio + 16.0) / 116.0;
}

}  // namespace

TL::xyz::xyz(const XYZ& color) {
  const double sum = color.X + color.Y + color.Z;
  x = color.X / sum;
  y = color.Y / sum;
  z = color.Z / sum;
}

TL::Yxy XYZToYxy(const TL::XYZ& color) {
  const TL::xyz chromaticity(color);
  return {color.Y, chromaticity.x, chromaticity.y};
}

TL::XYZ YxyToXYZ(const TL::Yxy& color) {
  // Yxy carries no z, so it is restored from x + y + z = 1.
  return xyzToXYZ({color.x, color.y, 1.0 - color.x - color.y}, color.Y);
}

TL::XYZ xyzToXYZ(const TL::xyz& chromaticity, double luminance) {
  return {luminance * chromaticity.x / chromaticity.y, luminance,
          luminance * chromaticity.z / chromaticity.y};
}

TL::Lab XYZToLab(const TL::XYZ& sample, const TL::XYZ& white) {
  const double fx = LabCompanding(sample.X / white.X);
  const double fy = LabCompanding(sample.Y / white.Y);
  const double fz = LabCompanding(sample.Z / white.Z);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

TL::UpVp XYZToUpVp(const TL::xyz& chromaticity) {
  const double divisor = 12.0 * chromaticity.y - 2.0 * chromaticity.x + 3.0;
  return {.Y = 100.0, .up = 4.0 * chromaticity.x / divisor, .vp = 9.0 * chromaticity.y / divisor};
}

TL::XYZ RelativeXYZ(const TL::XYZ& color, double luminance) {
  return {color.X / luminance, color.Y / luminance, color.Z / luminance};
}
