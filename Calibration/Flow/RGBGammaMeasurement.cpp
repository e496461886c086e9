/*
 * Shows the gamma patches one after another, sorts the readings into a grey, a red, a green and a
 * blue ramp, and checks that each can serve as a curve. Mixed patches are measured but not
 * recorded. The panel readings are shared by pointer and may be rewritten, so they must be
 * complete before Measure starts. The last reading of each colour is the one compared with black,
 * so a ramp has to end on a bright patch. Points are only ever appended, so an object serves for
 * one Measure.
 */
#include "Calibration/Flow/RGBGammaMeasurement.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

#include "Calibration/Step/ProgressText.h"
#include "Calibration/Step/StepSupport.h"
#include "Calibration/Tool/EventLog.h"

namespace {

// Red gives 1 and the next two enum values 2 and 3, so green and blue must directly follow red in
// the enum. Everything below red is clamped to 0, the grey ramp. A value further on gives 4 or
// more, which ramps_.at answers with an exception.
std::size_t RampIndex(PatternColorType color_type) {
  return std::max(0, static_cast<int>(color_type) - static_cast<int>(PatternColorType::Red) + 1);
}

// Of a patch that is not mixed.
double Drive(const RGBPattern& patch) { return std::max({patch.r, patch.g, patch.b}); }

}  // namespace

RGBGammaMeasurement::RGBGammaMeasurement(CalibrationManager* p_calibration_manager,
                                         CalibrationControl* p_control,
                                         CalibrationCallbackFunctioner* p_callback,
                                         const CalibrationPatternData* p_pattern_data,
                                         double target_luminance,
                                         const RGBWKMeasureData* p_rgbwk_data)
    : measurement_(p_calibration_manager, p_callback),
      p_control_(p_control),
      p_pattern_data_(p_pattern_data),
      p_rgbwk_data_(p_rgbwk_data),
      target_luminance_(target_luminance) {}

bool RGBGammaMeasurement::Measure() {
  const std::vector<RGBPattern>& patches = p_pattern_data_->pattern_rgb_vector;
  qInfo() << "[RGBGammaMeasurement] pattern_rgb_vector.size() =" << patches.size();
  for (std::size_t i = 0; i < patches.size(); ++i) {
    qInfo("[RGBGammaMeasurement] #%zu pattern:", i);
    if (!p_control_->PassGate()) return false;
    // Spreads the patches over 23 to 55. Multiplying before the integer division keeps the steps:
    // of 64 patches the first gives 32 / 64 = 0, so 23, and the last 32, so 55.
    const int progress = static_cast<int>((i + 1) * 32 / patches.size()) + 23;
    const MeasureContext reading =
        measurement_.Measure(patches[i], ProgressText::kMeasureGamma, progress);
    // Checked again after the reading, so that one taken while the run was being cancelled does
    // not enter a ramp.
    if (p_control_->IsCancelled()) return false;
    if (patches[i].color_type != PatternColorType::Mixed) Record(reading);
  }
  if (!std::ranges::all_of(ramps_, [this](const auto& ramp) { return IsUsable(ramp); })) {
    qWarning("[RGBGammaMeasurement] A ramp does not rise above black, return false.");
    p_control_->calibration_status_ = CalibrationStatus::kNoUsableLight;
    return false;
  }
  return true;
}

const GammaRampRecord& RGBGammaMeasurement::Ramp(PatternColorType color_type) const {
  return ramps_.at(RampIndex(color_type));
}

void RGBGammaMeasurement::Record(const MeasureContext& reading) {
  const std::size_t index = RampIndex(reading.pattern_rgb.color_type);
  // The order must match RampIndex, with white in the place of grey. The reference binds to the
  // reading behind the pointer, not to the temporary array, so it stays valid after this
  // statement.
  MeasureContext& panel_slot = *std::array{p_rgbwk_data_->p_white, p_rgbwk_data_->p_red,
                                           p_rgbwk_data_->p_green, p_rgbwk_data_->p_blue}
                                    .at(index);
  GammaRampRecord& ramp = ramps_.at(index);
  ramp.pattern_rgb = reading.pattern_rgb;
  ramp.target_luminance = target_luminance_;
  ramp.level = Drive(reading.pattern_rgb);
  ramp.measure_context = reading;
  if (ramp.level == 1.0 && target_luminance_ == 0.0) {
    clsEventLog::WriteLog("original color", panel_slot.xyz);
    ramp.measure_context = panel_slot;
  } else if (ramp.level == 1.0) {
    panel_slot = reading;
  }
  // Truncated, as the patch window truncates the colour that it shows.
  ramp.points.push_back({static_cast<int>(ramp.level * 255.0), ramp.measure_context.xyz.Y});
}

// A ramp without points passes, since a patch set need not cover every colour. With a black of
// 0.2, a last reading of 0.2 fails and 0.3 passes; the points between are only checked for being
// finite.
bool RGBGammaMeasurement::IsUsable(const GammaRampRecord& ramp) const {
  const double black = p_rgbwk_data_->p_black->xyz.Y;
  const auto is_finite = [](const GammaLevelPoint& point) {
    return std::isfinite(point.luminance);
  };
  return ramp.points.empty() || (std::isfinite(black) && ramp.measure_context.xyz.Y > black &&
                                 std::ranges::all_of(ramp.points, is_finite));
}
