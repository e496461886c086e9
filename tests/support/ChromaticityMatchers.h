// Compares a colour of any scale with a published chromaticity.
#pragma once

#include <gmock/gmock.h>

#include <array>
#include <cmath>

using Xy = std::array<double, 2>;
using Primaries = std::array<Xy, 3>;

namespace Published {

inline constexpr Xy kD50{0.3457, 0.3585};
inline constexpr Xy kD55{0.3324, 0.3474};
inline constexpr Xy kD65{0.3127, 0.3290};
inline constexpr Primaries kSrgb{{{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}}};
inline constexpr Primaries kAdobeRgb{{{0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}}};
inline constexpr Primaries kP3{{{0.68, 0.32}, {0.265, 0.69}, {0.15, 0.06}}};

}  // namespace Published

// For anything with the members X, Y and Z.
MATCHER_P2(HasXyWithin, expected, tolerance, "") {
  const double sum = arg.X + arg.Y + arg.Z;
  *result_listener << "which has x " << arg.X / sum << ", y " << arg.Y / sum;
  return std::hypot(arg.X / sum - expected[0], arg.Y / sum - expected[1]) <= tolerance;
}

// To the four decimals in which chromaticities are published.
inline auto HasXy(const Xy& expected) { return HasXyWithin(expected, 0.0002); }

// For anything with the members red, green and blue.
MATCHER_P(HasPrimaries, expected, "") {
  return testing::ExplainMatchResult(HasXy(expected[0]), arg.red, result_listener) &&
         testing::ExplainMatchResult(HasXy(expected[1]), arg.green, result_listener) &&
         testing::ExplainMatchResult(HasXy(expected[2]), arg.blue, result_listener);
}
