// The calibration engine as the application sees it. It lives on the GUI thread and runs one
// hardware, software or verification run at a time on a worker thread.
//
// Every run ends in one of two ways: SignalFinishCalibration; or SignalCalibrationCancel, the
// cancel message, and SignalThreadEnd.
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

#include "Calibration/Algorithm/UniformityResultData.h"
#include "Calibration/ICCProfile/IccProfile.h"
#include "Calibration/Pattern/MeasurementRecords.h"
#include "Calibration/Record/CalibrationRecordTool.h"
#include "Calibration/Setting/CalibrationTarget.h"

class Calibration;
class MonitorManager;
class ProfileInstallerInterface;

class CalibrationManager : public QObject {
  Q_OBJECT

 public:
  // Shows the translated reason for a cancelled run, and returns once the user has seen it.
  using CancelMessagePresenter = std::function<void(const QString& text)>;

  static constexpr std::chrono::milliseconds kShutDownLimit{3000};

  // Registers the argument types of the queued signals.
  explicit CalibrationManager(QObject* p_parent = nullptr);
  ~CalibrationManager() override;

  // The owner calls this once, before the first run. Each run then keeps the manager alive.
  void SetSelf(const std::shared_ptr<CalibrationManager>& p_self);
  // The engine has no widgets of its own; without a presenter the message is only logged.
  void SetCancelMessagePresenter(CancelMessagePresenter presenter);

  // The target's calibration type chooses the run; only a software run needs the installer. A run
  // that cannot proceed ends as a cancelled one. False, and no signal follows, only when a run is
  // still under way or SetSelf was not called.
  bool Start(CalibrationTarget target, std::shared_ptr<MonitorManager> p_monitor_manager,
             std::shared_ptr<ProfileInstallerInterface> p_profile_installer);

  // These three do nothing between runs, and are always true.
  // Cancel also wakes a waiting worker. A receiver of a measure signal whose instrument has failed
  // calls it before it returns: that reading then reaches neither the monitor nor a result.
  bool Cancel();
  // Asks a uniformity walk to step back at the next SetResume(true).
  bool Previous();
  // False pauses the run; true resumes it, or confirms one uniformity position.
  bool SetResume(bool flag_resume);

  // For quitting: cancels the run and delivers events until it has ended, without the cancel
  // message and without SignalThreadEnd. When the limit runs out first, it releases the monitor's
  // on-screen display itself and returns false; the worker then still runs, and the process must
  // not destroy its static objects under it.
  bool ShutDown(std::chrono::milliseconds limit = kShutDownLimit);

  // From Start until the worker is released, which follows the run's last signal from the worker.
  [[nodiscard]] bool IsRunning() const;
  [[nodiscard]] bool IsCancelRequested() const;

  // The record of the last finished run, from its SignalFinishCalibration on. Copy what you keep.
  [[nodiscard]] const CalibrationRecordTool::CalibrationRecord& GetCalibrationResult() const;
  // The profile of that run, built right after the receivers of SignalFinishCalibration have run.
  // It is empty, and cannot be written, when it could not be built.
  [[nodiscard]] const IccProfile& GetIccProfile() const;

 signals:
  // Emitted on the GUI thread; all others come from the worker.
  void SignalThreadEnd();

  // Connect these three with Qt::BlockingQueuedConnection.
  void SignalSetProgress(QString message, int progress_value);
  MeasureContext SignalMeasurePattern(RGBPattern pattern_rgb);
  FograMeasurementData SignalMeasureUniformityPattern();

  void SignalSendUniformityData(UniformityResultData data);
  void SignalSendVerifyUniformityData(UniformityResultData data);
  void SignalDrawMeasurePosition(CalibrationEnum::UniformityPosition uniformity_position,
                                 CalibrationEnum::UniformityMode uniformity_mode);
  void SignalShowPreviousButton(bool is_show);
  void SignalFinishCalibration();
  void SignalCalibrationCancel();

 private:
  std::weak_ptr<CalibrationManager> p_self_;
  std::shared_ptr<Calibration> calibration_;
};

Q_DECLARE_METATYPE(RGBPattern)
Q_DECLARE_METATYPE(UniformityResultData)
Q_DECLARE_METATYPE(CalibrationEnum::UniformityMode)
Q_DECLARE_METATYPE(CalibrationEnum::UniformityPosition)
