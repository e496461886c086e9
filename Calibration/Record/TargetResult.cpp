/*
 * Finds the colour a target asks of a patch, measures how far a reading lies from it, and
 * condenses a run's results into tone curves. CalculateTargetResultData takes a fresh curve from
 * CreateTargetGammaInRange, decodes the patch to linear light, converts that to XYZ by matrix and
 * compares it with the reading in Lab. Both functions replace the curve object held by the target,
 * so a pointer taken from it earlier no longer belongs to it. MakeMeasuredToneCurve works from the
 * finished results alone and needs no target.
 */
#include "Calibration/Record/TargetResult.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Calibration/Color/ColorDifference.h"
#include "Calibration/Color/RGBToXYZMatrix.h"
#include "Calibration/Color/ToneCurve.h"

namespace {

// Channel 0 is passed for all three components, because one curve serves red, green and blue
// alike; DecodeByTables gives each component its own index.
Matrix3x1<double> DecodeByCurve(const RGBPattern& patch, const Gamma& curve) {
  return {curve.Decode(patch.r, 0), curve.Decode(patch.g, 0), curve.Decode(patch.b, 0)};
}

Matrix3x1<double> DecodeByTables(const RGBPattern& patch, const GammaValue& tables) {
  return {EvaluateToneCurve(patch.r, tables, 0), EvaluateToneCurve(patch.g, tables, 1),
          EvaluateToneCurve(patch.b, tables, 2)};
}

}  // namespace

std::shared_ptr<Gamma> CreateTargetGammaInRange(CalibrationTarget& target, double white_luminance,
                                                double black_luminance) {
  std::shared_ptr<Gamma> p_curve = target.CreateTargetGamma();
  // The cast gives null for every other kind of curve, which is then returned without a range. The
  // pointer is shared with the target, so the range set here is also in force for later users of
  // the target's curve.
  if (auto* p_dicom = dynamic_cast<DICOMGamma*>(p_curve.get())) {
    p_dicom->SetLuminanceRange(white_luminance, black_luminance);
  }
  return p_curve;
}

ResultData CalculateTargetResultData(bool for_verification, CalibrationTarget& target,
                                     const MeasureContext& measurement, double white_luminance,
                                     double black_luminance) {
  const auto p_curve = CreateTargetGammaInRange(target, white_luminance, black_luminance);
  const Gamut& space = target.user_target_color_space_;
  // Without verification, a user-defined tone curve is judged by the fresh power curve of the
  // stored exponent, not by its tables.
  const Matrix3x1<double> linear = for_verification && space.gamma.type == GammaValue::kUserCurve
                                       ? DecodeByTables(measurement.pattern_rgb, space.gamma)
                                       : DecodeByCurve(measurement.pattern_rgb, *p_curve);
  // Target and reading are both relative to a white of Y = 1, whatever the stored white's scale.
  const TL::XYZ white = RelativeXYZ(space.white, space.white.Y);
  const Matrix3x3<double> to_xyz =
      VectorToMatrix3x3(CalculateRGBToXYZMatrixFromXYZ(space.red, space.green, space.blue, white));

  ResultData result;
  result.measure_context = measurement;
  result.white_luminance = white_luminance;
  result.target_xyz = VectorToXYZ(MultiplyMatrix3x3Vector(to_xyz, linear));
  result.target_lab = XYZToLab(result.target_xyz, white);
  result.measure_lab = XYZToLab(RelativeXYZ(measurement.xyz, white_luminance), white);

  // The target's Y is a fraction of white, so multiplying by the white luminance gives cd/m². With
  // a white of 200 and a Y of 0.25 the target is 50; a reading of 48 then gives a difference of 2
  // and a ratio of 0.04.
  const double target_luminance = white_luminance * result.target_xyz.Y;
  result.delta_lv = std::abs(target_luminance - measurement.xyz.Y);
  // A target of exactly zero, as for black on a pure power curve, has no meaningful ratio. It is
  // reported as 0 instead of being divided by, while delta_lv still holds the absolute difference.
  result.delta_lv_ratio = target_luminance == 0.0 ? 0.0 : result.delta_lv / target_luminance;
  result.delta_e_2000 = CalculateDeltaE2000(result.target_lab, result.measure_lab);
  result.delta_e_1994 = CalculateDeltaE94(result.target_lab, result.measure_lab);
  result.delta_e_1976 = CalculateDeltaE76(result.target_lab, result.measure_lab);
  return result;
}

std::map<double, double> MakeMeasuredToneCurve(const std::vector<ResultData>& results,
                                               int channel) {
  // The position in this array is the channel number, so reordering it changes what callers get.
  constexpr std::array kTypes{PatternColorType::Gray, PatternColorType::Red,
                              PatternColorType::Green, PatternColorType::Blue};
  if (channel < 0 || channel >= std::ssize(kTypes)) return {};

  std::map<double, double> curve;
  for (const ResultData& result : results) {
    const auto& [xyz, patch] = result.measure_context;
    if (patch.color_type == kTypes[channel] || patch.color_type == PatternColorType::Black) {
      // The largest component is the level: a red patch (0.5, 0, 0) and a gray one (0.5, 0.5, 0.5)
      // both land at 0.5. When a level occurs twice, the later reading replaces the earlier.
      curve[std::max({patch.r, patch.g, patch.b})] = xyz.Y;
    }
  }
  // The test with contains comes first because operator[] would insert a missing level. The value
  // is a copy, so dividing the 1.0 entry itself in the loop below does not alter the divisor.
  const double full_drive = curve.contains(1.0) ? curve[1.0] : 0.0;
  // Written as a negation so that a NaN reading is turned away along with zero and negative ones.
  if (!(full_drive > 0.0)) return {};
  for (auto& [level, luminance] : curve) luminance /= full_drive;
  return curve;
}
