// A 3 × 3 matrix with its determinant, inverse and products in closed form.
#pragma once

#include <vector>

#include "Calcurra/FixedMatrix.h"
#include "Calcurra/Matrix3x1.h"

inline namespace TlCalcurra {

class TL_CALCURRA_API Matrix3x3 : public FixedMatrix<Matrix3x3, 3, 3> {
 public:
  Matrix3x3();
  // Nine values, row by row.
  explicit Matrix3x3(const double* values);
  explicit Matrix3x3(const std::vector<double>& values);
  Matrix3x3(double m00, double m01, double m02, double m10, double m11, double m12, double m20,
            double m21, double m22);
  explicit Matrix3x3(const Matrix3x1& diagonal);

  static Matrix3x3 Identity();
  // Makes this the diagonal matrix of the three values.
  const Matrix3x3& DiagFrom(const Matrix3x1& diagonal);

  using TlMatrix::Det;
  double Det() const override;
  // The adjugate over the determinant, however small; at exactly 0 the pseudo-inverse.
  Matrix3x3 Inv() const;
  Matrix3x3 Transpose() const;

  using FixedMatrix::operator*;
  using FixedMatrix::operator*=;
  Matrix3x3 operator*(const Matrix3x3& other) const;
  Matrix3x1 operator*(const Matrix3x1& vector) const;
  Matrix3x3& operator*=(const Matrix3x3& other);

  // An exponent below 2 leaves the matrix as it is.
  Matrix3x3 operator^(int exponent) const;
  Matrix3x3& operator^=(int exponent);
};

}  // namespace TlCalcurra
