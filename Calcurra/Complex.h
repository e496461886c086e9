// A complex number of doubles. Nothing is scaled against overflow or tested for a zero divisor.
// X11's headers define Complex as a macro: never include both in one file.
#pragma once

#include "Calcurra/Export.h"

inline namespace TlCalcurra {

class TL_CALCURRA_API Complex {
 public:
  Complex() = default;
  Complex(double real, double imaginary) : real_(real), imaginary_(imaginary) {}

  double GetReal() const { return real_; }
  double GetImage() const { return imaginary_; }
  void SetReal(double real) { real_ = real; }
  void SetImage(double imaginary) { imaginary_ = imaginary; }

  Complex Conjugate() const;
  double abs() const;

  bool operator==(const Complex& other) const = default;
  Complex operator+(const Complex& other) const;
  Complex operator-(const Complex& other) const;
  Complex operator*(const Complex& other) const;
  Complex operator/(const Complex& other) const;
  const Complex& operator+=(const Complex& other) { return *this = *this + other; }
  const Complex& operator-=(const Complex& other) { return *this = *this - other; }
  const Complex& operator*=(const Complex& other) { return *this = *this * other; }
  const Complex& operator/=(const Complex& other) { return *this = *this / other; }

 private:
  double SquaredModulus() const;

  double real_ = 0.0;
  double imaginary_ = 0.0;
};

}  // namespace TlCalcurra
