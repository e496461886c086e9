/*
 * Evaluates a stored tone curve at a signal level. EvaluateToneCurve sends sampled types to the
 * interpolation and all others to the formulas, where an unknown type ends as kUndefined. The
 * DICOM branch moves through JND indices, and a table look-up is a one-query case of
 * InterpolateSamples.
 */
#include "Calibration/Color/ToneCurve.h"

#include <algorithm>
#include <cmath>

#include "Calibration/Color/CurveTable.h"
#include "Calibration/Color/TransferFunctions.h"

using TransferFunctions::kUndefined;

namespace {

constexpr TransferFunctions::GsdfCoefficients kStandardGsdf{
    {-1.3011877, 0.080242636, 0.13646699, -0.025468404, 0.0013635334},
    {1.0, -0.025840191, -0.10320229, 0.02874562, -0.0031978977, 0.00012992634}};

double Decode(const TransferFunctions::ToedPowerCurve& curve, double signal) {
  // A signal exactly on the knee takes the power branch. For sRGB, 0.02 lies below 0.04045 and
  // gives 0.02 / 12.92, about 0.00155.
  return signal < curve.signal_knee ? curve.DecodeToe(signal) : curve.DecodePower(signal);
}

}  // namespace

double EvaluateToneCurve(double signal, const GammaValue& curve, std::uint16_t channel) {
  if (curve.type != GammaValue::kLut && curve.type != GammaValue::kUserCurve) {
    return EvaluateToneCurveFormula(signal, curve);
  }
  // The row counts must agree for the whole curve, so a surplus row in another channel also makes
  // this one undefined. Levels that do not rise strictly pass this test and give 0 from the
  // interpolation, not -1.
  if (curve.params.size() != curve.table.size() || !curve.HasSamples(channel)) return kUndefined;
  return InterpolateToneCurveTable(signal, curve.params[channel], curve.table[channel]);
}

double EvaluateToneCurveFormula(double signal, const GammaValue& curve) {
  switch (curve.type) {
    case GammaValue::kPower:
      // The range is not checked here: a negative signal with a fractional exponent gives NaN, not
      // kUndefined.
      return std::pow(signal, curve.GetExponent());
    case GammaValue::kRec709:
      return Decode(TransferFunctions::kRec709, signal);
    case GammaValue::kSrgb:
      return Decode(TransferFunctions::kSrgb, signal);
    case GammaValue::kDicom:
      // The parameter row stores the maximum first, while the function takes the low luminance
      // first.
      return EvaluateDicomGsdf(signal, curve.params.at(0).at(1), curve.params.at(0).at(0));
    default:
      return kUndefined;
  }
}

double EvaluateDicomGsdf(double signal, double low_luminance, double high_luminance) {
  if (signal < 0.0 || signal > 1.0) return kUndefined;
  const double low = TransferFunctions::LuminanceToJndIndex(low_luminance);
  const double high = TransferFunctions::LuminanceToJndIndex(high_luminance);
  // lerp ends exactly on `high`, so that full signal gives exactly 1.
  const double index = std::lerp(low, high, std::floor(255.0 * signal) / 255.0);
  // The divisor is computed back from the index and not taken from high_luminance, because the two
  // fitted formulas are only approximate inverses and the ratio at full signal would miss 1.
  return TransferFunctions::JndIndexToLuminance(index, kStandardGsdf) /
         TransferFunctions::JndIndexToLuminance(high, kStandardGsdf);
}

std::vector<double> InterpolateSamples(const std::vector<double>& xs, const std::vector<double>& ys,
                                       const std::vector<double>& queries) {
  std::vector<double> values(queries.size(), 0.0);
  if (xs.empty() || xs.size() != ys.size() || !IsStrictlyIncreasing(xs)) return values;
  const CurveTable curve{xs, ys};
  std::ranges::transform(queries, values.begin(), [&curve](double query) {
    // NaN compares false with every sample and so has no interval; it is given the last value.
    return std::isnan(query) ? curve.y.back() : InterpolateLinear(curve, query);
  });
  return values;
}

double InterpolateToneCurveTable(double x, const std::vector<double>& xs,
                                 const std::vector<double>& ys) {
  return InterpolateSamples(xs, ys, {x}).front();
}
