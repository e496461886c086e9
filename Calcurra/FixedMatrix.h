// The element-wise operations that Matrix3x3 and Matrix3x1 share, each giving its own class.
// The inherited operations that change a matrix's shape are not meant for them.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include "Calcurra/TlMatrix.h"

inline namespace TlCalcurra {

// Derived is the inheriting class itself, so results keep its type and its own operators can
// follow in a chain. The using-declarations keep TlMatrix's overloads visible, which the same
// names declared here would otherwise hide. The arithmetic goes through Apply, for the const
// operations by way of Applied.
template <typename Derived, int kRows, int kColumns>
class FixedMatrix : public TlMatrix {
 public:
  using TlMatrix::operator+;
  using TlMatrix::operator-;
  using TlMatrix::operator*;
  using TlMatrix::operator+=;
  using TlMatrix::operator-=;
  using TlMatrix::HadamardDivision;
  using TlMatrix::HadamardProduct;

  Derived& operator+=(const Derived& other) { return Apply(std::plus(), other); }
  Derived& operator-=(const Derived& other) { return Apply(std::minus(), other); }
  Derived& operator+=(double scalar) { return Apply(std::plus(), scalar); }
  Derived& operator-=(double scalar) { return Apply(std::minus(), scalar); }
  Derived& operator*=(double scalar) { return Apply(std::multiplies(), scalar); }
  // The scalar is passed by value, so it may come from this matrix: m /= m[0] divides every
  // element by the old m[0].
  Derived& operator/=(double scalar) { return Apply(std::divides(), scalar); }

  Derived operator+(const Derived& other) const { return Applied(std::plus(), other); }
  Derived operator-(const Derived& other) const { return Applied(std::minus(), other); }
  Derived operator+(double scalar) const { return Applied(std::plus(), scalar); }
  Derived operator-(double scalar) const { return Applied(std::minus(), scalar); }
  Derived operator*(double scalar) const { return Applied(std::multiplies(), scalar); }
  Derived operator/(double scalar) const { return Applied(std::divides(), scalar); }

  Derived HadamardProduct(const Derived& other) const { return Applied(std::multiplies(), other); }
  Derived HadamardDivision(const Derived& other) const { return Applied(std::divides(), other); }
  Derived HadamardPower(int exponent) const { return HadamardPower(static_cast<double>(exponent)); }
  // Follows std::pow for each element: exponent 0 gives 1 everywhere, and a negative base with a
  // fractional exponent gives NaN.
  Derived HadamardPower(double exponent) const {
    return Applied([](double base, double power) { return std::pow(base, power); }, exponent);
  }

  // The root of the mean of the squared differences.
  double RMSE(const Derived& other) const {
    double sum = 0.0;
    for (int i = 0; i < kSize; ++i) sum += std::pow(at(i) - other.at(i), 2.0);
    // Divides by the full element count: two 3 × 3 matrices that differ by 3 in a single element
    // give sqrt(9 / 9) = 1.
    return std::sqrt(sum / kSize);
  }

  // Rounds half away from zero to `digits` decimal places; a negative count changes nothing.
  Derived Rounding(int digits) const {
    return digits < 0 ? Self() : Applied(RoundToStep, std::pow(10.0, digits));
  }

 protected:
  // Values beyond the matrix are ignored, and missing ones are 0.
  explicit FixedMatrix(std::span<const double> values = {}) : TlMatrix(kRows, kColumns) {
    // Writes onward from the address of element 0, so it relies on TlMatrix storing its elements
    // contiguously.
    std::copy_n(values.begin(), std::min<std::size_t>(values.size(), kSize), &at(0));
  }

 private:
  static constexpr int kSize = kRows * kColumns;

  // Rounds the magnitude and puts the sign back, which makes both signs round alike: with 100
  // steps per unit, 0.125 becomes 12.5, then 13, then 0.13, and -0.125 becomes -0.13.
  static double RoundToStep(double value, double steps_per_unit) {
    const double steps = std::trunc(std::abs(value) * steps_per_unit + 0.5);
    // If scaling overflows, or the value is infinite or NaN, the value is returned as it came.
    if (!std::isfinite(steps)) return value;
    return (value < 0.0 ? -steps : steps) / steps_per_unit;
  }
  // The two overloads let Apply treat a scalar as a matrix that has the same value at every index.
  static double OperandAt(double scalar, int /*index*/) { return scalar; }
  static double OperandAt(const TlMatrix& matrix, int index) { return matrix.at(index); }

  const Derived& Self() const { return static_cast<const Derived&>(*this); }

  // Reads operand element i before overwriting its own element i and never returns to it, so the
  // operand may be this very matrix: m -= m gives zeros for finite elements.
  template <typename Operation, typename Operand>
  Derived& Apply(Operation operation, const Operand& operand) {
    for (int i = 0; i < kSize; ++i) at(i) = operation(at(i), OperandAt(operand, i));
    return static_cast<Derived&>(*this);
  }

  // Works on a copy, so the operands stay unchanged.
  template <typename Operation, typename Operand>
  Derived Applied(Operation operation, const Operand& operand) const {
    Derived result(Self());
    result.Apply(operation, operand);
    return result;
  }
};

}  // namespace TlCalcurra
