// Rounding to a number of decimals.
#pragma once

#include <cmath>

namespace TlFunctionHelper {

// Halves go away from zero.
[[nodiscard]] inline double rounding(double value, int digits) {
  const double factor = std::pow(10.0, digits);
  return std::round(value * factor) / factor;
}

}  // namespace TlFunctionHelper
