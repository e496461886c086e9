// The hardware calibration: the correction goes into the monitor's own scaler.
#include <QDateTime>
#include <QDebug>
#include <QMap>

#include "Calibration/Flow/CalibrationThread.h"
#include "Calibration/Flow/RefinePostGamma.h"
#include "Calibration/Scalar/ScalarWriter.h"
#include "Calibration/Step/MonitorAccess.h"
#include "Calibration/Step/ProgressText.h"
#include "Calibration/Step/StepSupport.h"
#include "Calibration/Tool/EventLog.h"
#include "Calibration/Uniformity/UniformityCalibration.h"
#include "Calibration/Verification/Verification.h"

// RestoreSlot and the cancel banner are for any outcome but kDone. RestoreSlot does nothing unless
// slot_before_.is_initialised was set, so a run that stopped earlier, for instance for want of a
// patch set, writes nothing back to the slot.
void CalibrationThread::ProcessUserHardwareCalibration() {
  LogRunBanner("Start processing user hardware calibration");
  LogTarget();
  QElapsedTimer timer;
  timer.start();
  if (const Outcome outcome = RunHardwareCalibration(); outcome != Outcome::kDone) {
    LogHardwareFailure(outcome);
    RestoreSlot();
    CancelThread();
    LogRunBanner(HardwareCancelBanner(outcome));
    return;
  }
  FinishThread();
  qDebug().noquote() << "******* Total H/W calibration time: " + ElapsedText(timer);
  LogRunBanner("End processing user hardware calibration");
}

// The steps form a chain on one outcome: each runs only while the outcome is still kDone, so the
// first failure is the one returned, and it picks the log line and the banner.
CalibrationThread::Outcome CalibrationThread::RunHardwareCalibration() {
  if (!HasPatchSet()) return Outcome::kStopped;
  ReadFirmwareVersion();
  // The order matters. NoteSlotBefore has to read the slot's time and brightness before
  // initialising wipes the tables and raises the brightness, or RestoreSlot would have nothing to
  // go back to. If the monitor refuses to enter the slot, the short circuit leaves it
  // uninitialised.
  if (!NoteSlotBefore() || !CalibrationInitialize_HW()) return Outcome::kStopped;

  PanelModel model = MakePanelModel(true);
  Matrix3x3<double> refine_matrix;
  Outcome outcome = MeasurePanel(model);
  if (outcome == Outcome::kDone) outcome = CorrectInScaler(model, refine_matrix);
  // Comes after the correction has been applied, so that the brightness is tuned on the corrected
  // picture.
  if (outcome == Outcome::kDone) outcome = ReachLuminance(model.panel);
  if (outcome != Outcome::kDone) return outcome;

  SetProgress(ProgressText::kVerify, 71);
  MeasureContext last_measurement = Measure(Measurement::Black());
  LogStepBanner("Do HW calibration verification");
  outcome = UnlessCancelled(MakeVerification().HWCalibrationVerification(last_measurement));
  if (outcome != Outcome::kDone) return outcome;

  qDebug("======= Finished =======");
  // Only now: the time that the windows show as the last calibration must belong to a whole one.
  SetCalibrationTime();
  qDebug() << QDateTime::currentDateTime();
  LogStepBanner("Save calibration record");
  // Set before FillRecord, so that the target already carries the accepted brightness when the
  // record is filled.
  calibration_target_.brightness_ = model.panel.accepted_brightness_;
  FillRecord(refine_matrix, model.panel.WhiteLuminance(), model.panel.BlackLuminance());
  return Outcome::kDone;
}

// Called before the run starts, because RGBWKMeasurement::ChooseActualTarget may later overwrite
// user_target_color_space_ with panel readings. These lines keep the target as it was requested.
void CalibrationThread::LogTarget() const {
  const Gamut& space = calibration_target_.user_target_color_space_;
  clsEventLog::WriteLog("[1] user_target_color_space.red = ", space.red);
  clsEventLog::WriteLog("[1] user_target_color_space.green = ", space.green);
  clsEventLog::WriteLog("[1] user_target_color_space.blue = ", space.blue);
  clsEventLog::WriteLog("[1] user_target_color_space.white = ", space.white);
  const CustomChromaticity special = calibration_target_.GetSpecialColorSpaceForNativeWhitePoint();
  clsEventLog::WriteLog("[1] GetSpecialColorSpaceForNativeWhitePoint.red = ", special.red);
  clsEventLog::WriteLog("[1] GetSpecialColorSpaceForNativeWhitePoint.green = ", special.green);
  clsEventLog::WriteLog("[1] GetSpecialColorSpaceForNativeWhitePoint.blue = ", special.blue);
}

// A monitor that cannot be reached gets version 0.0 and no error; CalibrationInitialize_HW ends
// the run if it finds no way to it. The version has to be in place before monitor_info_ goes to
// ScalarWriter and UniformityCalibration.
void CalibrationThread::ReadFirmwareVersion() {
  const auto p_functioner = FunctionerOf(p_monitor_manager_);
  monitor_info_.firmware_version = p_functioner ? p_functioner->ReadFirmwareNumber() : 0.0;
}

// Only an absent bridge or a failed CalibrationInitialize ends the run. The results of the lock
// and of the energy saving call are not looked at.
bool CalibrationThread::CalibrationInitialize_HW() {
  const ScopeTrace trace(Q_FUNC_INFO);
  const auto p_functioner = CalFunctionerOf(p_monitor_manager_);
  if (!p_functioner) {
    qWarning("The monitor cannot be reached through its hub bridge");
    return false;
  }
  qDebug("  Lock OSD");
  p_functioner->GetHubApi()->SetOSDLock(true);
  qDebug("  Turn off Energy Saving");
  p_functioner->SetEnergySaving();
  SetProgress(ProgressText::kInitializeScalar, 1);
  qDebug("  Initialize calibration");
  // Set before the call and not after it: an initialisation that fails halfway may already have
  // changed the slot, and RestoreSlot acts only when this flag is set.
  slot_before_.is_initialised = true;
  if (!p_functioner->GetHubApi()->CalibrationInitialize(calibration_target_.calibration_mode_)) {
    qWarning("Failed to initialize calibration");
    return false;
  }
  return true;
}

CalibrationThread::Outcome CalibrationThread::CorrectInScaler(PanelModel& model,
                                                              Matrix3x3<double>& refine_matrix) {
  LogStepBanner("Refine post Gamma");
  // The refinement holds the address of model.curves, and WriteScalar below reads the same curves,
  // so the refinement must be done before anything is written.
  RefinePostGamma refinement(p_calibration_manager_.get(), &callback_, calibration_target_,
                             &model.curves, model.top_luminances, model.panel.BlackLuminance());
  // Readings that make no sense can give a matrix that is all zero. It is stopped here, before a
  // refine matrix is calculated from it.
  if (model.matrix.move_matrix(0, 0) == 0.0) return Outcome::kIllegalMatrix;

  LogStepBanner("Calculate refine matrix");
  // A cancel during the calculation shares kRefineFailed with a real failure, which is why the
  // banner text for that outcome names both.
  if (!refinement.CalculateRefineMatrix(model.matrix.move_matrix, model.matrix.rgb_gain,
                                        model.matrix.panel_matrix) ||
      control_.IsCancelled()) {
    return Outcome::kRefineFailed;
  }
  refine_matrix = refinement.refine_matrix_;

  if (!WriteScalar(refine_matrix, model.curves) || control_.IsCancelled()) return Outcome::kStopped;

  SetProgress(ProgressText::kApplyScalar, 69);
  LogStepBanner("Apply scalar data");
  const auto p_hub = HubOf(p_monitor_manager_);
  // One command applies what WriteScalar has sent. A failed write or a cancel returns above, so an
  // incomplete set of tables is not applied.
  const bool is_applied = p_hub && p_hub->OpCalInitOrApply(RealtekHubAPI::kApply);
  if (!is_applied) qWarning("Failed to do cal apply color space");
  return UnlessCancelled(is_applied);
}

// Stops at the first part that the writer fails to write and leaves the later ones unsent. Nothing
// is undone here; the caller's failure path restores the slot.
bool CalibrationThread::WriteScalar(const Matrix3x3<double>& matrix,
                                    const GammaDataStorage& curves) {
  ScalarWriter writer(p_calibration_manager_.get(), &callback_, calibration_target_, monitor_info_,
                      p_monitor_manager_, p_scalar_data_);
  LogStepBanner("Write pre-Gamma to scalar");
  if (!writer.WritePreGammaToScalar()) return false;
  LogStepBanner("Write matrix");
  if (!writer.WriteMatrix(matrix)) return false;
  LogStepBanner("Write post-Gamma to scalar");
  return writer.WritePostGammaToScalar(curves);
}

// By the brightness control, or by the gains of the uniformity correction.
CalibrationThread::Outcome CalibrationThread::ReachLuminance(RGBWKMeasurement& panel) {
  CheckWhite(panel.BlackLuminance());
  const double luminance = calibration_target_.GetTargetLuminance();
  const bool wants_uniformity =
      calibration_target_.GetUniformityMode() != CalibrationEnum::UniformityMode::Off;
  // A target of 0.0 means that no luminance was asked for. With a target of 120 and uniformity
  // off, the brightness control is tuned; with uniformity on, that is skipped and the 120 goes to
  // UniformityCalibration as target_luminance_ instead.
  if (luminance != 0.0 && !wants_uniformity) {
    LogStepBanner("Fine tune last brightness");
    if (!panel.FineTuneLastBrightness(panel.last_found_brightness_))
      return Outcome::kFineTuneFailed;
  }

  SetProgress(ProgressText::kUniformity, 70);
  Measure(Measurement::Black());
  if (control_.IsCancelled()) return Outcome::kStopped;
  // Holds pointers to the thread's own members, so its results, such as the gains in
  // p_scalar_data_->uniformity_gain, land directly in the shared data.
  const UniformityCalibration uniformity{.p_calibration_manager_ = p_calibration_manager_.get(),
                                         .p_monitor_manager_ = p_monitor_manager_,
                                         .p_control_ = &control_,
                                         .p_callback_ = &callback_,
                                         .p_calibration_target_ = &calibration_target_,
                                         .p_monitor_info_ = &monitor_info_,
                                         .target_luminance_ = luminance,
                                         .p_uniformity_gain_ = &p_scalar_data_->uniformity_gain,
                                         .p_measurement_data_ = p_measurement_data_};
  LogStepBanner("Run uniformity calibration");
  // Run stands first so that it is called even when uniformity is off; swapping the operands would
  // skip it. Its failure counts only when uniformity was wanted: with the mode Off, a false from
  // Run still gives true here.
  return UnlessCancelled(uniformity.Run() || !wants_uniformity);
}

// A failure is only logged, and the run still counts as done. The time must be set before the
// record is stamped, because FindSavedCalibration accepts a stamp from 0 to 119 seconds after the
// slot's time: for a slot showing 10:05, a stamp of 10:06:59 fits and 10:07:00 does not.
void CalibrationThread::SetCalibrationTime() {
  LogStepBanner("Set calibration time");
  const auto p_functioner = CalFunctionerOf(p_monitor_manager_);
  if (!p_functioner || !p_functioner->SetCalibrationTime(calibration_target_.calibration_mode_)) {
    qWarning() << "Failed to set calibrtion time when finished";
  }
}

// Runs before RestoreSlot and CancelThread, so the cancel flag and the status are printed as the
// run left them. Outcomes without a branch here are told apart, if at all, by the banner or by
// warnings at the place where they arose.
void CalibrationThread::LogHardwareFailure(Outcome outcome) const {
  if (outcome == Outcome::kPanelFailed) {
    qWarning() << "Measure RGBWK:" << false << "Get cancel:" << control_.IsCancelled()
               << "goto Cancel thread.";
  } else if (outcome == Outcome::kActualTargetFailed) {
    qWarning() << "Compute actual target not success, control_.calibration_status_ ="
               << static_cast<int>(control_.calibration_status_.load()) << "goto Cancel thread.";
  } else if (outcome == Outcome::kBrightnessFailed) {
    qWarning() << "Tune brightness HW:" << false << "cancel thread";
  }
}

// An outcome without an entry, such as kStopped or kPanelFailed, adds nothing to the sentence. The
// texts carry their own leading space because they are appended as they are.
QString CalibrationThread::HardwareCancelBanner(Outcome outcome) {
  static const QMap<Outcome, const char*> kReasons{
      {Outcome::kActualTargetFailed, " due to compute actual target failure"},
      {Outcome::kBrightnessFailed, " due to tune brightness HW failure"},
      {Outcome::kGammaFailed, " due to measure failure or got canceled"},
      {Outcome::kIllegalMatrix, " due to Illegal transform matrix"},
      {Outcome::kRefineFailed, " due to calculate refine matrix failure or got canceled"},
      {Outcome::kFineTuneFailed, " or failed to fine tune last brightness"}};
  return QString("Processing user hardware calibration is canceled") + kReasons.value(outcome, "");
}
