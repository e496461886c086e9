// The matrix to the target, and the gains of the software calibration and of the uniformity.
#include "Calibration/Algorithm/CalibrationAlgorithm.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

#include "Calibration/Color/RGBToXYZMatrix.h"
#include "Calibration/Tool/EventLog.h"

namespace {

// Gains this close to 1 are rounding, not a correction.
constexpr double kUnitGainTolerance = 1e-5;
// 65280 is 255 × 256: the ramp entry that leaves an 8-bit full scale unchanged.
constexpr double kRampFullScale = 65280.0;

bool IsUnitGain(double gain) { return std::abs(gain - 1.0) < kUnitGainTolerance; }

// The clamp keeps a drive above 1 from overflowing 16 bits, and NaN fails the comparison and gives
// 0. The product is truncated: 0.5 gives 32640 and 1.0 gives 65280.
std::uint16_t ToRampEntry(double drive) {
  return drive > 0.0 ? static_cast<std::uint16_t>(std::min(drive, 1.0) * kRampFullScale) : 0;
}

}  // namespace

CalculateMatrixMoveToTargetResult CalibrationAlgorithm::CalculateMatrixMoveToTarget(
    const RGBWKMeasureData& measured, const Matrix3x3<double>& target_matrix) {
  // The names bind by position, so they are right only while contexts keeps this order.
  const auto& [white, black, red, green, blue] = measured.contexts;
  clsEventLog::WriteLog("Measure Data:", red.xyz, green.xyz, blue.xyz, white.xyz, black.xyz);

  CalculateMatrixMoveToTargetResult result;
  result.panel_matrix = VectorToMatrix3x3(CalculateRGBToXYZMatrix(
      0, red.xyz, green.xyz, blue.xyz, RelativeXYZ(white.xyz, white.xyz.Y)));
  clsEventLog::WriteLog("panel original transform matrix:", result.panel_matrix);

  const Matrix3x3<double> inverse = InverseMatrix3x3(result.panel_matrix);
  clsEventLog::WriteLog("tmp Panel Native RGB To XYZ Matrix :matrix2(matrix-Reverse):", inverse);
  // The factors cannot be swapped: target RGB first becomes XYZ through the target matrix, and the
  // panel's inverse then takes that XYZ to panel RGB.
  result.move_matrix = MultiplyMatrix3x3(inverse, target_matrix);
  clsEventLog::WriteLog("Panel default inverse* Target Matrix", result.move_matrix);

  const Matrix3x1<double> ones(1.0, 1.0, 1.0);
  // Full target white is (1, 1, 1), so each gain is the sum of one row of the move matrix.
  result.rgb_gain = MultiplyMatrix3x3Vector(result.move_matrix, ones);
  // Snaps all three or none. Gains of 1.000004, 1 and 0.999997 become exactly 1, but a single
  // 1.00002 keeps all three as computed, so their ratios stay intact. The move matrix is not
  // changed.
  if (std::ranges::all_of(result.rgb_gain.values, IsUnitGain)) result.rgb_gain = ones;
  clsEventLog::WriteLog("rgb gain value:", result.rgb_gain);
  return result;
}

Gamut CalibrationAlgorithm::GetMeasuredGamut(const std::vector<ResultData>& results) {
  const auto last_reading = [&results](double r, double g, double b) {
    std::optional<TL::XYZ> reading;
    for (const ResultData& result : results) {
      const MeasureContext& context = result.measure_context;
      // Later matches overwrite earlier ones, so a patch that was measured again counts with its
      // newest reading.
      if (context.pattern_rgb.HasComponents(r, g, b)) reading = context.xyz;
    }
    return reading;
  };
  const double white_luminance = last_reading(1, 1, 1).value_or(TL::XYZ()).Y;
  const auto relative = [&](double r, double g, double b) {
    const std::optional<TL::XYZ> reading = last_reading(r, g, b);
    // A primary without a reading becomes a zero XYZ; the others are still filled in.
    return reading ? RelativeXYZ(*reading, white_luminance) : TL::XYZ();
  };
  return {relative(1, 0, 0), relative(0, 1, 0), relative(0, 0, 1), relative(1, 1, 1), GammaValue()};
}

void CalibrationAlgorithm::NormalizeRGBGain(SoftwareGammaTable& table,
                                            const Matrix3x1<double>& gains,
                                            const GammaDataStorage* p_storage,
                                            const std::shared_ptr<Gamma>& p_target_gamma) {
  // The curves map drive to light, so Inverse answers which drive shows a wanted light.
  const std::array responses{CurveInterpolator(p_storage->red_curve, kSplineInterpolation),
                             CurveInterpolator(p_storage->green_curve, kSplineInterpolation),
                             CurveInterpolator(p_storage->blue_curve, kSplineInterpolation)};
  const std::array drive_lists{&table.vcgt.red, &table.vcgt.green, &table.vcgt.blue};

  Matrix3x1<double> white_drive;
  for (std::size_t channel = 0; channel < 3; ++channel) {
    // The drive that shows this channel's share of the target white. It is found before the loop
    // over the inputs because it scales every entry of the channel.
    white_drive[channel] = responses[channel].Inverse(gains[channel]);
    // The lists belong to the run's record and are filled by push_back, so old entries would shift
    // the new ones away from index = input.
    drive_lists[channel]->clear();
  }
  clsEventLog::WriteLog("normailize_rgb_gain_value: ", gains);
  clsEventLog::WriteLog("normailize_rgb_gain_value_gamma_correction: ", white_drive);

  for (int input = 0; input <= 255; ++input) {
    const double light = p_target_gamma->Decode(input / 255.0, 0);
    for (std::size_t channel = 0; channel < 3; ++channel) {
      // The product is taken in drive, not in light: if the light needs drive 0.5 and the
      // channel's white drive is 0.9, the entry is 0.45. The record keeps this value as it is,
      // while the ramp gets it clamped and truncated.
      const double drive = responses[channel].Inverse(light) * white_drive[channel];
      drive_lists[channel]->push_back(drive);
      table.ramp[channel][input] = ToRampEntry(drive);
    }
  }
}

std::vector<TL::RGB> CalibrationAlgorithm::FromUniformityAluMatrixToVector(
    const Matrix& block_gains, double minimum_luminance, double target_luminance) {
  qDebug() << "min lv:" << minimum_luminance << ", target lv:" << target_luminance;
  // With a minimum of 250 and a target of 200 the factor is 0.8, so a block gain of 0.9 becomes
  // 0.72. A target above the minimum leaves the gains alone, since the factor stops at 1.
  const double headroom = std::min(1.0, target_luminance / minimum_luminance);
  std::vector<TL::RGB> gains;
  for (const std::vector<double>& row : block_gains.rows) {
    for (const double block_gain : row) {
      const double gain = headroom * block_gain;
      // The same gain for the three channels dims a block without changing the ratio of its
      // colours.
      gains.push_back({gain, gain, gain});
    }
  }
  return gains;
}

// Entry i of each list comes from triple i. The three lists must be different objects, as each is
// cleared and then filled separately.
void SplitRGBVector(const std::vector<TL::RGB>& triples, std::vector<double>& red,
                    std::vector<double>& green, std::vector<double>& blue) {
  red.clear();
  green.clear();
  blue.clear();
  for (const TL::RGB& triple : triples) {
    red.push_back(triple.r);
    green.push_back(triple.g);
    blue.push_back(triple.b);
  }
}
