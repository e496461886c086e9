// Small sums on the gains and matrices of a calibration.
#pragma once

#include <algorithm>
#include <cmath>

#include "Calibration/Color/Matrix3x3.h"

[[nodiscard]] inline double LargestOf(const Matrix3x1<double>& vector) {
  return std::ranges::max(vector.values);
}

// The largest becomes 1: a channel can only be dimmed.
[[nodiscard]] inline Matrix3x1<double> NormalizedGains(const Matrix3x1<double>& gains) {
  const double largest = LargestOf(gains);
  return {gains[0] / largest, gains[1] / largest, gains[2] / largest};
}

// Readings that make no sense give a matrix that is all zero or not finite.
[[nodiscard]] inline bool IsUsableMatrix(const Matrix3x3<double>& matrix) {
  return matrix != Matrix3x3<double>::Zero() &&
         std::ranges::all_of(matrix.values, [](double value) { return std::isfinite(value); });
}
