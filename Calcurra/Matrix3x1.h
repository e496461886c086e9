// A column vector of three elements.
#pragma once

#include <vector>

#include "Calcurra/FixedMatrix.h"

inline namespace TlCalcurra {

class TL_CALCURRA_API Matrix3x1 : public FixedMatrix<Matrix3x1, 3, 1> {
 public:
  Matrix3x1();
  Matrix3x1(double x0, double x1, double x2);
  explicit Matrix3x1(const std::vector<double>& values);
};

}  // namespace TlCalcurra
