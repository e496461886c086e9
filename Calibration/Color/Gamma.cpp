/*
 * Converts between linear light and signal, both from 0 to 1, for several kinds of tone curve.
 * Encode goes from light to signal and Decode back, and input outside the range, NaN included,
 * yields kUndefined. The power, Rec. 709 and sRGB curves are closed formulas, the DICOM curve
 * works on a JND scale fixed by its luminance range, and the user-defined curve reads samples per
 * channel.
 */
#include "Calibration/Color/Gamma.h"

#include <algorithm>
#include <cmath>

#include "Calibration/Color/CurveTable.h"
#include "Calibration/Color/TransferFunctions.h"

using TransferFunctions::kRec709;
using TransferFunctions::kSrgb;
using TransferFunctions::kUndefined;

namespace {

// The standard's coefficients with four of them shortened. The pre-gamma tables of stored
// calibrations are rebuilt from these, so they must not be refined.
constexpr TransferFunctions::GsdfCoefficients kShortGsdf{
    {-1.3011877, 0.080242636, 0.13646699, -0.025468404, 0.001363533},
    {1.0, -0.02584019, -0.10320229, 0.02874562, -0.003197898, 0.000129926}};

// False for NaN too.
bool IsLevel(double value) { return value >= 0.0 && value <= 1.0; }

CurveTable SamplesOf(const GammaValue& value, unsigned int channel) {
  return {value.params[channel], value.table[channel]};
}

}  // namespace

double ExponentialGamma::Encode(const double& linear, const unsigned int& /*channel*/) const {
  return IsLevel(linear) ? std::pow(linear, 1.0 / gamma_value_.GetExponent()) : kUndefined;
}

double ExponentialGamma::Decode(const double& signal, const unsigned int& /*channel*/) const {
  return IsLevel(signal) ? std::pow(signal, gamma_value_.GetExponent()) : kUndefined;
}

double Rec709Gamma::Encode(const double& linear, const unsigned int& /*channel*/) const {
  if (!IsLevel(linear)) return kUndefined;
  // Below the knee the curve is a straight toe, which avoids the power's infinite slope at 0. A
  // value exactly at the knee takes the power here, whereas sRGBGamma gives it to the toe.
  return linear < kRec709.linear_knee ? kRec709.EncodeToe(linear) : kRec709.EncodePower(linear);
}

double Rec709Gamma::Decode(const double& signal, const unsigned int& /*channel*/) const {
  if (!IsLevel(signal)) return kUndefined;
  return signal <= kRec709.signal_knee ? kRec709.DecodeToe(signal) : kRec709.DecodePower(signal);
}

double sRGBGamma::Encode(const double& linear, const unsigned int& /*channel*/) const {
  if (!IsLevel(linear)) return kUndefined;
  return linear <= kSrgb.linear_knee ? kSrgb.EncodeToe(linear) : kSrgb.EncodePower(linear);
}

double sRGBGamma::Decode(const double& signal, const unsigned int& /*channel*/) const {
  if (!IsLevel(signal)) return kUndefined;
  return signal <= kSrgb.signal_knee ? kSrgb.DecodeToe(signal) : kSrgb.DecodePower(signal);
}

double DICOMGamma::Encode(const double& linear, const unsigned int& /*channel*/) const {
  // The signal is the position within the JND range. With limits of 50 and 650, an index of 350
  // encodes to 0.5.
  return IsLevel(linear) ? (LuminanceToJnd(linear) - jnd_minimum_) / jnd_difference_ : kUndefined;
}

double DICOMGamma::Decode(const double& signal, const unsigned int& /*channel*/) const {
  if (!IsLevel(signal)) return kUndefined;
  const double luminance =
      TransferFunctions::JndIndexToLuminance(signal * jnd_difference_ + jnd_minimum_, kShortGsdf);
  // Dividing by the maximum luminance makes the result relative. The cap absorbs any overshoot
  // from the approximated curve at the top of the range.
  return std::min(luminance / gamma_value_.GetExponent(), 1.0);
}

void DICOMGamma::SetLuminanceRange(const double& maximum, const double& minimum) {
  const bool is_dicom = gamma_value_.type == GammaValue::kDicom;
  // The first parameter holds the maximum luminance, which this class reads back through
  // GetExponent, so here that value is not used as a power.
  if (is_dicom || gamma_value_.type == GammaValue::kPower)
    gamma_value_.params.at(0).at(0) = maximum;
  if (is_dicom) gamma_value_.params.at(0).at(1) = minimum;

  // Has to follow the assignments above, since LuminanceToJnd reads the range from gamma_value_.
  // Encode and Decode both use these limits, so they must change together with the range.
  jnd_minimum_ = LuminanceToJnd(0.0);
  jnd_maximum_ = LuminanceToJnd(1.0);
  jnd_difference_ = jnd_maximum_ - jnd_minimum_;
}

double DICOMGamma::LuminanceToJnd(double linear) const {
  const double maximum = gamma_value_.GetExponent();
  const double minimum = MinimumLuminance();
  const double luminance = maximum * linear;
  // Clamps to the luminance range. With a maximum of 400 and a minimum of 0.5, a linear value of
  // 0.001 means 0.4 and is raised to 0.5, so the darkest inputs share one index.
  return TransferFunctions::LuminanceToJndIndex(minimum > luminance ? minimum
                                                                    : std::min(luminance, maximum));
}

double DICOMGamma::MinimumLuminance() const {
  // Only the DICOM type stores a minimum in the second parameter; other types start from 0.
  return gamma_value_.type == GammaValue::kDicom ? gamma_value_.params.at(0).at(1) : 0.0;
}

double UserDefineCurveGamma::Encode(const double& linear, const unsigned int& channel) const {
  // The sample test must precede SamplesOf, which indexes by channel without a check of its own.
  if (!IsLevel(linear) || !gamma_value_.HasSamples(channel)) return kUndefined;
  // The samples run from signal to light, so encoding has to search for the signal whose response
  // equals the light value.
  return SolveCurveInverse(SamplesOf(gamma_value_, channel), linear, interpolation_method_);
}

double UserDefineCurveGamma::Decode(const double& signal, const unsigned int& channel) const {
  if (!IsLevel(signal) || !gamma_value_.HasSamples(channel)) return kUndefined;
  // The samples are copied and a spline is solved anew on each call, so one CurveInterpolator held
  // across a long loop costs far less.
  return CurveInterpolator(SamplesOf(gamma_value_, channel), interpolation_method_)
      .Evaluate(signal);
}
