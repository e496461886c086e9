// The formulas that the tone-curve objects and the evaluation of stored curves have in common.
#pragma once

#include <array>

namespace TransferFunctions {

// The answer for an argument or a curve that a tone curve does not define.
inline constexpr double kUndefined = -1.0;

// A straight toe up to the knee, then (1 + offset) · linear^power − offset. The two do not meet
// exactly, and the side on which the knee itself falls is the caller's choice.
struct ToedPowerCurve {
  double EncodeToe(double linear) const { return slope * linear; }
  double DecodeToe(double signal) const { return signal / slope; }
  double EncodePower(double linear) const;
  double DecodePower(double signal) const;

  double slope;
  double gain;
  double offset;
  double encode_exponent;
  double decode_exponent;
  double linear_knee;
  double signal_knee;
};

inline constexpr ToedPowerCurve kRec709{4.5, 1.099, 0.099, 0.45, 1.0 / 0.45, 0.018, 0.081};
inline constexpr ToedPowerCurve kSrgb{12.92, 1.055, 0.055, 1.0 / 2.4, 2.4, 0.0031308, 0.04045};

// DICOM PS3.14: log10 of the luminance as a ratio of two polynomials in ln(JND index), lowest
// power first.
struct GsdfCoefficients {
  std::array<double, 5> numerator;
  std::array<double, 6> denominator;
};

// Luminances are in cd/m²; those below the standard's lower limit of 0.05 count as 0.05.
double LuminanceToJndIndex(double luminance);
double JndIndexToLuminance(double index, const GsdfCoefficients& coefficients);

}  // namespace TransferFunctions
