/*
 * Builds a worker and a thread for a run, starts the worker slot that fits the calibration type,
 * and cleans up when the run ends. SetParameters has to come before StartThread, which hands the
 * stored values on to the worker. The end arrives as SlotFinish or SlotCancel; both take the
 * manager reference out of its member, deal with the result and call ReleaseThread. The worker
 * pointer doubles as the running flag, so a run counts as under way until it is reset.
 */
#include "Calibration/Flow/Calibration.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QScopedValueRollback>
#include <utility>

#include "Calibration/Flow/CalibrationThread.h"
#include "Calibration/Step/StepSupport.h"

namespace {

// The longest that one turn of the ShutDown loop blocks before it delivers events again.
constexpr unsigned long kShutDownPollMs = 2;

// The return type is deduced, so all four member pointers must have the same signature. An unknown
// type maps to CancelThread, which lets the run end through SlotCancel instead of leaving a thread
// that idles.
auto RunSlot(CalibrationType type) {
  switch (type) {
    case CalibrationType::Hardware:
      return &CalibrationThread::ProcessUserHardwareCalibration;
    case CalibrationType::Software:
      return &CalibrationThread::ProcessUserSoftwareCalibration;
    case CalibrationType::Verification:
      return &CalibrationThread::ProcessUserVerification;
  }
  qWarning("CalibrationType does not match.");
  return &CalibrationThread::CancelThread;
}

// What became of the slot of a run that ended early; empty when nothing was lost.
QString RestoreText(const CalibrationThread::SlotRestore& restore) {
  using Outcome = CalibrationThread::SlotRestore::Outcome;
  QString text;
  switch (restore.outcome) {
    case Outcome::kUntouched:
    case Outcome::kHadNoCalibration:
      break;
    case Outcome::kRestored:
      text = Calibration::tr("Cal %1 holds its calibration of %2 again.");
      break;
    case Outcome::kProfileNotInstalled:
      text = Calibration::tr(
          "Cal %1 holds its calibration of %2 again, but its ICC profile could not be installed.");
      break;
    case Outcome::kNotInHistory:
      text = Calibration::tr(
          "Cal %1 no longer holds its calibration of %2, and the history has no saved copy of it "
          "with its ICC profile. Cal %1 is now not calibrated: import a calibration from the "
          "history or calibrate again.");
      break;
    case Outcome::kWriteFailed:
      text = Calibration::tr(
          "Cal %1 could not be given its calibration of %2 back, and is now not calibrated. "
          "Please check the USB cable, then import the calibration from the history or "
          "calibrate again.");
      break;
  }
  // arg replaces every occurrence of the lowest marker, so the first call fills both "Cal %1" of
  // the longer texts and the second fills %2. An empty text has no markers, and arg would log a
  // warning for it.
  if (!text.isEmpty()) text = text.arg(restore.slot).arg(restore.time);
  // Judged apart from the slot's outcome, so this sentence can stand alone or follow the other
  // one.
  if (restore.brightness && !restore.is_brightness_restored) {
    const QString brightness =
        Calibration::tr("The brightness could not be set back to %1.").arg(*restore.brightness);
    text = text.isEmpty() ? brightness : text + ' ' + brightness;
  }
  return text;
}

}  // namespace

void Calibration::SetCancelMessagePresenter(CalibrationManager::CancelMessagePresenter presenter) {
  present_cancel_message_ = std::move(presenter);
}

void Calibration::SetParameters(std::shared_ptr<CalibrationManager> p_calibration_manager,
                                CalibrationTarget calibration_target,
                                std::shared_ptr<MonitorManager> p_monitor_manager,
                                std::shared_ptr<ProfileInstallerInterface> p_profile_installer) {
  p_calibration_manager_ = std::move(p_calibration_manager);
  calibration_target_ = std::move(calibration_target);
  p_monitor_manager_ = std::move(p_monitor_manager);
  p_profile_installer_ = std::move(p_profile_installer);
}

void Calibration::StartThread() {
  const ScopeTrace trace(Q_FUNC_INFO);
  // ShutDown leaves this flag set; without the reset, a later cancelled run would show no message
  // and emit no SignalThreadEnd.
  is_shutting_down_ = false;
  CalibrationPatternData pattern_data;
  pattern_data.FillRGBWKPatterns();
  pattern_data.FillGammaPatterns();
  p_calibration_worker_ = std::make_shared<CalibrationThread>();
  CalibrationThread* p_worker = p_calibration_worker_.get();
  p_worker->SetParameters(p_calibration_manager_, calibration_target_, std::move(pattern_data),
                          calibration_target_.monitor_info_, p_monitor_manager_,
                          p_profile_installer_);

  p_thread_ = std::make_unique<QThread>();
  p_worker->moveToThread(p_thread_.get());
  // The thread emits started from within itself, and the worker now belongs to it, so the whole
  // run executes there.
  connect(p_thread_.get(), &QThread::started, p_worker,
          RunSlot(calibration_target_.GetCalibrationType()));
  // Sender and receiver live on different threads, so both signals are queued and handled in this
  // object's event loop.
  connect(p_worker, &CalibrationThread::SignalFinish, this, &Calibration::SlotFinish);
  connect(p_worker, &CalibrationThread::SignalCancel, this, &Calibration::SlotCancel);
  p_thread_->start();
}

// quit only ends the event loop; wait returns once the running slot has returned too. The worker
// is destroyed after that, on the calling thread, when none of its code can still be executing. A
// second call finds both pointers null and does nothing, which SlotCancel needs when ShutDown has
// released the run under an open message.
void Calibration::ReleaseThread() {
  const ScopeTrace trace(Q_FUNC_INFO);
  if (p_thread_) {
    p_thread_->quit();
    p_thread_->wait();
  }
  p_calibration_worker_.reset();
  p_thread_.reset();
}

bool Calibration::ShutDown(std::chrono::milliseconds limit) {
  // Set before any event is delivered, because SlotCancel may run inside the loop below and reads
  // it.
  is_shutting_down_ = true;
  // Under the cancel message the run is over, and only the user could close it.
  if (is_presenting_) ReleaseThread();
  Cancel();
  // In real time, whatever the platform's clock: the limit is on another thread's work.
  const QDeadlineTimer deadline(limit);
  while (IsRunning() && !deadline.hasExpired()) {
    // The worker may be blocked in a signal that this thread has to answer, so one long wait would
    // stall both until the limit. p_thread_ is valid here because ReleaseThread clears it together
    // with the worker that IsRunning tests.
    p_thread_->wait(kShutDownPollMs);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  if (!IsRunning()) return true;
  p_calibration_worker_->ReleaseOsd();
  return false;
}

// The request lives in the worker's control, so it is forgotten when the worker is released.
bool Calibration::IsCancelRequested() const {
  return p_calibration_worker_ && p_calibration_worker_->control_.IsCancelled();
}

// While the receivers of the finish callback run, SlotFinish has not copied the new record yet, so
// it is read from the worker directly. That reference ends with ReleaseThread; afterwards the
// stored copy answers.
const CalibrationRecordTool::CalibrationRecord& Calibration::GetRecord() const {
  const bool has_just_finished =
      p_calibration_worker_ &&
      p_calibration_worker_->control_.calibration_status_ == CalibrationStatus::kFinished;
  return has_just_finished ? p_calibration_worker_->calibration_record_
                           : calibration_result_.calibration_record;
}

void Calibration::Cancel() {
  const ScopeTrace trace(Q_FUNC_INFO);
  if (!p_calibration_worker_) return;
  qDebug("p_calibration_worker_->control_.SetCancel(true)");
  p_calibration_worker_->control_.SetCancel(true);
}

void Calibration::Previous() {
  const ScopeTrace trace(Q_FUNC_INFO);
  if (p_calibration_worker_) p_calibration_worker_->control_.SetPrevious(true);
}

bool Calibration::SetResumeDuringMutex(bool flag_resume) {
  if (p_calibration_worker_) p_calibration_worker_->control_.SetResume(flag_resume);
  return true;
}

void Calibration::SlotFinish() {
  // The local is declared first and so destroyed last. If the owner has already let go of the
  // manager, the manager and this object go only as the method returns.
  const auto p_manager = std::move(p_calibration_manager_);
  const ScopeTrace trace(Q_FUNC_INFO);
  calibration_result_.use_vcgt =
      calibration_target_.GetCalibrationType() == CalibrationType::Software;
  calibration_result_.description.clear();
  // Copied before ReleaseThread destroys the worker that owns the record. A profile that cannot be
  // built is only logged; the run still counts as finished.
  calibration_result_.calibration_record = p_calibration_worker_->calibration_record_;
  if (!calibration_result_.GenerateICCProfile()) qWarning("Failed to generate the ICC profile");
  ReleaseThread();
}

void Calibration::SlotCancel() {
  const auto p_manager = std::move(p_calibration_manager_);
  const CalibrationStatus status = p_calibration_worker_->control_.calibration_status_;
  qDebug() << "Status:" << static_cast<int>(status);
  QString text =
      status == CalibrationStatus::kCancelled
          ? tr("Calibration is cancelled !")
          : tr("Color sensor position is not correct , please check your color sensor and retry!");
  if (const QString restore = RestoreText(p_calibration_worker_->slot_restore_);
      !restore.isEmpty()) {
    text += "\n\n" + restore;
  }
  qInfo().noquote() << text;
  if (present_cancel_message_ && !is_shutting_down_) {
    // ShutDown can be called while the presenter waits for the user; this flag tells it that the
    // run is over and can be released at once.
    const QScopedValueRollback presenting(is_presenting_, true);
    present_cancel_message_(text);
  }
  ReleaseThread();
  // The flag is read again because ShutDown may have set it while the message was open. The signal
  // follows ReleaseThread, so a receiver finds IsRunning false and can start the next run.
  if (!is_shutting_down_) emit p_manager->SignalThreadEnd();
}
