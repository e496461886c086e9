/*
 * Measures white, black and then a patch set, compares each reading with the calibration target
 * and leaves the results in the shared measurement record. The three named verifications reach
 * Verify through VerifyAndMeasureGamut, either directly or from inside the uniformity walk, and a
 * failed step ends the chain. Verify stores the white and black luminance in members before
 * MeasurePatches runs, because CompareWithRetries reads them there for each comparison. The
 * control object is shared with the rest of the run: it carries the cancel, the gate that is
 * passed before each patch, and the status that explains unusable light.
 */
#include "Calibration/Verification/Verification.h"

#include <QDebug>
#include <cmath>
#include <utility>

#include "Calibration/Algorithm/CalibrationAlgorithm.h"
#include "Calibration/Record/TargetResult.h"
#include "Calibration/Step/Measurement.h"
#include "Calibration/Step/ProgressText.h"
#include "Calibration/Step/StepSupport.h"
#include "Calibration/Tool/EventLog.h"
#include "Calibration/Uniformity/UniformityWalk.h"

namespace {

// The comparison is strict, so a patch at exactly 5.0 is accepted. The retry message spells the
// number out as text and has to change with it.
constexpr double kRetryAboveDeltaE = 5.0;
// A patch that stays far off is measured up to 21 times, with up to 20 seconds of pauses in
// between.
constexpr int kMaxRetries = 20;
constexpr std::chrono::milliseconds kRetryPause{1000};
// The patches take the progress from here to 100.
constexpr std::size_t kPureStartProgress = 5;
constexpr std::size_t kCalibratedStartProgress = 71;

constexpr const char* kEndVerify = "======= [Verification] End Verify =======";
constexpr const char* kEndUniformity = "======= [Verification] End Uniformity Verify =======";

// Without a default case, a compiler that warns about unhandled enumerators points out an event
// added later. A measured position is passed over in silence.
void LogWalk(UniformityWalk::Event event, int order) {
  switch (event) {
    case UniformityWalk::Event::kDrawing:
      qDebug("[Verification] Uniformity count: %d. Draw uniformity postion.", order);
      break;
    case UniformityWalk::Event::kSteppingBack:
      qDebug() << "[Verification] User clicks Back @ uniformity count" << order;
      break;
    case UniformityWalk::Event::kCancelled:
      qDebug() << kEndUniformity << "Get cancel @" << order << "return false.";
      break;
    case UniformityWalk::Event::kClosing:
      qDebug("[Verification] Draw uniformity postion after loop.");
      break;
    case UniformityWalk::Event::kMeasured:
      break;
  }
}

}  // namespace

Verification::Verification(CalibrationManager* p_calibration_manager, CalibrationControl* p_control,
                           CalibrationCallbackFunctioner* p_callback,
                           CalibrationTarget* p_calibration_target,
                           RecordMeasurementData* p_measurement_data)
    : p_calibration_manager_(p_calibration_manager),
      p_control_(p_control),
      p_callback_(p_callback),
      p_calibration_target_(p_calibration_target),
      p_measurement_data_(p_measurement_data) {}

bool Verification::PureVerification(MeasureContext& white) {
  qDebug("======= [Verification] Start pure verification =======");
  is_pure_verification_ = true;
  // The patches come first, and their failure skips the uniformity walk. The argument is false
  // because the patch set has just been measured; with uniformity off the second call returns true
  // and the patches alone decide.
  const bool result = VerifyAndMeasureGamut(white) && UniformityVerify(false);
  qDebug() << "======= [Verification] End pure verification ======= result:" << result;
  return result;
}

bool Verification::HWCalibrationVerification(MeasureContext& white) {
  qDebug("======= [Verification] Start HW calibration verification =======");
  is_pure_verification_ = false;
  bool result = false;
  if (p_calibration_target_->GetUniformityMode() == CalibrationEnum::UniformityMode::Off) {
    result = VerifyAndMeasureGamut(white);
  } else {
    // The patch set is not skipped here: the walk measures it from its centre callback, so one
    // pass covers both.
    result = UniformityVerify(true);
    qDebug() << "[Verification] uniformity verify result:" << result;
  }
  qDebug() << "======= [Verification] End HW calibration verification ======= result:" << result;
  return result;
}

bool Verification::SWCalibrationVerification(MeasureContext& white) {
  qDebug("======= [Verification] Start SW calibration verification =======");
  is_pure_verification_ = false;
  const bool result = VerifyAndMeasureGamut(white);
  qDebug() << "======= [Verification] End SW calibration verification ======= result:" << result;
  return result;
}

bool Verification::Verify(MeasureContext& white) {
  qDebug("======= [Verification] Start Verify =======");
  QElapsedTimer timer;
  timer.start();
  // Cleared before the first check that can fail, so a failed run never leaves the results of an
  // earlier one behind. After a cancel halfway, the list holds the patches finished so far.
  p_measurement_data_->result.clear();
  if (!p_calibration_target_->p_verification_pattern_) {
    qWarning() << kEndVerify << "No patch set, return false";
    return false;
  }

  Measurement measurement(p_calibration_manager_, p_callback_);
  white = measurement.Measure(Measurement::White());
  const MeasureContext black = measurement.Measure(Measurement::Black());
  // Every patch is judged relative to these two.
  if (!p_control_->IsCancelled() && !(IsLit(white.xyz) && IsFinite(black.xyz))) {
    qWarning() << kEndVerify << "No usable white and black, return false";
    p_control_->calibration_status_ = CalibrationStatus::kNoUsableLight;
    return false;
  }
  white_luminance_ = white.xyz.Y;
  black_luminance_ = black.xyz.Y;

  p_control_->OpenGate();
  int retry_count = 0;
  if (!MeasurePatches(black, retry_count)) {
    if (p_control_->IsCancelled()) qDebug() << kEndVerify << "Get cancel, return false";
    return false;
  }
  // The reading is dropped, so black_luminance_ keeps the value against which the patches were
  // compared.
  measurement.Measure(Measurement::Black());
  clsEventLog::WriteLog(
      QString("total retry times:%1 elapsed:%2\n").arg(retry_count).arg(ElapsedText(timer)),
      white_luminance_, p_measurement_data_->result);
  // Reached only on success: after a cancel or failure the target and the record keep their
  // earlier luminances.
  p_calibration_target_->measured_white_luminance_ = white_luminance_;
  p_measurement_data_->black_luminance = black_luminance_;
  qDebug() << kEndVerify << "return true";
  return true;
}

bool Verification::UniformityVerify(bool verify_patches) {
  qDebug("======= [Verification] Start Uniformity Verify =======");
  if (p_calibration_target_->GetUniformityMode() == CalibrationEnum::UniformityMode::Off) {
    qDebug() << kEndUniformity << "UniformityMode::Off, return true.";
    return true;
  }
  // The exchange clears verify_patches on the first call. That call measures the patches if they
  // were asked for; should the walk come to the centre again, the flag is false and the callback
  // returns true at once. The flag is captured by reference, so the callback must not outlive this
  // function.
  const auto verify_once = [this, &verify_patches] {
    MeasureContext white;
    if (!std::exchange(verify_patches, false) || VerifyAndMeasureGamut(white)) return true;
    qDebug() << kEndUniformity << "Verify failed, return false.";
    return false;
  };
  const UniformityWalk walk{.p_calibration_manager = p_calibration_manager_,
                            .p_control = p_control_,
                            .p_callback = p_callback_,
                            .p_result = &p_measurement_data_->uniformity_result,
                            .send = p_callback_->send_verify_uniformity_data,
                            .log = LogWalk,
                            .at_centre = verify_once};
  if (!walk.Run(*p_calibration_target_)) return false;
  qDebug() << kEndUniformity << "Return true.";
  return true;
}

bool Verification::VerifyAndMeasureGamut(MeasureContext& white) {
  if (!Verify(white)) return false;
  // The gamut is derived from the list that Verify has just filled, so a failed Verify must return
  // first and leave the target's colour space as it was.
  p_calibration_target_->actual_target_color_space_ =
      CalibrationAlgorithm::GetMeasuredGamut(p_measurement_data_->result);
  return true;
}

// Needs a patch set, which Verify has checked, and appends one result for each patch that could be
// compared. It stops at the first that could not.
bool Verification::MeasurePatches(const MeasureContext& black, int& retry_count) {
  const std::vector<RGBPattern> patches = p_calibration_target_->p_verification_pattern_->patterns;
  qInfo() << "[Verification] pattern_rgb_vector.size() =" << patches.size();
  const std::size_t start = is_pure_verification_ ? kPureStartProgress : kCalibratedStartProgress;
  Measurement measurement(p_calibration_manager_, p_callback_);
  for (std::size_t i = 0; i < patches.size(); ++i) {
    qInfo("[Verification] #%zu pattern:", i);
    if (!p_control_->PassGate()) return false;
    // Multiplying before dividing keeps the integer steps even and ends at exactly 100. With start
    // 71 and four patches the values are 78, 85, 92 and 100; with start 5 the first is 28.
    const int progress = static_cast<int>((100 - start) * (i + 1) / patches.size() + start);
    // A black patch reuses the reading taken at the start. It is measured afresh only if its
    // difference calls for a retry.
    const MeasureContext reading =
        patches[i].HasComponents(0, 0, 0)
            ? black
            : measurement.Measure(patches[i], ProgressText::kVerifyPatterns, progress);
    const ResultData result = CompareWithRetries(reading, retry_count);
    // Tested before the result is judged, so a reading spoilt by a cancel is neither stored nor
    // blamed on the light.
    if (p_control_->IsCancelled()) return false;
    if (!std::isfinite(result.delta_e_2000)) {
      qWarning("[Verification] The patch cannot be compared with its target");
      // The status names the light only when the reading itself is unusable. With a finite reading
      // the cause lies elsewhere in the comparison, and the status stays untouched.
      if (!IsFinite(result.measure_context.xyz)) {
        p_control_->calibration_status_ = CalibrationStatus::kNoUsableLight;
      }
      return false;
    }
    p_measurement_data_->result.push_back(result);
  }
  return true;
}

ResultData Verification::CompareWithRetries(const MeasureContext& reading, int& retry_count) {
  const auto compare = [this](const MeasureContext& context) {
    return CalculateTargetResultData(true, *p_calibration_target_, context, white_luminance_,
                                     black_luminance_);
  };
  ResultData result = compare(reading);
  // The last result counts, not the best: differences of 7.2, 6.1 and 4.8 give two retries and
  // return 4.8. A NaN difference fails the comparison and leaves the loop at once, for the caller
  // to reject.
  for (int retry = 0; retry < kMaxRetries && result.delta_e_2000 > kRetryAboveDeltaE; ++retry) {
    if (p_control_->IsCancelled()) break;
    qWarning() << "[Verification] Retry #" << retry << ", since result data DeltaE2000"
               << result.delta_e_2000 << "> 5";
    WaitFor(kRetryPause);
    result = compare(Measurement(p_calibration_manager_, p_callback_).Measure(reading.pattern_rgb));
    // Runs on across all patches of one Verify, which logs the total.
    ++retry_count;
  }
  return result;
}
