/*
 * Turns the signals of the calibration delegate into calls on the patch window and the instrument,
 * and hands results back as the return values of its slots. StartCalibration resets the state of a
 * run, after which SetColor and Measure work in pairs. The two share last_xyz_ and last_color_ to
 * tell a fresh reading from one left over from the patch before. Events are processed in the
 * middle of Measure, so a cancel can arrive there; is_cancelled_ carries that news and stays set
 * until the next StartCalibration.
 */
#include "Pellucor/Architecture/Controller/PatternDialogController.h"

#include <QCoreApplication>
#include <QDebug>
#include <cmath>
#include <utility>

#include "Pellucor/Architecture/Delegate/CalibrationDelegate.h"
#include "Pellucor/Architecture/Delegate/InstrumentsDelegate.h"
#include "Pellucor/Dialog/Pattern/PatternDialog.h"
#include "Platform/Core/Clock.h"

namespace {

// With measure_interval_ at 250 ms a retry waits 4 * 250 = 1000 ms, so 30 retries sleep for 30
// seconds, on top of the time the readings take.
constexpr int kMaximumRetries = 30;
constexpr int kIntervalsPerRetry = 4;
constexpr double kSameReadingLimit = 1e-4;

// The limit is absolute and holds for each component alone. Y values of 0.50000 and 0.50005 count
// as the same, 0.5000 and 0.5002 do not, and one differing component is enough to make a reading
// new.
bool IsSame(const TL::XYZ& a, const TL::XYZ& b) {
  return std::abs(a.X - b.X) < kSameReadingLimit && std::abs(a.Y - b.Y) < kSameReadingLimit &&
         std::abs(a.Z - b.Z) < kSameReadingLimit;
}

void Sleep(int milliseconds) {
  Platform::GetClock()->Sleep(std::chrono::milliseconds(milliseconds));
}

}  // namespace

PatternDialogController::PatternDialogController(
    std::shared_ptr<PatternDialog> p_pattern_dialog,
    std::shared_ptr<CalibrationDelegate> p_calibration_delegate,
    std::shared_ptr<InstrumentsDelegate> p_instruments_delegate,
    std::shared_ptr<CalibrationDataCenter> p_calibration_data_center,
    std::shared_ptr<Setting> p_setting)
    : p_pattern_dialog_(std::move(p_pattern_dialog)),
      p_calibration_delegate_(std::move(p_calibration_delegate)),
      p_instruments_delegate_(std::move(p_instruments_delegate)),
      p_calibration_data_center_(std::move(p_calibration_data_center)),
      p_setting_(std::move(p_setting)) {
  // Uses the member, because the parameter of nearly the same name has been moved from.
  p_pattern_dialog_->setGeometry(100, 100, 400, 400);
  ConnectDelegate();
}

void PatternDialogController::ConnectDelegate() {
  using Delegate = CalibrationDelegate;
  using Self = PatternDialogController;
  // Both objects live on the GUI thread, so these default connections are direct calls. The
  // delegate relies on that: Measure and StartCalibration return a value through the signal, and
  // InitPatternPosition fills in its reference arguments before the emit returns.
  const Delegate* p_delegate = p_calibration_delegate_.get();
  connect(p_delegate, &Delegate::ShowCheckSettingsFail, this, &Self::ShowCheckSettingsFail);
  connect(p_delegate, &Delegate::InitPatternPosition, this, &Self::InitPatternPosition);
  connect(p_delegate, &Delegate::StartCalibration, this, &Self::StartCalibration);
  connect(p_delegate, &Delegate::DialogSetProgress, this, &Self::SetProgressMessage);
  connect(p_delegate, &Delegate::Measure, this, &Self::Measure);
  connect(p_delegate, &Delegate::SetColor, this, &Self::SetColor);
  connect(p_delegate, &Delegate::FinishCalibration, this, &Self::FinishCalibration);
  connect(p_delegate, &Delegate::CancelCalibration, this, &Self::CancelCalibration);
  connect(p_delegate, &Delegate::SetColorSensorVisible, this, &Self::SetColorSensorVisible);
  connect(p_delegate, &Delegate::DialogDrawUniformityPosition, this,
          &Self::DialogDrawUniformityPosition);
  connect(p_delegate, &Delegate::DialogShowPreviousButton, this, &Self::DialogShowPreviousButton);
  connect(p_delegate, &Delegate::PassBeforeUniformityData, this,
          &Self::ReceiveBeforeUniformityData);
  connect(p_delegate, &Delegate::PassVerifyUniformityData, this,
          &Self::ReceiveVerifyUniformityData);

  const PatternDialog* p_window = p_pattern_dialog_.get();
  // The buttons go straight to the delegate. A cancel then comes back through the
  // CancelCalibration connection above, so the engine has been told before the window closes.
  connect(p_window, &PatternDialog::SignalSetResume, p_delegate, &Delegate::SetResumeDuringMutex);
  connect(p_window, &PatternDialog::SignalCalibrationCancel, p_delegate, &Delegate::Cancel);
  connect(p_window, &PatternDialog::SignalPrevious, p_delegate, &Delegate::Previous);
}

void PatternDialogController::ShowCheckSettingsFail() {
  p_pattern_dialog_->ShowCheckSettingsFail();
}

bool PatternDialogController::InitPatternPosition(int& best_resolution_x, int& best_resolution_y,
                                                  InstName& current_inst_name, int x, int y,
                                                  int width, int height) {
  // Written before the checks, so the caller learns the kind of instrument even when the answer is
  // false.
  current_inst_name = p_instruments_delegate_->GetCurrentInstKind();
  if (!p_instruments_delegate_->IsConnected()) {
    qWarning() << "Instrument isConnected() returns false";
    return false;
  }
  if (!p_pattern_dialog_->Init(best_resolution_x, best_resolution_y, current_inst_name, x, y, width,
                               height)) {
    qWarning() << "pattern dialog Init() returns false";
    return false;
  }
  qInfo() << "measure interval:" << measure_interval_;
  return true;
}

bool PatternDialogController::StartCalibration() {
  qDebug() << "\033[33m======= Enter =======\033[0m";
  // A flag left from an earlier cancelled run would make SetColor and Measure return at once.
  is_cancelled_ = false;
  last_xyz_ = {};
  // The instrument is calibrated before the patch window appears. If that fails, neither the
  // window nor the placing message is shown.
  bool is_ready = p_pattern_dialog_->CalibrateInstrument(p_instruments_delegate_);
  if (is_ready) {
    p_pattern_dialog_->ShowForCalibration();
    is_ready = p_pattern_dialog_->ShowFormMessage();
    // Runs whatever the user answered, so that the positioning stage ends in both cases.
    p_pattern_dialog_->FinishPositioning();
  } else {
    qWarning() << "Pattern controler StartCalibration receive calibration fail, return false";
  }
  qDebug() << "\033[33m======= Leave =======\033[0m";
  // Until the engine has started it cannot hear of a cancel.
  return is_ready && !is_cancelled_;
}

void PatternDialogController::SetProgressMessage(const QString& message, int progress_value) {
  p_pattern_dialog_->SetProgressMessage(message, progress_value);
}

void PatternDialogController::SetColor(const QColor& color) {
  if (is_cancelled_) return;
  // The same patch may well give the same reading.
  if (color == last_color_) last_xyz_ = {};
  p_pattern_dialog_->SetColor(color);
  // Stored only after the comparison above has used the old value. If grey 127 is set twice in a
  // row, the second call clears last_xyz_, and an equal reading then passes at the first try.
  last_color_ = color;
  Sleep(p_instruments_delegate_->GetSettleTimeMs());
}

// One reading plus up to 30 retries. If the last patch gave Y = 80.0 and the readings are now
// 80.0, 80.0 and 41.3, the first two are taken for leftovers and the loop ends after the second
// retry with 41.3.
TL::XYZ PatternDialogController::Measure() {
  if (is_cancelled_) return {};
  std::optional<TL::XYZ> reading = Read("first measure error");
  for (int retry = 0; retry < kMaximumRetries; ++retry) {
    if (reading && !IsSame(*reading, last_xyz_)) break;
    // The retries can take half a minute, in which the user may cancel or quit.
    QCoreApplication::processEvents();
    if (is_cancelled_) return {};
    reading = ReadAgain(retry, reading);
  }
  // Only the last try counts: a retry that fails replaces an equal reading from before. A last
  // reading that still equals last_xyz_ is accepted, since two patches can really look alike.
  if (!reading) {
    qWarning() << "The instrument gives no reading, cancel the run.";
    // This emits CancelCalibration, which calls the slot below directly. The flag is set and the
    // window closed before the zero is returned.
    p_calibration_delegate_->Cancel();
    return {};
  }
  last_xyz_ = *reading;
  return last_xyz_;
}

std::optional<TL::XYZ> PatternDialogController::Read(const char* failure_warning) {
  // Taken before the measurement and checked again after it, because the window may be hidden at
  // the start or vanish on the way. Either case voids the reading.
  const bool was_on_screen = p_pattern_dialog_->IsOnScreen();
  if (!p_instruments_delegate_->Measure()) {
    qWarning() << failure_warning;
    return std::nullopt;
  }
  const TL::XYZ xyz = p_instruments_delegate_->GetXYZ();
  // Brings the news of a window that went away while the instrument was busy.
  QCoreApplication::processEvents();
  if (was_on_screen && p_pattern_dialog_->IsOnScreen()) return xyz;
  qWarning() << "The patch was not on the screen while it was measured.";
  return std::nullopt;
}

std::optional<TL::XYZ> PatternDialogController::ReadAgain(int retry,
                                                          const std::optional<TL::XYZ>& reading) {
  const int wait = kIntervalsPerRetry * measure_interval_;
  // Without a value the previous try failed, and there is nothing to compare in the log.
  if (reading) {
    qInfo() << "Same XYZ as last time, need to retry. measure interval:" << wait;
    qInfo() << "\t     X:" << reading->X << ", Y:" << reading->Y << ", Z:" << reading->Z;
    qInfo() << "\tlast X:" << last_xyz_.X << ", Y:" << last_xyz_.Y << ", Z:" << last_xyz_.Z;
  }
  Sleep(wait);
  const std::optional<TL::XYZ> xyz = Read("Retry measure error");
  if (xyz) {
    qInfo().nospace() << "===> #" << retry << " retry, X = " << xyz->X << " Y = " << xyz->Y
                      << " Z = " << xyz->Z;
  }
  return xyz;
}

void PatternDialogController::SetColorSensorVisible(bool is_visible) {
  p_pattern_dialog_->SetColorSensorVisible(is_visible);
}

void PatternDialogController::DialogDrawUniformityPosition(
    CalibrationEnum::UniformityPosition uniformity_position,
    CalibrationEnum::UniformityMode k_uniformity_style) {
  p_pattern_dialog_->DrawUniformityPosition(uniformity_position, k_uniformity_style);
}

void PatternDialogController::DialogShowPreviousButton(bool is_show) {
  p_pattern_dialog_->ShowPreviousButton(is_show);
}

void PatternDialogController::ReceiveBeforeUniformityData(const UniformityResultData& data) {
  p_pattern_dialog_->SetBeforeUniformityData(data);
}

void PatternDialogController::ReceiveVerifyUniformityData(const UniformityResultData& data) {
  p_pattern_dialog_->SetVerifyUniformityData(data);
}

void PatternDialogController::FinishCalibration() { p_pattern_dialog_->CloseDialog(); }

void PatternDialogController::CancelCalibration() {
  // Set first, so that a Measure still waiting further up the call stack finds it when its
  // processEvents returns.
  is_cancelled_ = true;
  p_pattern_dialog_->CloseDialog();
}
