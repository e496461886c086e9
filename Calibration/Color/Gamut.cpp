/*
 * Stores a colour space either as given or with its primaries derived from chromaticities and a
 * white.
 */
#include "Calibration/Color/Gamut.h"

#include "Calibration/Color/RGBToXYZMatrix.h"

Gamut::Gamut(const TL::XYZ& red_xyz, const TL::XYZ& green_xyz, const TL::XYZ& blue_xyz,
             const TL::XYZ& white_xyz, const GammaValue& curve)
    : red(red_xyz), green(green_xyz), blue(blue_xyz), white(white_xyz), gamma(curve) {}

Gamut::Gamut(const TL::xyz& red_xy, const TL::xyz& green_xy, const TL::xyz& blue_xy,
             const TL::XYZ& white_xyz, const GammaValue& curve)
    : white(white_xyz), gamma(curve) {
  const MatrixRows m = CalculateRGBToXYZMatrixFromChromaticities(red_xy, green_xy, blue_xy, white);
  // The matrix has X, Y and Z as rows and the primaries as columns, so red is m[0][0], m[1][0],
  // m[2][0].
  red = {m[0][0], m[1][0], m[2][0]};
  green = {m[0][1], m[1][1], m[2][1]};
  blue = {m[0][2], m[1][2], m[2][2]};
}
