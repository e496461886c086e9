/*
 * Corrects move_matrix by the white that the panel really shows at the gains.
 * CalculateRefineMatrix has MeasureWhiteError find one drive for each channel through
 * FindGainPosition, measure the three together and compare the result with the target white; the
 * error then scales the matrix's columns. The response curves in *p_gamma_data_ are shared state:
 * FindGainPosition can add points to them and AddUnshownLight then reads the extended curves, so
 * that order matters. An unusable reading travels as NaN through the arithmetic to the final
 * check.
 */
#include "Calibration/Flow/RefinePostGamma.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

#include "Calibration/Flow/Gains.h"
#include "Calibration/Pattern/RGBPattern.h"
#include "Calibration/Tool/EventLog.h"

namespace {

// 16368 is 1023 × 16: the scaler's ten-bit full scale with four fraction bits.
constexpr int kFullPosition = 16368;
constexpr int kRefinePasses = 2;
constexpr double kFullLevel = 255.0;
constexpr double kIdentityTolerance = 0.0001;

// A drive of 0.5 becomes 8184. Negative drives become 0; drives of 1 or more become full scale,
// and so does NaN, because the comparison fails.
int ToPosition(double drive) {
  return drive < 1.0 ? static_cast<int>(std::lround(std::max(drive, 0.0) * kFullPosition))
                     : kFullPosition;
}

RGBPattern ChannelPatch(std::size_t channel, double drive) {
  return {channel == 0 ? drive : 0.0, channel == 1 ? drive : 0.0, channel == 2 ? drive : 0.0};
}

// Looks at the diagonal alone; the other elements have no say.
bool HasUnitDiagonal(const Matrix3x3<double>& matrix) {
  return std::ranges::all_of(std::array{matrix(0, 0), matrix(1, 1), matrix(2, 2)},
                             [](double value) { return std::abs(value - 1) < kIdentityTolerance; });
}

// Without negative elements, and with a largest row sum of 1: white then drives no channel over.
Matrix3x3<double> NormalizeForScaler(Matrix3x3<double> matrix, const Matrix3x1<double>& white) {
  // Clipping comes before the row sums, which would otherwise count elements that are about to
  // vanish. NaN survives std::max in this argument order and so reaches the caller's check instead
  // of turning into 0.
  for (double& value : matrix.values) value = std::max(value, 0.0);
  const Matrix3x1<double> output = MultiplyMatrix3x3Vector(matrix, white);
  clsEventLog::WriteLog("newOutput: ", output);
  const double largest = LargestOf(output);
  clsEventLog::WriteLog("newOutput Max: " + QString::number(largest));
  // With 1.1 as the largest row sum every element is divided by 1.1, which keeps the ratios
  // between the channels.
  for (double& value : matrix.values) value /= largest;
  return matrix;
}

}  // namespace

// Keeps the target by reference and the curves by pointer, so both must outlive this object.
RefinePostGamma::RefinePostGamma(CalibrationManager* p_calibration_manager,
                                 CalibrationCallbackFunctioner* p_callback,
                                 const CalibrationTarget& calibration_target,
                                 GammaDataStorage* p_gamma_data,
                                 const std::array<double, 3>& top_luminances,
                                 double black_luminance)
    : measurement_(p_calibration_manager, p_callback),
      calibration_target_(calibration_target),
      p_gamma_data_(p_gamma_data),
      top_luminances_(top_luminances),
      black_luminance_(black_luminance) {}

bool RefinePostGamma::CalculateRefineMatrix(const Matrix3x3<double>& move_matrix,
                                            const Matrix3x1<double>& rgb_gain,
                                            const Matrix3x3<double>& panel_matrix) {
  // In this case nothing is measured and the curves stay unchanged.
  if (HasUnitDiagonal(move_matrix)) {
    qDebug("matrix don't need to adujst. return");
    refine_matrix_ = Matrix3x3<double>::Identity();
    return true;
  }
  const Matrix3x3<double> inverse = InverseMatrix3x3(move_matrix);
  clsEventLog::WriteLog("m_Maxtrix inverse matrix", inverse);

  // Taking the XYZ error for an RGB error is only approximate, but it reduces the error.
  const Matrix3x1<double> delta =
      MultiplyMatrix3x3Vector(inverse, MeasureWhiteError(rgb_gain, panel_matrix));
  clsEventLog::WriteLog("deltaS: ", delta);
  const Matrix3x1<double> factors(delta[0] + 1.0, delta[1] + 1.0, delta[2] + 1.0);
  clsEventLog::WriteLog("deltaSadd1: ", factors);
  const auto scaling = Matrix3x3<double>::Diagonal(factors[0], factors[1], factors[2]);
  clsEventLog::WriteLog("S3x3: ", scaling);
  // Multiplying by the diagonal matrix from the right scales columns: a delta of 0.02 for red
  // multiplies the first column by 1.02.
  const Matrix3x3<double> corrected = MultiplyMatrix3x3(move_matrix, scaling);
  clsEventLog::WriteLog("newMatrix: ", corrected);

  refine_matrix_ = NormalizeForScaler(corrected, white_input_);
  clsEventLog::WriteLog("refine_scalar_matrix_normalize: ", refine_matrix_);
  return IsUsableMatrix(refine_matrix_);
}

int RefinePostGamma::FindGainPosition(PatternColorType color_type, CurveTable& curve, double gain) {
  // Needs Red, Green and Blue to be consecutive in PatternColorType, which gives 0, 1 and 2.
  const std::size_t channel =
      static_cast<int>(color_type) - static_cast<int>(PatternColorType::Red);
  const int method = calibration_target_.option_flag_;
  const double first_drive = SolveCurveInverse(curve, gain, method);
  // Written as a negation so that NaN takes this branch too. The full-drive reading adds no point
  // to the curve.
  if (!(first_drive < 1.0)) {
    measurement_.Measure(ChannelPatch(channel, 1.0));
    return ToPosition(first_drive);
  }
  double drive = first_drive;
  // Each pass measures at the current drive, adds the reading to the caller's curve and solves the
  // curve again, so the next drive rests on a point measured close by. The last solution is not
  // measured here.
  for (int pass = 0; pass < kRefinePasses; ++pass) {
    // The window can show only 8-bit levels, so the reading belongs to the level shown.
    CalibrationAlgorithm::InsertPostGamma(
        {.white_luminance = top_luminances_.at(channel),
         .black_luminance = black_luminance_,
         .target_curve = &curve,
         .signal_level = ShownLevel(drive) / kFullLevel,
         .measured_luminance = measurement_.Measure(ChannelPatch(channel, drive)).xyz.Y});
    drive = SolveCurveInverse(curve, gain, method);
    clsEventLog::WriteLog(QString("Gamma (color type: %1) modify old gain %2 ---> new gain %3")
                              .arg(static_cast<int>(color_type))
                              .arg(first_drive)
                              .arg(drive));
  }
  return ToPosition(drive);
}

Matrix3x1<double> RefinePostGamma::MeasureWhiteError(const Matrix3x1<double>& rgb_gain,
                                                     const Matrix3x3<double>& panel_matrix) {
  const Matrix3x1<double> gains = NormalizedGains(rgb_gain);
  clsEventLog::WriteLog("normalized coefficient Gain:", gains);
  const std::vector<int> positions{
      FindGainPosition(PatternColorType::Red, p_gamma_data_->red_curve, gains[0]),
      FindGainPosition(PatternColorType::Green, p_gamma_data_->green_curve, gains[1]),
      FindGainPosition(PatternColorType::Blue, p_gamma_data_->blue_curve, gains[2])};
  clsEventLog::WriteLog("position of moving gamma", positions);

  const RGBPattern patch(positions[0], positions[1], positions[2], kFullPosition);
  const TL::XYZ reading = measurement_.Measure(patch).xyz;
  clsEventLog::WriteLog("XYZ of White add RGB Gain:", reading);
  // A white no brighter than black is no reading of it, and the matrix must not follow it.
  if (!(reading.Y > black_luminance_)) {
    qWarning() << "The white at the gains reads" << reading.Y << "cd/m², no more than black";
    return {NAN, NAN, NAN};
  }
  const TL::XYZ white = AddUnshownLight(reading, patch, panel_matrix);
  clsEventLog::WriteLog("XYZ of White at the positions:", white);
  const TL::XYZ measured = RelativeXYZ(white, white.Y);
  const TL::XYZ& stored_white = calibration_target_.user_target_color_space_.white;
  const TL::XYZ wanted = RelativeXYZ(stored_white, stored_white.Y);
  clsEventLog::WriteLog(
      "target w (normalized_white) from calibration_target_.p_user_target_color_space_.white: ",
      wanted);
  // Both whites have Y = 1, so the Y error is 0 and only the colour is corrected. A wanted X of
  // 0.95 against a measured 0.94 gives 0.01.
  const Matrix3x1<double> error(wanted.X - measured.X, 0.0, wanted.Z - measured.Z);
  clsEventLog::WriteLog("deltaW: ", error);
  return error;
}

TL::XYZ RefinePostGamma::AddUnshownLight(const TL::XYZ& reading, const RGBPattern& patch,
                                         const Matrix3x3<double>& panel_matrix) const {
  const std::array curves{&p_gamma_data_->red_curve, &p_gamma_data_->green_curve,
                          &p_gamma_data_->blue_curve};
  const std::array drives{patch.r, patch.g, patch.b};
  Matrix3x1<double> shown;
  Matrix3x1<double> unshown;
  for (std::size_t channel = 0; channel < curves.size(); ++channel) {
    const CurveInterpolator response(*curves[channel], calibration_target_.option_flag_);
    // The window can show only 8-bit levels; the scaler will drive the position itself.
    shown[channel] = response.Evaluate(ShownLevel(drives[channel]) / kFullLevel);
    // Negative when the level shown gives more light than the drive would. A response of 0.462 at
    // the drive and 0.460 at the level shown leaves 0.002 to add.
    unshown[channel] = response.Evaluate(drives[channel]) - shown[channel];
  }
  // The panel matrix gives the light above black relative to white; the reading, less the black
  // under it, sets its scale.
  const double scale =
      (reading.Y - black_luminance_) / MultiplyMatrix3x3Vector(panel_matrix, shown)[1];
  // If the curves predict no light for the levels shown, the scale is infinite or NaN and the
  // reading stands unchanged. Otherwise a reading of 120.3, a black of 0.3 and a predicted 0.8
  // give a scale of 150.
  if (!std::isfinite(scale)) return reading;
  const Matrix3x1<double> added = MultiplyMatrix3x3Vector(panel_matrix, unshown);
  return {reading.X + scale * added[0], reading.Y + scale * added[1], reading.Z + scale * added[2]};
}
