// The software calibration: the correction goes into the display's gamma ramp.
#include <QDebug>
#include <QMap>

#include "Calibration/Flow/CalibrationThread.h"
#include "Calibration/Flow/Gains.h"
#include "Calibration/Step/MonitorAccess.h"
#include "Calibration/Step/ProgressText.h"
#include "Calibration/Step/StepSupport.h"
#include "Calibration/Verification/Verification.h"
#include "Calibration/monitor/ProfileInstallerInterface.h"

namespace {

// The monitor's own code for an on-screen display that is locked for a calibration.
constexpr int kOsdStatusLocked = 8;

// A user-defined curve is built straight from the description in the target colour space; the
// other types are left to the target's own GetGamma.
std::shared_ptr<Gamma> CorrectionCurve(const CalibrationTarget& target) {
  const GammaValue& description = target.user_target_color_space_.gamma;
  if (description.type == GammaValue::kUserCurve) {
    return std::make_shared<UserDefineCurveGamma>(description);
  }
  return target.GetGamma();
}

}  // namespace

// Unlike the hardware run, a failure here has no slot to restore. It is logged before CancelThread
// because LogSoftwareFailure reads the cancel flag to choose its text.
void CalibrationThread::ProcessUserSoftwareCalibration() {
  LogRunBanner("Start processing user software calibration");
  QElapsedTimer timer;
  timer.start();
  if (const Outcome outcome = RunSoftwareCalibration(); outcome != Outcome::kDone) {
    LogSoftwareFailure(outcome);
    CancelThread();
    return;
  }
  FinishThread();
  qDebug().noquote() << "******* Total S/W calibration time: " + ElapsedText(timer);
  LogRunBanner("End processing user software calibration");
}

// The gamma ramp is set before the brightness is tuned and the result verified, so both work on
// the corrected picture.
CalibrationThread::Outcome CalibrationThread::RunSoftwareCalibration() {
  if (!HasPatchSet()) return Outcome::kStopped;
  CalibrationInitialize_SW();
  PanelModel model = MakePanelModel(false);
  if (const Outcome outcome = MeasurePanel(model); outcome != Outcome::kDone) return outcome;

  if (!BuildSoftwareGammaTables(model.matrix.rgb_gain, model.curves,
                                CorrectionCurve(calibration_target_)) ||
      control_.IsCancelled()) {
    return Outcome::kStopped;
  }
  RGBWKMeasurement& panel = model.panel;
  // A target luminance of 0.0 means none was asked for, and the short circuit then leaves the
  // brightness as MeasurePanel left it.
  if (calibration_target_.GetTargetLuminance() != 0.0 &&
      !panel.FineTuneLastBrightness(panel.last_found_brightness_)) {
    return Outcome::kStopped;
  }
  CheckWhite(panel.BlackLuminance());

  SetProgress(ProgressText::kVerify, 71);
  MeasureContext white;
  if (!MakeVerification().SWCalibrationVerification(white) || control_.IsCancelled()) {
    // Kept apart from kStopped so that the log can tell a cancel at the verification from an
    // earlier one.
    return Outcome::kVerificationStopped;
  }
  calibration_target_.brightness_ = panel.accepted_brightness_;
  // The whole correction sits in the gamma ramp, so there is no refine matrix to record and zeros
  // take its place.
  FillRecord(Matrix3x3<double>::Zero(), panel.WhiteLuminance(), panel.BlackLuminance());
  return Outcome::kDone;
}

// A monitor without DDC/CI refuses all of this, and can still be calibrated.
void CalibrationThread::CalibrationInitialize_SW() {
  const ScopeTrace trace(Q_FUNC_INFO);
  if (p_monitor_manager_) {
    // The monitor is selected before its functioner is fetched, so that the commands below are
    // meant for the one being calibrated.
    p_monitor_manager_->SetCurrentMonitorBySN(monitor_info_.serial_number.toStdString());
  }
  const auto p_functioner = FunctionerOf(p_monitor_manager_);
  if (p_functioner) {
    qDebug("  Lock OSD");
    p_functioner->SetOSDStatus(kOsdStatusLocked);
    qDebug("  Turn off Energy Saving");
    p_functioner->SetEnergySaving();
  }
  // A monitor without a functioner and one that refuses the command end in the same warning, and
  // the run goes on at whatever brightness the monitor has.
  if (!p_functioner || !p_functioner->SetBrightness(100)) qWarning("Failed to set brightness");
}

// Returns true only once the display has taken the ramp. Having no profile installer counts as a
// failure, just as a refused ramp does.
bool CalibrationThread::BuildSoftwareGammaTables(const Matrix3x1<double>& rgb_gain,
                                                 const GammaDataStorage& gamma_data,
                                                 const std::shared_ptr<Gamma>& p_target_gamma) {
  SoftwareGammaTable table(*p_vcgt_data_);
  // The gains are scaled so that the largest is 1, as a ramp can only dim a channel: 1.25, 1.0 and
  // 0.8 become 1.0, 0.8 and 0.64.
  CalibrationAlgorithm::NormalizeRGBGain(table, NormalizedGains(rgb_gain), &gamma_data,
                                         p_target_gamma);
  if (p_profile_installer_ && p_profile_installer_->SetGammaRamp(table.ramp)) return true;
  qWarning("Failed to set the display's gamma ramp");
  return false;
}

// An outcome in the table is warned about even if the run was also cancelled. The others are
// logged only on a cancel; a refused gamma ramp, for example, has already been reported by
// BuildSoftwareGammaTables.
void CalibrationThread::LogSoftwareFailure(Outcome outcome) const {
  static const QMap<Outcome, const char*> kWarnings{
      {Outcome::kPanelFailed, "RGBWK Measure failed"},
      {Outcome::kActualTargetFailed, "Compute actual target failed"},
      {Outcome::kIllegalMatrix, "Illegal transform matrix"},
      {Outcome::kBrightnessFailed, "Tune brightness SW failed"},
      {Outcome::kGammaFailed, "RGB Gamma Measure failed"}};
  if (kWarnings.contains(outcome)) {
    qWarning() << kWarnings[outcome];
  } else if (control_.IsCancelled()) {
    qInfo() << (outcome == Outcome::kVerificationStopped
                    ? "Cancelled after software calibration verification"
                    : "Cancelled");
  }
}
