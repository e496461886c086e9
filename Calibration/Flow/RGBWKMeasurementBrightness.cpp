// The searches for the monitor brightness that gives the target luminance.
#include <QDebug>
#include <algorithm>
#include <cmath>
#include <utility>

#include "Calibration/Flow/Gains.h"
#include "Calibration/Flow/RGBWKMeasurement.h"
#include "Calibration/Step/MonitorAccess.h"
#include "Calibration/Step/ProgressText.h"
#include "Calibration/Step/StepSupport.h"
#include "Calibration/Tool/EventLog.h"
#include "Calibration/Tool/TlFunctionHelper.h"

namespace {

constexpr int kMaxBrightness = 100;
// Bounds a search whose readings never settle; using up the passes is no failure.
constexpr int kMaxPasses = 30;
constexpr std::chrono::milliseconds kPassPause{100};
constexpr std::chrono::milliseconds kSettleTime{100};
// In cd/m²: the estimate is content with an error below this.
constexpr double kMinDeltaLuminance = 5.0;
// Within this share of the target the fine tuning gives up at the first pass that is no better.
constexpr double kCloseEnoughShare = 1.0 / 75.0;

int ClampBrightness(int value) { return std::clamp(value, 0, kMaxBrightness); }

// A tiny gradient gives numbers beyond any int; whatever is beyond the range acts alike.
int ToBrightnessUnits(double value) {
  // Converting a double outside the range of int is undefined behaviour, so the value is limited
  // first. NaN would pass through std::clamp and is therefore turned into 0.
  constexpr double kLimit = 1e6;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

void LogGreen(const QString& text) { qInfo().noquote() << "\033[32m" + text + "\033[m"; }

bool EstimateFailed() {
  qWarning("Faled to estimate target brightness! Return false");
  return false;
}

}  // namespace

// The state that the passes of one search hand to each other. The estimate moves by steps taken
// from the gradient; the fine tuning leaves the gradient at 0 and moves by single units.
struct RGBWKMeasurement::Search {
  // Moves the brightness against the error. False, without a move, when it has been raised from
  // this value before: the search is then going back and forth.
  bool Move(int units) {
    if (delta > 0.0) brightness -= units;
    if (delta < 0.0) {
      // Raising from 50 to 51, dropping back to 50 and then wanting to raise again finds 50 in
      // last_raised and ends the search. Lowering is not recorded, and a delta of exactly 0 moves
      // nothing and returns true.
      if (std::exchange(last_raised, brightness) == brightness) return false;
      brightness += units;
    }
    return true;
  }

  double goal = 0.0;      // cd/m²
  double gradient = 0.0;  // cd/m² for each unit of brightness.
  int brightness = 0;     // For the next pass.
  int found = 0;          // The result so far.
  double delta = 0.0;     // Measured minus goal.
  double last_error = 0.0;
  int last_raised = 0;
  int pass_count = 0;
};

bool RGBWKMeasurement::TuneBrightness_HW(CalculateMatrixMoveToTargetResult& result) {
  // With uniformity correction its gains reach the luminance.
  if (calibration_target_.GetTargetLuminance() == 0.0 ||
      calibration_target_.GetUniformityMode() != CalibrationEnum::UniformityMode::Off) {
    return true;
  }
  qInfo() << "Target luminance:" << calibration_target_.GetTargetLuminance()
          << ". CalibrationEnum::UniformityMode::Off is applied";
  if (!EstimateTargetBrightness(result.rgb_gain)) return EstimateFailed();

  // The gains used so far may come from readings at another brightness, so all five patches are
  // read again. A braced list is evaluated from left to right, which makes white the first reading
  // and blue the last.
  measure_data_.contexts = {measurement_.Measure({1, 1, 1}, ProgressText::kMeasureWhite, 21),
                            measurement_.Measure({0, 0, 0}, ProgressText::kMeasureBlack, 21),
                            measurement_.Measure({1, 0, 0}, ProgressText::kMeasureRed, 22),
                            measurement_.Measure({0, 1, 0}, ProgressText::kMeasureGreen, 22),
                            measurement_.Measure({0, 0, 1}, ProgressText::kMeasureBlue, 22)};
  result = CalculateMatrix();
  return true;
}

// Works in two rounds: the first brightness is found with the gains passed in, then the panel is
// measured there and the new gains set a new goal for a second estimate. The matrix in result
// stays that of the measurement between the rounds. White and black are read once more at the end
// so that WhiteLuminance() and BlackLuminance() describe the final brightness.
bool RGBWKMeasurement::TuneBrightness_SW(CalculateMatrixMoveToTargetResult& result) {
  if (calibration_target_.GetTargetLuminance() == 0.0) return true;
  if (!EstimateTargetBrightness(result.rgb_gain)) return EstimateFailed();
  if (!Measure()) {
    qWarning("Faled to measure! Return false");
    return false;
  }
  result = CalculateMatrix();
  // This round starts from the error that the first one left. If that rounds to no more than 1
  // cd/m², the predicted brightness is set without a search.
  if (!EstimateTargetBrightness(result.rgb_gain)) return EstimateFailed();
  *measure_data_.p_white = measurement_.Measure(Measurement::White());
  *measure_data_.p_black = measurement_.Measure(Measurement::Black());
  return true;
}

// Reads white at both ends of the scale, takes the luminance as linear between them to predict a
// brightness, and lets ConcludeEstimate correct the prediction by measuring where needed.
bool RGBWKMeasurement::EstimateTargetBrightness(const Matrix3x1<double>& rgb_gain) {
  LogGreen("======= Do Estimate target brightness =======");
  const double luminance = std::trunc(calibration_target_.GetTargetLuminance());
  qInfo() << "  >>>>>>> target luminance:" << luminance
          << "min delta luminance:" << kMinDeltaLuminance;
  const double min_lv = MeasureWhiteAt(0, ProgressText::kBrightnessMinimum, 16);
  // Comes second so that the monitor is left at its maximum, which is what the early return for a
  // missing effect reports.
  const double max_lv = MeasureWhiteAt(kMaxBrightness, ProgressText::kBrightnessMaximum, 17);
  if (IsSearchCancelled()) return false;
  qInfo() << "  >>>>>>> min_lv:" << min_lv << "max_lv:" << max_lv;

  // The correction will dim white by the largest gain, so full drive must be that much brighter.
  Search search{.goal = luminance * LargestOf(rgb_gain),
                .gradient = (max_lv - min_lv) / kMaxBrightness,
                .delta = delta_luminance_};
  qInfo() << "  >>>>>>> luminance gradient: " << search.gradient;
  // With 50 cd/m² at 0 and 350 at 100 the gradient is 3. A target of 120 and a largest gain of
  // 1.25 make the goal 150, and (150 - 50) / 3 predicts a brightness of 33. Equal readings at both
  // ends make the gradient 0 and the quotient infinite or NaN.
  double prediction = std::round((search.goal - min_lv) / search.gradient);
  if (!std::isfinite(prediction)) {
    qWarning("The brightness has no measurable effect; it stays at its maximum");
    last_found_brightness_ = kMaxBrightness;
    return true;
  }
  if (prediction >= max_lv) {
    qWarning(
        "Calculated target brightness is smaller than or equal to max_lv, use max_lv to be target "
        "brightness");
    prediction = max_lv;
  }
  search.brightness = ToBrightnessUnits(prediction);
  qInfo() << "  Calculated target brightness: " << search.brightness
          << ". Max RGB gain value: " << LargestOf(rgb_gain);
  return ConcludeEstimate(search, luminance);
}

bool RGBWKMeasurement::ConcludeEstimate(Search& search, double luminance) {
  const double rounded = TlFunctionHelper::rounding(search.delta, 0);
  qInfo() << "  Initial delta luminance: " << search.delta;
  qInfo("=======> Enter while");
  qInfo() << "  target_luminance: " << luminance
          << " <--> target_brightness: " << search.brightness;
  qInfo() << "  TlFunctionHelper::rounding(delta_luminance): " << rounded
          << ", abs(TlFunctionHelper::rounding(delta_luminance)): " << std::abs(rounded)
          << ", const delta luminance max: " << max_delta_luminance_;
  // search.delta still holds the error of an earlier search, or the initial 2.0, which is above
  // the limit and so makes a first estimate measure.
  if (luminance != 0.0 && std::abs(rounded) > max_delta_luminance_) {
    if (!RunSearch(search, &RGBWKMeasurement::EstimatePass)) return false;
  } else {
    search.found = ClampBrightness(search.brightness);
    SetMonitorBrightness(search.found);
  }
  KeepResult(search, "last_found_brightness");
  return true;
}

bool RGBWKMeasurement::EstimatePass(Search& search) {
  // found is set before the reading, so whichever way the search ends it names the brightness last
  // sent to the monitor.
  const int brightness = search.found = search.brightness = ClampBrightness(search.brightness);
  qInfo("\n  #%d: Set monitor brightness to: %d", search.pass_count, brightness);
  const double measured = MeasureWhiteAt(brightness, ProgressText::kBrightnessTarget, 17);
  if (p_control_->IsCancelled()) return false;

  search.delta = measured - search.goal;
  const double error = std::abs(search.delta);
  qInfo() << "  Calculated delta luminance:" << search.delta
          << ", min delta luminance:" << kMinDeltaLuminance;
  clsEventLog::WriteLog(QString("Adjust: brightness: %1, measured Y: %2, Gained target luminance: "
                                "%3, Delta luminance: %4")
                            .arg(brightness)
                            .arg(measured)
                            .arg(search.goal)
                            .arg(search.delta));
  if (TlFunctionHelper::rounding(error, 0) < kMinDeltaLuminance) {
    qInfo() << "  min delta luminance" << kMinDeltaLuminance << "> delta luminance" << search.delta
            << ", set monitor brightness to last found brightness value" << brightness
            << "and break the while-loop";
    SetMonitorBrightness(brightness);
    return false;
  }
  // At either end of the scale the search stops whatever the sign of the error. The remaining
  // error stays in delta, and the caller still gets true.
  if (brightness == kMaxBrightness || brightness == 0) {
    qInfo() << "Already to the limit of brightness:" << brightness << ", break";
    return false;
  }
  // Half steps once the error shrinks, so that the search does not overshoot.
  const int step = ToBrightnessUnits(std::abs(search.delta / search.gradient));
  // last_error starts at 0, so the first pass takes the full step. With a gradient of 3, an error
  // of 18 moves the brightness by 6; if the next error is 12, the step of 4 is halved to 2. An
  // error that has grown gets the full step again.
  const int divisor = std::exchange(search.last_error, error) >= error ? 2 : 1;
  const int adjustment = error <= kMinDeltaLuminance ? 1 : step / divisor;
  qDebug() << "******* delta brightness:" << step << ", adjust brightness:" << adjustment;
  if (!search.Move(adjustment)) {
    qDebug("  Already reach to target brightness %d, break while loop", brightness);
    return false;
  }
  qInfo() << "  Adjust target brightness to" << search.brightness;
  return true;
}

// The first reading is taken without setting the brightness, so the monitor must already have
// current_brightness_value. When that reading is within 1 cd/m² of the target, or the target is 0,
// no pass is made and the value is kept.
bool RGBWKMeasurement::FineTuneLastBrightness(int current_brightness_value) {
  LogGreen("======= Do Fine tune last brightness =======");
  qInfo() << "  current brightness value : " << current_brightness_value;
  const TL::XYZ white = measurement_.Measure(Measurement::White()).xyz;
  if (IsSearchCancelled()) return false;

  const double goal = calibration_target_.GetTargetLuminance();
  Search search{.goal = goal,
                .brightness = current_brightness_value,
                .found = current_brightness_value,
                .delta = white.Y - goal,
                .last_error = std::abs(white.Y - goal)};
  clsEventLog::WriteLog(
      QString("Measure W255, X Y Z = %1 %2 %3").arg(white.X).arg(white.Y).arg(white.Z));
  clsEventLog::WriteLog(
      QString("Measured Y: %1, Target: %2, Delta Y: %3").arg(white.Y).arg(goal).arg(search.delta));
  qInfo("=======> Enter while");
  qInfo() << "  target luminance: " << goal
          << ", const max delta luminance: " << max_delta_luminance_
          << ", delta luminance: " << search.delta
          << ", min delta luminance: " << search.last_error;
  if (goal != 0.0 && search.last_error > max_delta_luminance_ &&
      !RunSearch(search, &RGBWKMeasurement::FineTunePass)) {
    return false;
  }
  KeepResult(search, "Set estimated luminance by current_brightness_value");
  return true;
}

bool RGBWKMeasurement::FineTunePass(Search& search) {
  qInfo("\n  #%d: Set brightness to start find luminance position: %d", search.pass_count,
        search.brightness);
  SetMonitorBrightness(search.brightness);
  const double measured = measurement_.Measure(Measurement::White()).xyz.Y;
  if (p_control_->IsCancelled()) return false;

  search.delta = measured - search.goal;
  const double error = std::abs(search.delta);
  clsEventLog::WriteLog(
      QString("Adjust: brightness: %1, measured Y: %2, Target luminance: %3, Delta Y: %4")
          .arg(search.brightness)
          .arg(measured)
          .arg(search.goal)
          .arg(search.delta));
  // For a goal of 120 the share is 1.6 cd/m². Once the previous error was within it, a reading
  // that is no better sends the monitor back to found, which still names the earlier brightness.
  // Further out the search goes on even through a worse reading.
  if (error >= search.last_error && search.last_error <= search.goal * kCloseEnoughShare) {
    qInfo() << "  Set monitor brightness to" << ClampBrightness(search.found) << ", break";
    SetMonitorBrightness(ClampBrightness(search.found));
    return false;
  }
  // Recorded before the move, so that leaving the range or running back and forth ends with a
  // brightness that was measured.
  search.found = search.brightness;
  search.last_error = error;
  if (!search.Move(1)) {
    qDebug() << "Brightness value jumping between" << search.last_raised << "and"
             << search.brightness << ", break";
    return false;
  }
  if (search.brightness != ClampBrightness(search.brightness)) {
    qWarning() << "Start find luminance position" << search.brightness << "> 100 or < 0, break";
    return false;
  }
  return error > max_delta_luminance_;
}

bool RGBWKMeasurement::RunSearch(Search& search, bool (RGBWKMeasurement::*pass)(Search&)) {
  while ((this->*pass)(search)) {
    if (++search.pass_count == kMaxPasses) {
      qWarning() << "Exceed retry count threshold" << search.pass_count << ", break.";
      break;
    }
    WaitFor(kPassPause);
  }
  // A pass returns false for a cancel as well as for a finished search, so the cancel is asked for
  // again here to tell them apart.
  return !IsSearchCancelled();
}

// Not reached after a cancel, so last_found_brightness_ and delta_luminance_ then keep their
// earlier values.
void RGBWKMeasurement::KeepResult(const Search& search, const QString& log_caption) {
  qInfo("<======= exit while");
  last_found_brightness_ = ClampBrightness(search.found);
  delta_luminance_ = search.delta;
  LogGreen(
      log_caption +
      QString(" = %1 , delta_luminance = %2").arg(last_found_brightness_).arg(delta_luminance_));
}

void RGBWKMeasurement::SetMonitorBrightness(int value) {
  const int brightness = ClampBrightness(value);
  if (brightness != value)
    qDebug() << "Brightness value is clampped from" << value << "to" << brightness;
  // Generic, so that it takes both the hub and the functioner; a null pointer counts as a refused
  // write.
  const auto write = [brightness](const auto& p_road) {
    return p_road && p_road->SetBrightness(brightness);
  };
  // A refusal is logged but not returned. accepted_brightness_ then keeps the last value that was
  // taken, while the search goes on by what it measures.
  if (is_hardware_ ? write(HubOf(p_monitor_manager_)) : write(FunctionerOf(p_monitor_manager_))) {
    accepted_brightness_ = brightness;
  } else {
    qWarning() << "Failed to set brightness value" << value << "via"
               << (is_hardware_ ? "Cal functioner" : "functioner");
  }
  WaitFor(kSettleTime);
}

double RGBWKMeasurement::MeasureWhiteAt(int brightness, const char* message, int progress_value) {
  SetMonitorBrightness(brightness);
  return measurement_.Measure(Measurement::White(), message, progress_value).xyz.Y;
}

bool RGBWKMeasurement::IsSearchCancelled() const {
  if (!p_control_->IsCancelled()) return false;
  qWarning("Cancel, return false");
  return true;
}
