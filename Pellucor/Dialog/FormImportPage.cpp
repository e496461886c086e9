#include "Pellucor/Dialog/FormImportPage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <ctime>
#include <functional>
#include <utility>

#include "Calibration/Record/ImportCal.h"
#include "Calibration/Record/TargetResult.h"
#include "Calibration/Tool/Logger.h"
#include "Calibration/monitor/MonitorManager.h"
#include "Calibration/monitor/ProfileInstallerInterface.h"
#include "Pellucor/UiComponent/Messages.h"
#include "Platform/Core/Clock.h"

namespace {

using Record = FormImportPage::Record;

constexpr int kSlotCount = 3;
constexpr int kApply = 255;
constexpr std::chrono::milliseconds kStepWait{100};

struct Step {
  std::function<bool()> write;
  int progress;  // Once the step is done.
  std::chrono::milliseconds wait = kStepWait;
};

bool HasUniformity(const Record& record) {
  return record.target.GetUniformityMode() != CalibrationEnum::UniformityMode::Off;
}

// The first write wipes the slot, so all that is to go into it must be at hand before.
bool IsComplete(const Record& record) {
  const ScalarCalibrationData& data = record.detail.scalar_data;
  return !data.red_gamma.empty() && !data.green_gamma.empty() && !data.blue_gamma.empty() &&
         !(HasUniformity(record) && data.uniformity_gain.empty());
}

// From "yyyy-MM-dd hhmmss".
std::tm CalendarTime(const QString& text) {
  const auto number = [&](int start, int length) { return text.midRef(start, length).toInt(); };
  std::tm time{};
  time.tm_year = number(0, 4) - 1900;
  time.tm_mon = number(5, 2) - 1;
  time.tm_mday = number(8, 2);
  time.tm_hour = number(11, 2);
  time.tm_min = number(13, 2);
  time.tm_sec = number(15, 2);
  qDebug().nospace() << "import calibration time y:" << time.tm_year << " m:" << time.tm_mon
                     << " d:" << time.tm_mday << " h:" << time.tm_hour << " m:" << time.tm_min
                     << " s:" << time.tm_sec;
  return time;
}

}  // namespace

FormImportPage::FormImportPage(std::shared_ptr<MonitorManager> monitor_manager, QWidget* parent)
    : QDialog(parent), monitor_manager_(std::move(monitor_manager)) {
  ui_.setupUi(this);
  QMetaObject::connectSlotsByName(this);
  InitUi();
}

void FormImportPage::InitUi() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    ui_.combobox_import_cal->addItem(QString("Cal %1").arg(slot), slot);
  }
  ui_.progressbar_import->hide();
  ui_.progressbar_import->setRange(0, 100);
  ui_.progressbar_import->setValue(0);
}

void FormImportPage::SetCalibrationRecord(Record record, MonitorCalibrationInfo monitor_info) {
  calibration_record_ = std::move(record);
  monitor_info_ = std::move(monitor_info);
  monitor_sn_ = monitor_manager_->GetCurrentMonitorSN();
  ShowQuestion();
}

void FormImportPage::SetProfileInstaller(
    std::shared_ptr<ProfileInstallerInterface> profile_installer) {
  profile_installer_ = std::move(profile_installer);
}

void FormImportPage::ShowQuestion() {
  ui_.label->setText(tr("Export the calibration result of %1 to %2")
                         .arg(calibration_record_.calibration_time, monitor_info_.model_name));
}

void FormImportPage::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ui_.retranslateUi(this);
  ShowQuestion();
}

void FormImportPage::on_pushbutton_import_yes_clicked(bool /*is_checked*/) {
  ui_.progressbar_import->show();
  ui_.pushbutton_import_yes->setEnabled(false);
  ui_.pushbutton_import_no->setEnabled(false);
  // The import delivers no events, so that nothing can change the monitor under it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  repaint();
  ImportCalibrationToCal(calibration_record_, ui_.combobox_import_cal->currentData().toInt());
  close();
}

void FormImportPage::ImportCalibrationToCal(Record record, CalibrationEnum::CalibrationMode slot) {
  // A monitor that is unplugged while the page waits leaves another one current.
  if (monitor_manager_->GetCurrentMonitorSN() != monitor_sn_) {
    ShowMessage(this,
                tr("The monitor of this record is no longer connected. Nothing was written."));
    return;
  }
  if (!QFileInfo(record.record_name).isFile()) {
    ShowMessage(this, tr("The icc profile was lost, you can't import this record."));
    return;
  }
  // The import leaves a linear ramp beneath the monitor's own correction, and a compositor that
  // keeps the ramps to itself would leave whatever it holds on top of it.
  if (monitor_manager_->IsWaylandSession()) {
    qWarning() << "The gamma ramps are out of reach under Wayland; nothing is imported.";
    ShowMessage(this,
                tr("The monitor's gamma cannot be set under Wayland, so no calibration can be "
                   "imported in this session. Please log out, choose an X11 session (\"GNOME on "
                   "Xorg\" under the gear button of Debian's login screen) and log in again. "
                   "Nothing was written."));
    return;
  }
  // The record reads its file only while it holds no detail.
  record.detail = {};
  record.GetCalibrationRecordResult();
  if (!IsComplete(record)) {
    ShowMessage(this, tr("The calibration data of this record is missing or damaged. Nothing was "
                         "written to the monitor."));
  } else if (!WriteToMonitor(record, slot)) {
    ShowMessage(this, tr("Writing to the monitor failed, and Cal %1 may now be incomplete. Please "
                         "check the USB cable and try again.")
                          .arg(slot));
  } else if (!InstallICCProfile(record.record_name)) {
    ShowMessage(this, tr("The calibration was written to the monitor, but its ICC profile could "
                         "not be installed."));
  } else {
    ui_.progressbar_import->setValue(100);
  }
}

bool FormImportPage::WriteToMonitor(Record& record, CalibrationEnum::CalibrationMode slot) {
  CalibrationTarget& target = record.target;
  const auto curve = CreateTargetGammaInRange(target, record.max_luminance, record.min_luminance);
  const ScalarCalibrationData& data = record.detail.scalar_data;
  const bool is_compact = monitor_info_.UsesCompactTables();
  ImportCal monitor(monitor_manager_);
  const auto write_post_gamma = [&] {
    return monitor.WritePostGammaToScalar(data.red_gamma, data.green_gamma, data.blue_gamma, slot,
                                          is_compact);
  };
  const auto write_uniformity = [&] {
    return !HasUniformity(record) ||
           monitor.WriteUniformityData(target.GetUniformityMode(), slot, data.uniformity_gain);
  };
  const Step steps[] = {
      {[&] { return monitor.SetOSDLock(true); }, 5},
      {[&] { return monitor.CalibrationInitialize(slot); }, 10},
      {[&] { return monitor.SetBrightness(target.GetBrightness()); }, 12},
      {[&] { return monitor.WritePreGammaToScalar(curve, slot, is_compact); }, 35},
      {[&] { return monitor.WriteMatrixToScalar(data.matrix, slot, is_compact); }, 50},
      {write_post_gamma, 85},
      {[&] { return monitor.ApplyCalibration(kApply); }, 85},
      {write_uniformity, 85, {}},
      {[&] { return monitor.SetCalibrationTime(slot, CalendarTime(record.calibration_time)); }, 85},
      {[&] { return monitor.SetOSDLock(false); }, 85, {}},
  };
  for (const Step& step : steps) {
    if (!step.write()) {
      LOG_IF_FAILED(monitor.SetOSDLock(false));
      return false;
    }
    Platform::GetClock()->Sleep(step.wait);
    ui_.progressbar_import->setValue(step.progress);
  }
  return true;
}

bool FormImportPage::InstallICCProfile(const QString& path) {
  RETURN_FALSE_IF_NULL(profile_installer_);
  ProfileInstallerInterface& installer = *profile_installer_;
  std::wstring device_name;
  std::wstring device_key;
  monitor_manager_->GetCurrentMonitorDeviceNameAndKey(device_name, device_key);
  installer.SetMonitorDevice(device_name, device_key);

  std::wstring current;
  installer.GetCurrentProfile(0, current);
  // Also without a profile: a software run that was not saved leaves its correction in the ramp,
  // where it would act on top of the monitor's.
  if (!installer.ResetGammaRamp() && !current.empty()) {
    qDebug() << "Restore gamma ramp failed; Uninstall ICC Profile: "
             << QString::fromStdWString(current);
    installer.UninstallProfile(current, false);
  }

  const std::wstring profile = path.toStdWString();
  qDebug() << "Disassociate ICC Profile " << path << "from device";
  installer.DisassociateProfile(profile);
  qDebug() << "Uninstall ICC Profile";
  installer.UninstallProfile(profile, false);
  qDebug() << "Install ICC Profile";
  if (!installer.InstallProfile(profile)) return false;
  qDebug() << "Associate ICC Profile with device";
  return installer.AssociateProfile(profile);
}
