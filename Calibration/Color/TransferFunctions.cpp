/*
 * Computes the power segments of the toed curves and converts between luminance and JND index.
 * Both DICOM directions evaluate polynomials through one helper, in log10 of the luminance one way
 * and in the natural logarithm of the index the other.
 */
#include "Calibration/Color/TransferFunctions.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace TransferFunctions {
namespace {

double Polynomial(std::span<const double> lowest_power_first, double x) {
  double sum = 0.0;
  // Horner's scheme from the highest power down: {1, 2, 3} at x = 2 runs 3, 8, 17. Testing before
  // decrementing lets the unsigned index stop at 0.
  for (std::size_t i = lowest_power_first.size(); i-- > 0;) sum = sum * x + lowest_power_first[i];
  return sum;
}

}  // namespace

double ToedPowerCurve::EncodePower(double linear) const {
  return gain * std::pow(linear, encode_exponent) - offset;
}

double ToedPowerCurve::DecodePower(double signal) const {
  return std::pow((signal + offset) / gain, decode_exponent);
}

double LuminanceToJndIndex(double luminance) {
  // A little further down the polynomial turns negative, and the index has no logarithm.
  constexpr double kLowestLuminance = 0.05;
  constexpr std::array kCoefficients{71.498068,  94.593053,   41.912053,  9.8247004,   0.28175407,
                                     -1.1878455, -0.18014349, 0.14710899, -0.017046845};
  // A luminance of 1 has logarithm 0, so it gives the first coefficient, 71.498068.
  return Polynomial(kCoefficients, std::log10(std::max(luminance, kLowestLuminance)));
}

double JndIndexToLuminance(double index, const GsdfCoefficients& coefficients) {
  // The index must be positive for its logarithm to be finite.
  const double t = std::log(index);
  return std::pow(10.0,
                  Polynomial(coefficients.numerator, t) / Polynomial(coefficients.denominator, t));
}

}  // namespace TransferFunctions
