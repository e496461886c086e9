// Construction, and the relays between the engine and the patch window during a run.
#include "Pellucor/Architecture/Delegate/CalibrationDelegate.h"

#include <malloc.h>
#include <QDebug>
#include <QMessageBox>
#include <QTimer>
#include <utility>

#include "Calibration/Pattern/RGBPattern.h"
#include "Calibration/monitor/ProfileInstallerWin.h"
#include "Pellucor/Architecture/Delegate/StoreNotices.h"
#include "Pellucor/Data/SettingValueMaps.h"
#include "Pellucor/UiComponent/Messages.h"

namespace {

constexpr int kFullLevel = 255;
// Grey levels from bright to dark; the measured contexts are stored in this order.
constexpr int kUniformityLevels[] = {255, 127, 63};
constexpr int kRunEndPollMs = 5;

void ShowCancelMessage(const QString& text) {
  QMessageBox box;
  // All other windows are hidden just now; closing the last one would end the program.
  box.setAttribute(Qt::WA_QuitOnClose, false);
  box.setText(text);
  RunMessageBox(box);
}

// Pads to 12 columns so that X, Y and Z line up in the log: 95.047 gets six blanks. Longer text is
// not cut.
QString Field(double value) { return QString::number(value, 'g', 6).leftJustified(12); }

}  // namespace

CalibrationDelegate::CalibrationDelegate(
    std::shared_ptr<CalibrationDataCenter> p_calibration_data,
    std::shared_ptr<VerificationDataCenter> p_verification_data,
    std::shared_ptr<MonitorManager> p_monitor_manager)
    : p_calibration_manager_(std::make_shared<CalibrationManager>()),
      p_calibration_data_(std::move(p_calibration_data)),
      p_verification_data_(std::move(p_verification_data)),
      p_profile_installer_(std::make_shared<ProfileInstallerWin>()),
      p_monitor_manager_(std::move(p_monitor_manager)) {
  p_calibration_manager_->SetSelf(p_calibration_manager_);
  p_calibration_manager_->SetCancelMessagePresenter(ShowCancelMessage);

  using Engine = CalibrationManager;
  using Self = CalibrationDelegate;
  const Engine* p_engine = p_calibration_manager_.get();
  // The emitting thread waits until the slot has returned, which is how the worker gets its
  // measurement back. Emitting one of these signals on the GUI thread would deadlock.
  constexpr auto kBlocking = Qt::BlockingQueuedConnection;
  connect(p_engine, &Engine::SignalMeasurePattern, this, &Self::MeasurePattern, kBlocking);
  connect(p_engine, &Engine::SignalSetProgress, this, &Self::SlotSetProgress, kBlocking);
  connect(p_engine, &Engine::SignalMeasureUniformityPattern, this, &Self::MeasureUniformityPattern,
          kBlocking);
  // From here on the connections do not block: emitted from the worker, they are queued, and the
  // engine goes on without waiting for the slot.
  connect(p_engine, &Engine::SignalDrawMeasurePosition, this, &Self::DrawUniformityPosition);
  connect(p_engine, &Engine::SignalSendUniformityData, this, &Self::SendBeforeUniformityData);
  connect(p_engine, &Engine::SignalSendVerifyUniformityData, this, &Self::SendVerifyUniformityData);
  connect(p_engine, &Engine::SignalCalibrationCancel, this, &Self::Cancel);
  connect(p_engine, &Engine::SignalFinishCalibration, this, &Self::Finish);
  connect(p_engine, &Engine::SignalThreadEnd, this, &Self::ThreadEnd);
}

CalibrationDelegate::~CalibrationDelegate() {
  if (!is_shutting_down_) ShutDown();
}

void CalibrationDelegate::SetResultPageFactory(ResultPageFactory factory) {
  result_page_factory_ = std::move(factory);
}

void CalibrationDelegate::SetParentDialog(QWidget* p_dialog) { p_parent_dialog_ = p_dialog; }

// Both are needed, since the engine can still hold its worker after EndRun has cleared
// is_running_.
bool CalibrationDelegate::IsRunning() const {
  return is_running_ || p_calibration_manager_->IsRunning();
}

void CalibrationDelegate::ShutDown() {
  // Set before anything else. Measuring requests that still arrive are then answered at once, the
  // parent window stays hidden and no end of run is announced.
  is_shutting_down_ = true;
  // Reaches the patch window's controller, which closes the window and leaves its retry loop.
  if (IsRunning()) emit CancelCalibration();
  // Asks the engine itself, because is_running_ may be set while the engine has no run to end.
  if (p_calibration_manager_->IsRunning() && !p_calibration_manager_->ShutDown()) {
    qWarning() << "The run did not end in time.";
  }
  is_running_ = false;
}

std::map<int, int> CalibrationDelegate::GetGamutTypeMap() const {
  return SettingValueMaps::GamutChoiceMap;
}

MeasureContext CalibrationDelegate::MeasurePattern(RGBPattern pattern_rgb) {
  // A reading can take half a minute, and the cancelled run has no use for it.
  if (is_shutting_down_) return {};
  // Returns only after the patch has settled, so the measurement that follows sees the new colour.
  emit SetColor(
      QColor(ShownLevel(pattern_rgb.r), ShownLevel(pattern_rgb.g), ShownLevel(pattern_rgb.b)));
  // The value comes from the connected slot. In a cancelled run it is zero, and that zero is
  // passed on like a reading.
  const TL::XYZ xyz = emit Measure();
  qInfo().noquote() << QString("\033[33m    ==> measured XYZ = %1%2%3\033[m")
                           .arg(Field(xyz.X), Field(xyz.Y), Field(xyz.Z));
  return {.xyz = xyz};
}

// Runs as one blocking call, so the worker waits through all the levels. The result has three
// entries even when the run is cancelled on the way, in which case the later ones are zero.
FograMeasurementData CalibrationDelegate::MeasureUniformityPattern() {
  // The drawn sensor has to be gone before the first patch is measured.
  emit SetColorSensorVisible(false);
  FograMeasurementData data;
  for (const int level : kUniformityLevels) {
    data.measure_contexts.push_back(MeasurePattern(RGBPattern(level, level, level, kFullLevel)));
  }
  return data;
}

void CalibrationDelegate::SlotSetProgress(const QString& message, int progress_value) {
  emit DialogSetProgress(message, progress_value);
}

void CalibrationDelegate::DrawUniformityPosition(
    CalibrationEnum::UniformityPosition uniformity_position,
    CalibrationEnum::UniformityMode k_uniformity_style) {
  emit DialogDrawUniformityPosition(uniformity_position, k_uniformity_style);
}

void CalibrationDelegate::ShowPreviousButton(bool is_show) {
  emit DialogShowPreviousButton(is_show);
}

void CalibrationDelegate::SendBeforeUniformityData(const UniformityResultData& data) {
  emit PassBeforeUniformityData(data);
}

void CalibrationDelegate::SendVerifyUniformityData(const UniformityResultData& data) {
  emit PassVerifyUniformityData(data);
}

// Reached from the window's button, from the engine and from a measurement that gave no reading.
void CalibrationDelegate::Cancel() {
  p_calibration_manager_->Cancel();
  // Wakes a run that is paused. The cancel has to be set first, or the woken run could carry on as
  // if the user had resumed it.
  p_calibration_manager_->SetResume(true);
  emit CancelCalibration();
}

// Same order as in Cancel: the request first, then the wake-up. The window stays open, since the
// run goes on.
void CalibrationDelegate::Previous() {
  p_calibration_manager_->Previous();
  p_calibration_manager_->SetResume(true);
}

void CalibrationDelegate::SetResumeDuringMutex(bool flag_resume) {
  p_calibration_manager_->SetResume(flag_resume);
}

// EndRun only schedules the announcement, so the parent window is shown before SignalRunEnded goes
// out.
void CalibrationDelegate::ThreadEnd() {
  EndRun();
  ShowParentDialog();
}

void CalibrationDelegate::ShowParentDialog() {
  // During shutdown the window must not come back, even if the engine reports its end late.
  if (!p_parent_dialog_ || is_shutting_down_) return;
  p_parent_dialog_->show();
  // Storing the run's record may have found the history damaged.
  ShowHistoryNotice(p_parent_dialog_);
}

void CalibrationDelegate::HideParentDialog() {
  if (p_parent_dialog_) p_parent_dialog_->hide();
}

void CalibrationDelegate::EndRun() {
  is_running_ = false;
  // A delay of 0 defers the call until control is back in the event loop, when the slot that
  // reported the end has moved on.
  QTimer::singleShot(0, this, &CalibrationDelegate::AnnounceRunEnd);
}

void CalibrationDelegate::AnnounceRunEnd() {
  // A new run may have started since the timer was set; its own end will be announced instead.
  if (is_running_ || is_shutting_down_) return;
  // The engine releases its worker a moment after it has reported the finish.
  if (p_calibration_manager_->IsRunning()) {
    // Polls every 5 ms instead of waiting, which keeps the GUI thread free to handle events.
    QTimer::singleShot(kRunEndPollMs, this, &CalibrationDelegate::AnnounceRunEnd);
  } else {
    // The worker's and the patch window's memory is free now. Without this the allocator keeps it
    // in the arenas of the threads that used it, and the process grows from run to run.
    malloc_trim(0);
    // IsRunning is false by now, so a listener that asks it finds the run over.
    emit SignalRunEnded();
  }
}
