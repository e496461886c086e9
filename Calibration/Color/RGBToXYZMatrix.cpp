/*
 * Derives RGB-to-XYZ matrices from primaries and a white. The mode picks the route: mode 0 reduces
 * XYZ primaries to chromaticities and goes through the same scaling as the chromaticity entry
 * point, while the other modes never look at the white.
 */
#include "Calibration/Color/RGBToXYZMatrix.h"

namespace {

Matrix3x3<double> FromColumns(const TL::XYZ& red, const TL::XYZ& green, const TL::XYZ& blue) {
  return {red.X, green.X, blue.X, red.Y, green.Y, blue.Y, red.Z, green.Z, blue.Z};
}

}  // namespace

MatrixRows CalculateRGBToXYZMatrix(int mode, const TL::XYZ& red, const TL::XYZ& green,
                                   const TL::XYZ& blue, const TL::XYZ& white) {
  if (mode == 0) return CalculateRGBToXYZMatrixFromXYZ(red, green, blue, white);
  return Matrix3x3ToVector(mode == 1 ? FromColumns(red, green, blue)
                                     : Matrix3x3<double>::Identity());
}

MatrixRows GetGamutRGBToXYZMatrix(const Gamut& gamut, int mode) {
  return CalculateRGBToXYZMatrix(mode, gamut.red, gamut.green, gamut.blue, gamut.white);
}

MatrixRows CalculateRGBToXYZMatrixFromXYZ(const TL::XYZ& red, const TL::XYZ& green,
                                          const TL::XYZ& blue, const TL::XYZ& white) {
  // Going through chromaticities drops the luminances of the primaries, so sets stored at
  // different scales give the same matrix up to rounding.
  return CalculateRGBToXYZMatrixFromChromaticities(TL::xyz(red), TL::xyz(green), TL::xyz(blue),
                                                   white);
}

MatrixRows CalculateRGBToXYZMatrixFromChromaticities(const TL::xyz& red, const TL::xyz& green,
                                                     const TL::xyz& blue, const TL::XYZ& white) {
  // P holds the primaries at Y = 1; P⁻¹ · white gives the luminances at which they add up to it.
  const Matrix3x3<double> primaries =
      FromColumns(xyzToXYZ(red, 1.0), xyzToXYZ(green, 1.0), xyzToXYZ(blue, 1.0));
  // Testing here keeps InverseMatrix3x3 from printing its message and returns zeros directly.
  if (IsSingularMatrix3x3(primaries)) return Matrix3x3ToVector({});
  const Matrix3x1<double> scale =
      MultiplyMatrix3x3Vector(InverseMatrix3x3(primaries), XYZToVector(white));
  // A diagonal matrix on the right multiplies columns, so each primary gets its own luminance. On
  // the left it would scale X, Y and Z instead.
  return Matrix3x3ToVector(
      MultiplyMatrix3x3(primaries, Matrix3x3<double>::Diagonal(scale[0], scale[1], scale[2])));
}
