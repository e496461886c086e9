/*
 * Passes the application's calls on to a Calibration object that carries out the run, and refuses
 * a start while another run is under way. SetSelf has to come before Start, which turns the weak
 * self-reference into a shared one for the length of the run.
 */
#include "Calibration/Flow/CalibrationManager.h"

#include <QDebug>
#include <utility>

#include "Calibration/Flow/Calibration.h"

CalibrationManager::CalibrationManager(QObject* p_parent)
    : QObject(p_parent), calibration_(std::make_shared<Calibration>()) {
  // Queued delivery between threads has to copy the arguments, and needs their types registered
  // for that.
  qRegisterMetaType<RGBPattern>();
  qRegisterMetaType<UniformityResultData>();
  qRegisterMetaType<CalibrationEnum::UniformityMode>();
  qRegisterMetaType<CalibrationEnum::UniformityPosition>();
}

CalibrationManager::~CalibrationManager() = default;

void CalibrationManager::SetSelf(const std::shared_ptr<CalibrationManager>& p_self) {
  // Kept weak, since a shared reference to itself would keep the manager from ever being
  // destroyed.
  p_self_ = p_self;
}

void CalibrationManager::SetCancelMessagePresenter(CancelMessagePresenter presenter) {
  calibration_->SetCancelMessagePresenter(std::move(presenter));
}

bool CalibrationManager::Start(CalibrationTarget target,
                               std::shared_ptr<MonitorManager> p_monitor_manager,
                               std::shared_ptr<ProfileInstallerInterface> p_profile_installer) {
  // Checked before anything is handed over, because SetParameters would overwrite the members that
  // a current run still uses.
  if (p_self_.expired() || IsRunning()) {
    qWarning() << "Cannot start:"
               << (IsRunning() ? "a run is under way" : "SetSelf was not called");
    return false;
  }
  // The manager owns calibration_, which now owns the manager in turn. SlotFinish and SlotCancel
  // break this cycle by moving the reference out.
  calibration_->SetParameters(p_self_.lock(), std::move(target), std::move(p_monitor_manager),
                              std::move(p_profile_installer));
  calibration_->StartThread();
  return true;
}

bool CalibrationManager::Cancel() {
  qDebug() << "Call calibration_->Cancel()";
  calibration_->Cancel();
  return true;
}

bool CalibrationManager::Previous() {
  qDebug() << "Call calibration_->Previous()";
  calibration_->Previous();
  return true;
}

bool CalibrationManager::SetResume(bool flag_resume) {
  return calibration_->SetResumeDuringMutex(flag_resume);
}

bool CalibrationManager::ShutDown(std::chrono::milliseconds limit) {
  return calibration_->ShutDown(limit);
}

bool CalibrationManager::IsRunning() const { return calibration_->IsRunning(); }

bool CalibrationManager::IsCancelRequested() const { return calibration_->IsCancelRequested(); }

const CalibrationRecordTool::CalibrationRecord& CalibrationManager::GetCalibrationResult() const {
  return calibration_->GetRecord();
}

const IccProfile& CalibrationManager::GetIccProfile() const {
  return calibration_->GetIccProfile();
}
