// The matrix that takes a colour space's linear RGB to XYZ, with (1, 1, 1) going to its white.
// Collinear primaries give the zero matrix.
#pragma once

#include "Calibration/Color/Gamut.h"
#include "Calibration/Color/Matrix3x3.h"

// Mode 0 scales the primaries to the white, mode 1 takes them as the columns as they are; any other
// mode gives the identity.
MatrixRows CalculateRGBToXYZMatrix(int mode, const TL::XYZ& red, const TL::XYZ& green,
                                   const TL::XYZ& blue, const TL::XYZ& white);
MatrixRows GetGamutRGBToXYZMatrix(const Gamut& gamut, int mode);
MatrixRows CalculateRGBToXYZMatrixFromXYZ(const TL::XYZ& red, const TL::XYZ& green,
                                          const TL::XYZ& blue, const TL::XYZ& white);
MatrixRows CalculateRGBToXYZMatrixFromChromaticities(const TL::xyz& red, const TL::xyz& green,
                                                     const TL::xyz& blue, const TL::XYZ& white);

inline Matrix3x1<double> XYZToVector(const TL::XYZ& color) { return {color.X, color.Y, color.Z}; }
inline TL::XYZ VectorToXYZ(const Matrix3x1<double>& vector) {
  return {vector[0], vector[1], vector[2]};
}
