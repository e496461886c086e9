// The worker's frame, the steps that its runs share, and the verification run.
#include "Calibration/Flow/CalibrationThread.h"

#include <QDebug>
#include <utility>

#include "Calibration/Flow/CalibrationManager.h"
#include "Calibration/Flow/Gains.h"
#include "Calibration/Flow/RGBGammaMeasurement.h"
#include "Calibration/Record/TargetResult.h"
#include "Calibration/Step/MonitorAccess.h"
#include "Calibration/Step/ProgressText.h"
#include "Calibration/Step/StepSupport.h"
#include "Calibration/Tool/EventLog.h"
#include "Calibration/Verification/Verification.h"

namespace {

// The monitor's own code for an on-screen display that the user may operate.
constexpr int kOsdStatusReleased = 2;

// The levels and black, but no more than eight bits can tell apart.
int CurvePointCount(int level_count) { return level_count == 256 ? 255 : level_count + 1; }

}  // namespace

// Ties each callback to a signal of the manager. The manager itself is passed with every call, so
// none is needed at construction.
CalibrationThread::CalibrationThread()
    : callback_{.set_progress = &CalibrationManager::SignalSetProgress,
                .measure_pattern = &CalibrationManager::SignalMeasurePattern,
                .measure_uniformity_pattern = &CalibrationManager::SignalMeasureUniformityPattern,
                .draw_measure_position = &CalibrationManager::SignalDrawMeasurePosition,
                .show_previous_button = &CalibrationManager::SignalShowPreviousButton,
                .send_uniformity_data = &CalibrationManager::SignalSendUniformityData,
                .send_verify_uniformity_data = &CalibrationManager::SignalSendVerifyUniformityData,
                .finish_calibration = &CalibrationManager::SignalFinishCalibration,
                .calibration_cancel = &CalibrationManager::SignalCalibrationCancel} {}

// Calibration waits for the thread before it drops the worker, so no run slot is active by now.
CalibrationThread::~CalibrationThread() {
  // Once more, since the hub bridge does not repeat a refused command.
  if (calibration_target_.GetCalibrationType() == CalibrationType::Hardware) ReleaseOsd();
  qDebug("Thread destructor");
}

// Has to be called before the thread starts, since the run slots read these members without a
// lock.
void CalibrationThread::SetParameters(
    std::shared_ptr<CalibrationManager> p_calibration_manager, CalibrationTarget calibration_target,
    CalibrationPatternData pattern_data, MonitorCalibrationInfo monitor_info,
    std::shared_ptr<MonitorManager> p_monitor_manager,
    std::shared_ptr<ProfileInstallerInterface> p_profile_installer) {
  p_calibration_manager_ = std::move(p_calibration_manager);
  calibration_target_ = std::move(calibration_target);
  pattern_data_ = std::move(pattern_data);
  monitor_info_ = std::move(monitor_info);
  p_monitor_manager_ = std::move(p_monitor_manager);
  p_profile_installer_ = std::move(p_profile_installer);
}

// The order matters. LeaveMonitor still uses the callbacks of the run. The status must be
// kFinished before finish_calibration, because receivers that ask for the record get the new one
// only then. SignalFinish comes last, as it leads to the release of this worker.
void CalibrationThread::FinishThread() {
  LeaveMonitor(100);
  control_.calibration_status_ = CalibrationStatus::kFinished;
  callback_.finish_calibration(p_calibration_manager_.get());
  qDebug("[SIGNAL] ******* emit Signal Finish");
  emit SignalFinish();
}

// Leaves calibration_status_ as it is, because SlotCancel chooses its message by it.
void CalibrationThread::CancelThread() {
  LeaveMonitor(0);
  callback_.calibration_cancel(p_calibration_manager_.get());
  qDebug("[SIGNAL] ******* emit Signal Cancel");
  emit SignalCancel();
}

// The reading of black is dropped. The on-screen display is released after that last pattern, so
// that the user cannot bring up a menu while it is being measured.
void CalibrationThread::LeaveMonitor(int progress_value) {
  SetProgress({}, progress_value);
  Measure(Measurement::Black());
  ReleaseOsd();
}

// A hardware run unlocks through the hub and a software run sets a status through the functioner,
// while a verification run changes nothing. A missing hub or functioner is skipped. ShutDown calls
// this from the GUI thread while the run may still be going on.
void CalibrationThread::ReleaseOsd() const {
  const CalibrationType type = calibration_target_.GetCalibrationType();
  if (type == CalibrationType::Hardware) {
    if (const auto p_hub = HubOf(p_monitor_manager_)) p_hub->SetOSDLock(false);
  } else if (type == CalibrationType::Software) {
    if (const auto p_functioner = FunctionerOf(p_monitor_manager_)) {
      p_functioner->SetOSDStatus(kOsdStatusReleased);
    }
  }
}

void CalibrationThread::ProcessUserVerification() {
  LogRunBanner("Start processing user verification");
  SetProgress(ProgressText::kStartVerification, 5);
  QElapsedTimer timer;
  timer.start();
  MeasureContext white;
  Verification verification = MakeVerification();
  const bool is_verified = verification.PureVerification(white);
  // A cancel can arrive although the verification itself succeeded, so the flag is tested as well;
  // otherwise a cancelled run would end as a finished one.
  if (!is_verified || control_.IsCancelled()) {
    qWarning() << (is_verified ? "Cancelled" : "Pure verification failed");
    CancelThread();
    LogRunBanner("End processing user verification due to cancel");
    return;
  }
  // This run computes no correction, hence the zero matrix. The record must be filled before
  // FinishThread, which opens it to readers on the GUI thread.
  FillRecord(Matrix3x3<double>::Zero(), verification.white_luminance_,
             verification.black_luminance_);
  FinishThread();
  qDebug().noquote() << "******* Total verification time: " + ElapsedText(timer);
  LogRunBanner("End processing user verification");
}

bool CalibrationThread::HasPatchSet() const {
  if (calibration_target_.p_verification_pattern_) return true;
  qWarning("The target has no patch set to verify the calibration with");
  return false;
}

// Only the panel is given; the matrix, curves and luminances start value-initialised. The panel
// receives pointers to members of this worker, so the model must not outlive it.
CalibrationThread::PanelModel CalibrationThread::MakePanelModel(bool is_hardware) {
  return {RGBWKMeasurement(p_calibration_manager_.get(), &control_, &callback_, calibration_target_,
                           &pattern_data_, is_hardware, p_monitor_manager_)};
}

// Measures the panel, settles the actual target, computes the matrix, tunes the brightness and
// goes on to the gamma ramps. The first step that fails ends the sequence with an outcome of its
// own, which lets the caller tell the causes apart.
CalibrationThread::Outcome CalibrationThread::MeasurePanel(PanelModel& model) {
  RGBWKMeasurement& panel = model.panel;
  // A reference, so the second log line shows the white as it stands after ComputeActualTarget,
  // not an earlier copy.
  const TL::XYZ& target_white = calibration_target_.user_target_color_space_.white;
  LogStepBanner("Measure RGBWK");
  SetProgress(ProgressText::kStartPanel, 5);
  if (!panel.Measure()) return Outcome::kPanelFailed;

  clsEventLog::WriteLog("[2] user_target_color_space.white = ", target_white);
  LogStepBanner("Compute actual target");
  // The result is kept rather than tested at once, so that the white is logged even when this step
  // fails.
  const bool has_target = panel.ComputeActualTarget();
  clsEventLog::WriteLog("[3] user_target_color_space.white = ", target_white);
  if (!has_target) return Outcome::kActualTargetFailed;

  LogStepBanner("Calculate matrix move to target");
  model.matrix = panel.CalculateMatrix();
  if (!IsUsableMatrix(model.matrix.move_matrix)) return Outcome::kIllegalMatrix;

  const bool is_hardware = calibration_target_.GetCalibrationType() == CalibrationType::Hardware;
  LogStepBanner(is_hardware ? "Tune brightness (HW)" : "Tune brightness (SW)");
  if (!(is_hardware ? panel.TuneBrightness_HW(model.matrix)
                    : panel.TuneBrightness_SW(model.matrix))) {
    return Outcome::kBrightnessFailed;
  }
  // Tested before the matrix, so that a run cancelled during the tuning reports kStopped even if
  // the matrix was left unusable.
  if (control_.IsCancelled()) return Outcome::kStopped;
  // The tuning has computed it again, from new readings.
  if (!IsUsableMatrix(model.matrix.move_matrix)) return Outcome::kIllegalMatrix;
  return MeasureResponse(model);
}

CalibrationThread::Outcome CalibrationThread::MeasureResponse(PanelModel& model) {
  using enum PatternColorType;
  const RGBWKMeasurement& panel = model.panel;
  LogStepBanner("Allocate target Gamma");
  // Comes after the brightness tuning, because the target curve is made for the panel's white and
  // black luminance.
  AllocateTargetGamma(panel.WhiteLuminance(), panel.BlackLuminance());

  LogStepBanner("Get measure RGBWK data");
  // The ramps receive a pointer to the panel's measured data, so the model has to stay in place
  // while they are used.
  RGBGammaMeasurement ramps(p_calibration_manager_.get(), &control_, &callback_, &pattern_data_,
                            calibration_target_.GetTargetLuminance(), &panel.measure_data_);
  if (!ramps.Measure()) return Outcome::kGammaFailed;
  model.top_luminances = {ramps.Ramp(Red).measure_context.xyz.Y,
                          ramps.Ramp(Green).measure_context.xyz.Y,
                          ramps.Ramp(Blue).measure_context.xyz.Y};

  LogStepBanner("Calculate post Gamma");
  // With 32 levels this asks for 33 curve points. Passing the result through UnlessCancelled turns
  // a cancel during the ramps into kStopped, even when the curves could be computed.
  return UnlessCancelled(CalibrationAlgorithm::CalculatePostGamma(
      model.curves, panel.BlackLuminance(), CurvePointCount(pattern_data_.level_count),
      ramps.Ramp(Red), ramps.Ramp(Blue), ramps.Ramp(Green), ramps.Ramp(Gray)));
}

void CalibrationThread::AllocateTargetGamma(double white_luminance, double black_luminance) {
  CreateTargetGammaInRange(calibration_target_, white_luminance, black_luminance);
}

// Takes a fresh white reading and uses its own Y as the white luminance. The colour difference is
// only logged, so a poor value does not fail the run.
void CalibrationThread::CheckWhite(double black_luminance) {
  const MeasureContext white = Measure(Measurement::White());
  LogStepBanner("Generate result data");
  qDebug() << "DeltaE 2000:"
           << CalculateTargetResultData(false, calibration_target_, white, white.xyz.Y,
                                        black_luminance)
                  .delta_e_2000;
}

// Hands out pointers to members, among them the measurement data inside calibration_record_, so
// the object must not outlive this worker.
Verification CalibrationThread::MakeVerification() {
  return {p_calibration_manager_.get(), &control_, &callback_, &calibration_target_,
          p_measurement_data_};
}

// The three data pointers lead into calibration_record_ itself, so the call passes parts of the
// very object that it fills. A change to SetCalibrationRecordResult has to allow for that overlap.
void CalibrationThread::FillRecord(const Matrix3x3<double>& matrix, double white_luminance,
                                   double black_luminance) {
  calibration_record_.SetCalibrationRecordResult(*p_vcgt_data_, *p_measurement_data_, matrix,
                                                 calibration_target_, monitor_info_,
                                                 white_luminance, black_luminance, *p_scalar_data_);
}

// The flag is read after the step has run, since its result is the argument. Success with a cancel
// and failure without one both give kStopped.
CalibrationThread::Outcome CalibrationThread::UnlessCancelled(bool has_succeeded) const {
  return has_succeeded && !control_.IsCancelled() ? Outcome::kDone : Outcome::kStopped;
}

// With the blocking connection that the manager asks for, this returns only after the GUI thread
// has handled the signal. That thread must therefore keep delivering events while it waits for the
// worker.
void CalibrationThread::SetProgress(const QString& message, int progress_value) {
  callback_.set_progress(p_calibration_manager_.get(), message, progress_value);
}

MeasureContext CalibrationThread::Measure(const RGBPattern& pattern_rgb) {
  return Measurement(p_calibration_manager_.get(), &callback_).Measure(pattern_rgb);
}
