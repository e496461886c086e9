/*
 * Complex arithmetic in Cartesian form, where each operator returns a new value and leaves its
 * operands alone.
 */
#include "Calcurra/Complex.h"

#include <cmath>

inline namespace TlCalcurra {

Complex Complex::Conjugate() const { return {real_, -imaginary_}; }

double Complex::abs() const { return std::sqrt(SquaredModulus()); }

double Complex::SquaredModulus() const { return real_ * real_ + imaginary_ * imaginary_; }

Complex Complex::operator+(const Complex& other) const {
  return {real_ + other.real_, imaginary_ + other.imaginary_};
}

Complex Complex::operator-(const Complex& other) const {
  return {real_ - other.real_, imaginary_ - other.imaginary_};
}

Complex Complex::operator*(const Complex& other) const {
  return {real_ * other.real_ - imaginary_ * other.imaginary_,
          real_ * other.imaginary_ + imaginary_ * other.real_};
}

// Widens the fraction by the divisor's conjugate: (1 + 2i) / (3 + 4i) has the numerator 11 + 2i
// and the reciprocal 1/25, giving 0.44 + 0.08i. A finite number over zero gives NaN in both parts.
Complex Complex::operator/(const Complex& other) const {
  const double reciprocal = 1.0 / other.SquaredModulus();
  const Complex numerator = *this * other.Conjugate();
  return {numerator.real_ * reciprocal, numerator.imaginary_ * reciprocal};
}

}  // namespace TlCalcurra
