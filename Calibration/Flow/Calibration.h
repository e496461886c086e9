// The run controller, on the GUI thread: it makes a worker and a thread for each run, handles the
// run's end, and keeps the result of the last finished run.
#pragma once

#include <QObject>
#include <QThread>
#include <chrono>
#include <memory>

#include "Calibration/Flow/CalibrationManager.h"
#include "Calibration/ICCProfile/CalibrationResult.h"

class CalibrationThread;

// CalibrationManager describes the operations that it forwards here.
class Calibration : public QObject {
  Q_OBJECT

 public:
  void SetCancelMessagePresenter(CalibrationManager::CancelMessagePresenter presenter);
  // The manager, and with it this object, is kept alive until the run has ended.
  void SetParameters(std::shared_ptr<CalibrationManager> p_calibration_manager,
                     CalibrationTarget calibration_target,
                     std::shared_ptr<MonitorManager> p_monitor_manager,
                     std::shared_ptr<ProfileInstallerInterface> p_profile_installer);
  // Only between runs.
  void StartThread();
  bool ShutDown(std::chrono::milliseconds limit);

  [[nodiscard]] bool IsRunning() const { return p_calibration_worker_ != nullptr; }
  [[nodiscard]] bool IsCancelRequested() const;
  [[nodiscard]] const CalibrationRecordTool::CalibrationRecord& GetRecord() const;
  [[nodiscard]] const IccProfile& GetIccProfile() const { return calibration_result_.icc_profile; }

 public slots:
  void Cancel();
  void Previous();
  void SlotFinish();
  void SlotCancel();
  bool SetResumeDuringMutex(bool flag_resume);

 private:
  // Only after the worker's last signal: until then it may be waiting for this thread.
  void ReleaseThread();

  std::shared_ptr<CalibrationManager> p_calibration_manager_;
  std::unique_ptr<QThread> p_thread_;
  std::shared_ptr<CalibrationThread> p_calibration_worker_;
  std::shared_ptr<MonitorManager> p_monitor_manager_;
  CalibrationTarget calibration_target_;
  std::shared_ptr<ProfileInstallerInterface> p_profile_installer_;
  CalibrationResult calibration_result_;
  CalibrationManager::CancelMessagePresenter present_cancel_message_;
  bool is_presenting_ = false;
  bool is_shutting_down_ = false;
};
