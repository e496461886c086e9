/*
 * Inverts, multiplies and converts 3×3 matrices held as nine values in row order. Inversion first
 * passes the singularity test, and both work from the same determinant. The matrix product is
 * built from the matrix-vector product, one column at a time.
 */
#include "Calibration/Color/Matrix3x3.h"

#include <cmath>
#include <iostream>

namespace {

double Determinant(const Matrix3x3<double>& matrix) {
  const auto& [a, b, c, d, e, f, g, h, i] = matrix.values;
  return a * e * i + c * d * h + b * f * g - c * e * g - b * d * i - a * f * h;
}

}  // namespace

bool IsSingularMatrix3x3(const Matrix3x3<double>& matrix) {
  // Rounding seldom leaves a singular matrix's determinant at exactly 0, so it is compared with the
  // largest that rows of these lengths could give.
  constexpr double kTolerance = 1e-14;
  const auto& [a, b, c, d, e, f, g, h, i] = matrix.values;
  const double determinant = Determinant(matrix);
  // The product of the row lengths bounds |det|, and scaling a row changes both sides alike, so
  // the test does not depend on the units of the matrix. A zero row makes both sides 0, which is
  // why the comparison includes equality.
  const double largest = std::hypot(a, b, c) * std::hypot(d, e, f) * std::hypot(g, h, i);
  return std::abs(determinant) <= kTolerance * largest;
}

Matrix3x3<double> InverseMatrix3x3(const Matrix3x3<double>& matrix) {
  if (IsSingularMatrix3x3(matrix)) {
    std::cout << "Singular Matrix \nreturn zero matirx " << std::endl;
    // The caller gets no error to catch; one that must tell this case apart has to call
    // IsSingularMatrix3x3 first.
    return {};
  }
  const auto& [a, b, c, d, e, f, g, h, i] = matrix.values;
  // These are the cofactors already transposed: the second value, c * h - b * i, belongs to row 0,
  // column 1 of the inverse. Dividing them all by the determinant completes it.
  Matrix3x3<double> inverse(e * i - f * h, c * h - b * i, b * f - c * e,  //
                            f * g - d * i, a * i - c * g, c * d - a * f,  //
                            d * h - e * g, b * g - a * h, a * e - b * d);
  const double determinant = Determinant(matrix);
  for (double& value : inverse.values) value /= determinant;
  return inverse;
}

Matrix3x3<double> MultiplyMatrix3x3(const Matrix3x3<double>& left, const Matrix3x3<double>& right) {
  Matrix3x3<double> product;
  for (std::size_t column = 0; column < 3; ++column) {
    const Matrix3x1<double> values =
        MultiplyMatrix3x3Vector(left, {right(0, column), right(1, column), right(2, column)});
    for (std::size_t row = 0; row < 3; ++row) product(row, column) = values[row];
  }
  return product;
}

Matrix3x1<double> MultiplyMatrix3x3Vector(const Matrix3x3<double>& matrix,
                                          const Matrix3x1<double>& vector) {
  Matrix3x1<double> product;
  for (std::size_t row = 0; row < 3; ++row) {
    product[row] =
        matrix(row, 0) * vector[0] + matrix(row, 1) * vector[1] + matrix(row, 2) * vector[2];
  }
  return product;
}

MatrixRows Matrix3x3ToVector(const Matrix3x3<double>& matrix) {
  const auto& [a, b, c, d, e, f, g, h, i] = matrix.values;
  return {{a, b, c}, {d, e, f}, {g, h, i}};
}

Matrix3x3<double> VectorToMatrix3x3(const MatrixRows& rows) {
  Matrix3x3<double> matrix;
  // Value 5, for example, comes from row 5 / 3 = 1 and column 5 % 3 = 2. Surplus rows or values
  // are ignored.
  for (std::size_t i = 0; i < matrix.values.size(); ++i)
    matrix.values[i] = rows.at(i / 3).at(i % 3);
  return matrix;
}
