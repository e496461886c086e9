// The panel's five readings and the actual target.
#include "Calibration/Flow/RGBWKMeasurement.h"

#include <QDebug>
#include <cmath>
#include <utility>

#include "Calibration/Color/CommonGamut.h"
#include "Calibration/Color/RGBToXYZMatrix.h"
#include "Calibration/Step/ProgressText.h"
#include "Calibration/Step/StepSupport.h"
#include "Calibration/Tool/EventLog.h"

namespace {

// A white of 29.9 ends the measurement; 30.0 is still accepted.
constexpr double kMinimumWhiteLuminance = 30.0;
constexpr double kMinimumAreaRatio = 0.3;
constexpr const char* kEndOfMeasure = "======= Calibration Measure RGBWK Pattern end =======";

// By the usual formulas, the way to Yxy and back divides by X + Y + Z and by y, so a reading
// without a usable chromaticity shows up as a value that is not finite.
bool HasChromaticity(const TL::XYZ& color) { return IsFinite(YxyToXYZ(XYZToYxy(color))); }

void LogColorSpace(const QString& name, const Gamut& space,
                   const char* white_suffix = " (white):") {
  clsEventLog::WriteLog(name + " (red):", space.red);
  clsEventLog::WriteLog(name + " (green):", space.green);
  clsEventLog::WriteLog(name + " (blue):", space.blue);
  clsEventLog::WriteLog(name + white_suffix, space.white);
}

}  // namespace

RGBWKMeasurement::RGBWKMeasurement(CalibrationManager* p_calibration_manager,
                                   CalibrationControl* p_control,
                                   CalibrationCallbackFunctioner* p_callback,
                                   CalibrationTarget& calibration_target,
                                   const CalibrationPatternData* p_pattern_data, bool is_hardware,
                                   std::shared_ptr<MonitorManager> p_monitor_manager)
    : measurement_(p_calibration_manager, p_callback),
      p_control_(p_control),
      calibration_target_(calibration_target),
      p_pattern_data_(p_pattern_data),
      p_monitor_manager_(std::move(p_monitor_manager)),
      is_hardware_(is_hardware) {}

// Readings are stored by position, so the patch order has to match the roles in measure_data_.
// White must be the first patch, because its luminance is checked after every reading, from the
// first one on.
bool RGBWKMeasurement::Measure() {
  qDebug("======= Calibration Measure RGBWK Pattern start =======");
  const std::vector<RGBPattern>& patches = p_pattern_data_->pattern_rgbwk_vector;
  qInfo() << "[RGBGammaMeasurement] pattern_rgbwk_vector.size() =" << patches.size();
  for (int i = 0; i < std::ssize(measure_data_.contexts); ++i) {
    // The at() throws if the patch set holds fewer patches than there are contexts. The progress
    // runs from 11 to 15 for the five readings.
    measure_data_.contexts[i] =
        measurement_.Measure(patches.at(i), ProgressText::kMeasurePanel, 11 + i);
    if (p_control_->IsCancelled()) {
      qWarning() << kEndOfMeasure << "Get Cancel, return false.";
      return false;
    }
    // The finite check is needed as well as the limit: a comparison with NaN is false, so a NaN
    // luminance would pass the second test.
    if (!IsFinite(measure_data_.p_white->xyz) || WhiteLuminance() < kMinimumWhiteLuminance) {
      p_control_->calibration_status_ = CalibrationStatus::kNoUsableLight;
      qWarning() << kEndOfMeasure << i << "Luminance" << WhiteLuminance()
                 << "< 30 too low, return false.";
      return false;
    }
  }
  qDebug() << kEndOfMeasure;
  return true;
}

// Needs a successful Measure first. The target matrix is set only on the way to true, so
// CalculateMatrix must not be used after a false.
bool RGBWKMeasurement::ComputeActualTarget() {
  CalibrationTarget& target = calibration_target_;
  const auto relative = [this](const MeasureContext* p_reading) {
    return RelativeXYZ(p_reading->xyz, WhiteLuminance());
  };
  // The name refers to the stored panel_color_space_ itself. It has to be assigned before
  // ChooseActualTarget, which takes the panel's white from there.
  const Gamut& panel = target.panel_color_space_ =
      Gamut(relative(measure_data_.p_red), relative(measure_data_.p_green),
            relative(measure_data_.p_blue), relative(measure_data_.p_white),
            target.user_target_color_space_.gamma);

  // Stays 0 when a primary has no chromaticity, so that case ends in the same kGamutTooSmall
  // failure as a panel that covers too little.
  double area_ratio = 0.0;
  if (HasChromaticity(panel.red) && HasChromaticity(panel.green) && HasChromaticity(panel.blue)) {
    ChooseActualTarget();
    // A native target is made of the panel's own primaries, so there is no common gamut to work
    // out, and is_overlap_ keeps the value it had.
    if (target.GetGamutType() != CalibrationTarget::kNative) {
      target.is_overlap_ = CalculateCommonGamut(target.actual_target_color_space_,
                                                target.user_target_color_space_, panel);
    }
    // Must follow ChooseActualTarget, which may have replaced the user's target.
    area_ratio = CalculateGamutAreaRatio(target.user_target_color_space_, panel);
  }
  // NaN compares false with any limit, so it needs a test of its own to be refused.
  if (!std::isfinite(area_ratio) || area_ratio < kMinimumAreaRatio) {
    p_control_->calibration_status_ = CalibrationStatus::kGamutTooSmall;
    return false;
  }

  // A copy, so that only the matrix sees the rescaled white and the stored actual target keeps its
  // own.
  Gamut normalized = target.actual_target_color_space_;
  normalized.white = RelativeXYZ(normalized.white, normalized.white.Y);
  target_gamut_matrix_ = VectorToMatrix3x3(GetGamutRGBToXYZMatrix(normalized, 0));
  clsEventLog::WriteLog("Target gamut transform matrix:", target_gamut_matrix_);
  LogColorSpace("Panel Default Data", panel, ": (white):");
  LogColorSpace("Target Data", target.user_target_color_space_);
  LogColorSpace("Actual Target Data", target.actual_target_color_space_);
  return true;
}

CalculateMatrixMoveToTargetResult RGBWKMeasurement::CalculateMatrix() const {
  return CalibrationAlgorithm::CalculateMatrixMoveToTarget(measure_data_, target_gamut_matrix_);
}

// Three cases. A native gamut takes the measured primaries; a native white point alone takes the
// special primaries together with the panel's white; otherwise the user's target stays as it is.
// The first two overwrite the user's target itself, so later steps and logs see the replaced
// values, while its gamma is kept.
void RGBWKMeasurement::ChooseActualTarget() {
  CalibrationTarget& target = calibration_target_;
  Gamut& user = target.user_target_color_space_;
  const bool is_native_white = target.GetWhitePointType() == CalibrationTarget::kNative;
  const TL::XYZ white = is_native_white ? target.panel_color_space_.white : user.white;
  if (target.GetGamutType() == CalibrationTarget::kNative) {
    user = Gamut(measure_data_.p_red->xyz, measure_data_.p_green->xyz, measure_data_.p_blue->xyz,
                 white, user.gamma);
  } else if (is_native_white) {
    const CustomChromaticity primaries = target.GetSpecialColorSpaceForNativeWhitePoint();
    user = Gamut(primaries.red, primaries.green, primaries.blue, white, user.gamma);
  }
  // Only a starting value: for a gamut that is not native, ComputeActualTarget hands it on to
  // CalculateCommonGamut.
  target.actual_target_color_space_ = user;
}
