// The modal page that writes a stored calibration into one of the current monitor's three slots
// and installs its profile again. It closes after the attempt, and tells the user of a failure.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "Calibration/Record/CalibrationRecordTool.h"
#include "Pellucor/Dialog/FormImportPageUi.h"

class MonitorManager;
class ProfileInstallerInterface;

class FormImportPage : public QDialog {
  Q_OBJECT

 public:
  using Record = CalibrationRecordTool::CalibrationRecord;

  explicit FormImportPage(std::shared_ptr<MonitorManager> monitor_manager,
                          QWidget* parent = nullptr);

  // Call both before the page is run. The record must be in the history: its detail is read there.
  void SetCalibrationRecord(Record record, MonitorCalibrationInfo monitor_info);
  void SetProfileInstaller(std::shared_ptr<ProfileInstallerInterface> profile_installer);

 protected:
  void changeEvent(QEvent* event) override;

 private slots:
  void on_pushbutton_import_yes_clicked(bool is_checked);
  void on_pushbutton_import_no_clicked(bool /*is_checked*/) { close(); }
  void on_pushbutton_close_clicked(bool /*is_checked*/) { close(); }

 private:
  void InitUi();
  void ShowQuestion();
  void ImportCalibrationToCal(Record record, CalibrationEnum::CalibrationMode slot);
  [[nodiscard]] bool WriteToMonitor(Record& record, CalibrationEnum::CalibrationMode slot);
  [[nodiscard]] bool InstallICCProfile(const QString& path);

  FormImportPageUi ui_;
  Record calibration_record_;
  MonitorCalibrationInfo monitor_info_;
  std::string monitor_sn_;  // Of the monitor that was current when the record was set.
  std::shared_ptr<ProfileInstallerInterface> profile_installer_;
  std::shared_ptr<MonitorManager> monitor_manager_;
};
