/*
 * Asks whether to write a stored calibration to the monitor and carries it out.
 * SetCalibrationRecord keeps the record together with the serial number of the current monitor;
 * the yes button then runs the checks, the write and the profile installation in one go on the
 * calling thread. Everything that can be checked beforehand is checked before the first write, and
 * each failure shows its own message.
 */
#include "Pellucor/Dialog/FormImportPage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <utility>

#include "Calibration/Record/ImportCal.h"
#include "Calibration/Tool/Logger.h"
#include "Calibration/monitor/MonitorManager.h"
#include "Pellucor/UiComponent/Messages.h"

namespace {

// Slots count from 1. The number serves as the label "Cal 1" to "Cal 3" and as the entry's data,
// which is later passed on as the calibration mode.
constexpr int kSlotCount = 3;

}  // namespace

FormImportPage::FormImportPage(std::shared_ptr<MonitorManager> monitor_manager, QWidget* parent)
    : QDialog(parent), monitor_manager_(std::move(monitor_manager)) {
  // The widgets must exist before the slots are connected, because they are looked up by object
  // name.
  ui_.setupUi(this);
  QMetaObject::connectSlotsByName(this);
  InitUi();
}

void FormImportPage::InitUi() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    ui_.combobox_import_cal->addItem(QString("Cal %1").arg(slot), slot);
  }
  // The bar stays hidden until the user confirms.
  ui_.progressbar_import->hide();
  ui_.progressbar_import->setRange(0, 100);
  ui_.progressbar_import->setValue(0);
}

void FormImportPage::SetCalibrationRecord(Record record, MonitorCalibrationInfo monitor_info) {
  calibration_record_ = std::move(record);
  monitor_info_ = std::move(monitor_info);
  // Remembered now, so that the import can tell whether another monitor has become current while
  // the question was open.
  monitor_sn_ = monitor_manager_->GetCurrentMonitorSN();
  ShowQuestion();
}

void FormImportPage::SetProfileInstaller(
    std::shared_ptr<ProfileInstallerInterface> profile_installer) {
  profile_installer_ = std::move(profile_installer);
}

void FormImportPage::ShowQuestion() {
  // Both values are filled in by one call, so a percent sign in the first cannot be mistaken for
  // the second placeholder.
  ui_.label->setText(tr("Export the calibration result of %1 to %2")
                         .arg(calibration_record_.calibration_time, monitor_info_.model_name));
}

void FormImportPage::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  ui_.retranslateUi(this);
  // The question contains values of the record, so it is put together again after the form has
  // renewed its fixed texts.
  ShowQuestion();
}

void FormImportPage::on_pushbutton_import_yes_clicked(bool /*is_checked*/) {
  ui_.progressbar_import->show();
  // Both answers are disabled before the repaint, so the page shows them that way during the
  // import.
  ui_.pushbutton_import_yes->setEnabled(false);
  ui_.pushbutton_import_no->setEnabled(false);
  // The import delivers no events, so that nothing can change the monitor under it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  // Showing the bar only posts a layout request, which is delivered just above so that the bar has
  // its place. A repaint draws at once, whereas an update would wait for the event loop, which
  // does not run until the import is over.
  repaint();
  ImportCalibrationToCal(calibration_record_, ui_.combobox_import_cal->currentData().toInt());
  // The page closes after a failure as well; the message has been shown by then.
  close();
}

void FormImportPage::ImportCalibrationToCal(Record record, CalibrationEnum::CalibrationMode slot) {
  // A monitor that is unplugged while the page waits leaves another one current.
  if (monitor_manager_->GetCurrentMonitorSN() != monitor_sn_) {
    ShowMessage(this,
                tr("The monitor of this record is no longer connected. Nothing was written."));
    return;
  }
  // The record's name is the path of its profile. A missing file or a directory ends the import
  // here, before the monitor is changed, since the profile could not be installed afterwards.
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
  // This fills the detail of the local copy only; calibration_record_ stays as it was set.
  record.GetCalibrationRecordResult();
  // The chain does the work in its conditions: the write starts only with complete data, and the
  // installation only after a successful write. A failed installation does not undo the write.
  if (!ImportCal::IsComplete(record)) {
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
    // Reached only when both the write and the installation succeeded.
    ui_.progressbar_import->setValue(100);
  }
}

bool FormImportPage::WriteToMonitor(Record& record, CalibrationEnum::CalibrationMode slot) {
  ImportCal monitor(monitor_manager_);
  // The time handed over is that of the original calibration, not of this import. The callback
  // moves the bar as the write reports its percentage.
  return monitor.WriteRecord(record, slot, monitor_info_.UsesCompactTables(),
                             ImportCal::CalendarTime(record.calibration_time),
                             [this](int percent) { ui_.progressbar_import->setValue(percent); });
}

bool FormImportPage::InstallICCProfile(const QString& path) {
  // Without an installer the result is false, and the user is told that the calibration was
  // written but the profile was not installed. SetProfileInstaller therefore has to be called
  // before the page runs.
  RETURN_FALSE_IF_NULL(profile_installer_);
  return ImportCal(monitor_manager_).InstallProfile(*profile_installer_, path);
}
