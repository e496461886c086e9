// Writing matrices down, drawing them at random, and comparing them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <vector>

#include "Calcurra/TlMatrix.h"

// The operator has to be in the matrix's own namespace, or GoogleTest would not find it for
// failure messages and traces.
inline namespace TlCalcurra {

inline std::ostream& operator<<(std::ostream& out, const TlMatrix& m) {
  return out << m.RowSize() << "x" << m.ColumnSize() << " " << testing::PrintToString(m.ToVec());
}

}  // namespace TlCalcurra

// Each inner list is a row, so M({{3, -1, 2}}) is 1x3.
inline TlMatrix M(std::initializer_list<std::vector<double>> rows) {
  return TlMatrix(std::vector(rows));
}

inline TlMatrix Column(const std::vector<double>& values) { return M({values}).Transpose(); }

inline TlMatrix RandomMatrix(int rows, int columns, std::mt19937& random) {
  std::uniform_real_distribution<double> element(-1, 1);
  TlMatrix m(rows, columns);
  // Draws row by row, so a given seed and shape fix every element.
  for (int i = 0; i < m.ElementNum(); ++i) m[i] = element(random);
  return m;
}

// Fails for another shape, and for NaN.
inline testing::AssertionResult Near(const TlMatrix& a, const TlMatrix& b,
                                     double tolerance = 1e-12) {
  // Other shapes end the loop before it starts, so `b` is never read beyond its end.
  bool near = a.IsSameDimension(b);
  for (int i = 0; near && i < a.ElementNum(); ++i) near = std::abs(a[i] - b[i]) <= tolerance;
  return near ? testing::AssertionSuccess() : testing::AssertionFailure() << a << " is not " << b;
}
