// The end of a finished run: its result page, and saving its profile.
#include <QDebug>
#include <algorithm>
#include <cerrno>

#include "Calibration/monitor/MonitorManager.h"
#include "Pellucor/Architecture/Delegate/CalibrationDelegate.h"
#include "Pellucor/Tool/MonitorTool.h"

namespace {

// The description of a version 2 profile holds 7-bit text only.
std::wstring ToDescription(const QString& name, int icc_version) {
  std::wstring text = name.toStdWString();
  // With version 2, "Büro 2" becomes "B?ro 2": one question mark for each character from 0x80 up,
  // so the length stays the same. Other versions keep the name as typed.
  if (icc_version == CalibrationTarget::kIccVersion2) {
    std::ranges::replace_if(
        text, [](wchar_t character) { return character >= 0x80; }, L'?');
  }
  return text;
}

}  // namespace

void CalibrationDelegate::Finish() {
  // First of all: closing the patch window delivers events, and the engine may then let go.
  const RunResult result = CollectResult();
  emit FinishCalibration();
  if (result_page_factory_ && !is_shutting_down_) {
    ShowResultPage(result);
  } else {
    ShowParentDialog();
  }
  EndRun();
}

// Relies on PrepareAndStart having stored target, instrument and profile name together once the
// engine had started, so that all three belong to the run that has just finished.
RunResult CalibrationDelegate::CollectResult() const {
  const CalibrationTarget& target = calibration_target_;
  const bool is_verification = target.GetCalibrationType() == CalibrationType::Verification;
  // A calibration can always be saved. A verification against a browsed profile cannot, since
  // ApplyProfileToTarget gives it kGammaUser. A verification counts as already saved, so its page
  // closes without asking.
  RunResult result{
      .verification_pattern_type = target.GetVerificationPatternType(),
      .uniformity_mode = target.GetUniformityMode(),
      .record = p_calibration_manager_->GetCalibrationResult(),
      .p_profile_installer = p_profile_installer_,
      .is_save_enabled = !is_verification || target.GetGammaType() != ColorSupport::kGammaUser,
      .is_icc_saved = is_verification,
  };
  result.record.sensor_name = QString::fromStdString(instrument_data_.name_);
  result.record.sensor_sn = QString::fromStdString(instrument_data_.serial_number_);
  result.record.profile_name = QString::fromStdString(profile_name_);
  return result;
}

void CalibrationDelegate::ShowResultPage(const RunResult& result) {
  // The new page replaces the last run's in p_result_page_. The factory must not return null,
  // because the page is dereferenced below.
  p_result_page_ = result_page_factory_(result);
  HideParentDialog();

  std::wstring device_name;
  std::wstring device_key;
  p_monitor_manager_->GetCurrentMonitorDeviceNameAndKey(device_name, device_key);
  const QString screen_name = QString::fromStdWString(device_name);
  qDebug() << "Get current monitor dvice name:" << screen_name
           << "and key:" << QString::fromStdWString(device_key);
  // Placed while still hidden, so that it does not first appear on another monitor.
  MonitorTool::CentreOnMonitor(*p_result_page_, screen_name.toStdString());
  p_result_page_->show();
  p_result_page_->activateWindow();
}

QWidget* CalibrationDelegate::GetOpenResultPage() const {
  // A page can be held here without being on screen, so its visibility is tested too. The caller
  // gets a plain pointer and no ownership.
  return p_result_page_ && p_result_page_->isVisible() ? p_result_page_.get() : nullptr;
}

ErrorCode CalibrationDelegate::SaveICCProfile(const QString& icc_profile_path,
                                              const QString& icc_profile_name) {
  qDebug() << "======= Enter =======";
  qDebug() << "icc profile name: " << icc_profile_name << ". path: " << icc_profile_path;
  IccProfile profile = p_calibration_manager_->GetIccProfile();
  ErrorCode code =
      profile.SetText("desc", ToDescription(icc_profile_name, calibration_target_.GetIccVersion()));
  // A description that could not be set stops the save before a file is written.
  if (code == ErrorCode::Success) code = profile.Write(icc_profile_path.toStdWString());
  // The caller names the cause of a failed write.
  const int error = errno;
  qDebug() << "Write ICC profile returns: " << static_cast<int>(code);
  qDebug() << "======= Leave =======";
  // Logging may change errno, so the saved value is put back after the last message.
  errno = error;
  return code;
}
