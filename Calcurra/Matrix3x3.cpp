/*
 * Closed-form 3 × 3 algebra on elements stored row by row. Determinant, inverse and transpose
 * unpack the matrix into named elements, and both products are sums from RowTimesColumn. Results
 * are built apart from their operands, so the assigning operators can simply assign them back.
 */
#include "Calcurra/Matrix3x3.h"

#include <array>

inline namespace TlCalcurra {
namespace {

constexpr std::size_t kElementCount = 9;

// The linear index runs along the rows, so m[3] is m10. The matrix must have at least nine
// elements.
std::array<double, kElementCount> Unpack(const TlMatrix& m) {
  return {m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]};
}

double RowTimesColumn(const TlMatrix& a, int row, const TlMatrix& b, int column) {
  return a(row, 0) * b(0, column) + a(row, 1) * b(1, column) + a(row, 2) * b(2, column);
}

}  // namespace

Matrix3x3::Matrix3x3() = default;

// A null pointer becomes an empty span and so gives the zero matrix; any other pointer must lead
// to nine readable doubles.
Matrix3x3::Matrix3x3(const double* values)
    : FixedMatrix(std::span(values, values != nullptr ? kElementCount : 0)) {}

Matrix3x3::Matrix3x3(const std::vector<double>& values) : FixedMatrix(values) {}

Matrix3x3::Matrix3x3(double m00, double m01, double m02, double m10, double m11, double m12,
                     double m20, double m21, double m22)
    : FixedMatrix(std::array{m00, m01, m02, m10, m11, m12, m20, m21, m22}) {}

Matrix3x3::Matrix3x3(const Matrix3x1& diagonal)
    : Matrix3x3(diagonal[0], 0.0, 0.0, 0.0, diagonal[1], 0.0, 0.0, 0.0, diagonal[2]) {}

Matrix3x3 Matrix3x3::Identity() { return Matrix3x3(Matrix3x1(1.0, 1.0, 1.0)); }

const Matrix3x3& Matrix3x3::DiagFrom(const Matrix3x1& diagonal) {
  return *this = Matrix3x3(diagonal);
}

double Matrix3x3::Det() const {
  const auto [m00, m01, m02, m10, m11, m12, m20, m21, m22] = Unpack(*this);
  return m10 * m21 * m02 + m00 * m11 * m22 + m12 * m20 * m01 - m11 * m02 * m20 - m01 * m10 * m22 -
         m00 * m21 * m12;
}

Matrix3x3 Matrix3x3::Inv() const {
  const double determinant = Det();
  // The unpacked array is a temporary that lives until the end of this statement, long enough for
  // the constructor to copy it. A NaN determinant does not compare equal to 0 and takes the path
  // below.
  if (determinant == 0.0) return Matrix3x3(Unpack(TlMatrix::Inv()).data());
  const auto [m00, m01, m02, m10, m11, m12, m20, m21, m22] = Unpack(*this);
  // The cofactors, already transposed. For the diagonal 2, 4, 5 the determinant is 40 and the
  // adjugate's diagonal 20, 10, 8, so the inverse has 0.5, 0.25, 0.2.
  const Matrix3x3 adjugate(m11 * m22 - m12 * m21, m02 * m21 - m01 * m22, m01 * m12 - m02 * m11,
                           m12 * m20 - m10 * m22, m00 * m22 - m02 * m20, m02 * m10 - m00 * m12,
                           m10 * m21 - m11 * m20, m01 * m20 - m00 * m21, m00 * m11 - m01 * m10);
  return adjugate / determinant;
}

Matrix3x3 Matrix3x3::Transpose() const {
  const auto [m00, m01, m02, m10, m11, m12, m20, m21, m22] = Unpack(*this);
  return {m00, m10, m20, m01, m11, m21, m02, m12, m22};
}

Matrix3x3 Matrix3x3::operator*(const Matrix3x3& other) const {
  // A separate result keeps both operands intact while they are still being read, even when they
  // are the same matrix.
  Matrix3x3 product;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) product(i, j) = RowTimesColumn(*this, i, other, j);
  }
  return product;
}

Matrix3x1 Matrix3x3::operator*(const Matrix3x1& vector) const {
  return {RowTimesColumn(*this, 0, vector, 0), RowTimesColumn(*this, 1, vector, 0),
          RowTimesColumn(*this, 2, vector, 0)};
}

Matrix3x3& Matrix3x3::operator*=(const Matrix3x3& other) { return *this = *this * other; }

// Multiplies exponent - 1 times: 3 runs the loop twice. Exponent 0 gives the matrix itself, not
// the identity. In C++ ^ binds more loosely than * and +, so a power inside a larger expression
// needs parentheses.
Matrix3x3 Matrix3x3::operator^(int exponent) const {
  Matrix3x3 power(*this);
  for (int i = 1; i < exponent; ++i) power *= *this;
  return power;
}

Matrix3x3& Matrix3x3::operator^=(int exponent) { return *this = *this ^ exponent; }

}  // namespace TlCalcurra
