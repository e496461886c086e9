// The one object through which the windows start and steer a run. It builds the run's target,
// prepares the display, and stands between the engine's worker and the patch window's controller,
// which it reaches only through its signals. Everything here runs on the GUI thread.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Calibration/Flow/CalibrationManager.h"
#include "Pellucor/Architecture/Delegate/InstrumentData.h"

class CalibrationDataCenter;
class VerificationDataCenter;
struct CalibrationData;

enum class SenderDialogController : int { Advanced = 0, Basic = 1 };

// What the result page of a finished run is made from.
struct RunResult {
  int verification_pattern_type = 0;
  CalibrationEnum::UniformityMode uniformity_mode = CalibrationEnum::UniformityMode::Off;
  CalibrationRecordTool::CalibrationRecord record;
  std::shared_ptr<ProfileInstallerInterface> p_profile_installer;
  bool is_save_enabled = false;
  bool is_icc_saved = false;  // When false, the page asks before it closes.
};

class CalibrationDelegate : public QObject {
  Q_OBJECT

 public:
  // Makes the hidden page, with its save request connected to SaveICCProfile and its closing to
  // ShowParentDialog. The delegate places, shows and keeps it.
  using ResultPageFactory = std::function<std::shared_ptr<QWidget>(const RunResult& result)>;

  CalibrationDelegate(std::shared_ptr<CalibrationDataCenter> p_calibration_data,
                      std::shared_ptr<VerificationDataCenter> p_verification_data,
                      std::shared_ptr<MonitorManager> p_monitor_manager);
  ~CalibrationDelegate() override;

  // Without a factory a finished run brings the parent dialog back at once.
  void SetResultPageFactory(ResultPageFactory factory);
  // The window that is hidden during the next run and shown again after it.
  void SetParentDialog(QWidget* p_dialog);

  // Calibrates to the sender's record, or verifies against the verification record or, with
  // `use_verification_store_target`, a browsed profile. Returns once the sensor is placed and the
  // engine has started. False when no run starts; the parent dialog is then as it was.
  [[nodiscard]] bool Start(SenderDialogController sender, CalibrationType type,
                           InstrumentData instrument, bool use_verification_store_target);

  // From the beginning of Start until the engine has let go of the monitor and the instrument.
  [[nodiscard]] bool IsRunning() const;
  // The last run's result page while it stands in for the parent dialog, otherwise null.
  [[nodiscard]] QWidget* GetOpenResultPage() const;
  // For quitting: ends a run within a bounded time and shows no further window.
  void ShutDown();

  // Whether the target's colour space can be calibrated: see ApplyRecordToTarget for the target of
  // a record. A native gamut always passes.
  [[nodiscard]] bool CheckSettings(const CalibrationTarget& target) const;

  // What the engine was given for the current or the last run.
  [[nodiscard]] const CalibrationTarget& GetCalibrationTarget() const {
    return calibration_target_;
  }
  [[nodiscard]] std::map<int, int> GetGamutTypeMap() const;
  [[nodiscard]] std::shared_ptr<VerificationDataCenter> GetVerificationDataCenter() const {
    return p_verification_data_;
  }

 public slots:
  // From the engine. The worker waits for the first three.
  MeasureContext MeasurePattern(RGBPattern pattern_rgb);
  FograMeasurementData MeasureUniformityPattern();
  void SlotSetProgress(const QString& message, int progress_value);
  void DrawUniformityPosition(CalibrationEnum::UniformityPosition uniformity_position,
                              CalibrationEnum::UniformityMode k_uniformity_style);
  void ShowPreviousButton(bool is_show);
  void SendBeforeUniformityData(const UniformityResultData& data);
  void SendVerifyUniformityData(const UniformityResultData& data);
  void Finish();
  void ThreadEnd();

  // From the patch window. Cancel may also be called while a Measure signal is being answered; that
  // reading is then not used.
  void Cancel();
  void Previous();
  void SetResumeDuringMutex(bool flag_resume);

  // From the result page. Saving only writes the last finished run's profile under that name.
  void ShowParentDialog();
  ErrorCode SaveICCProfile(const QString& icc_profile_path, const QString& icc_profile_name);

 signals:
  // For the patch window's controller. Connect them directly: a signal's result is its receiver's,
  // and false or zero without one.
  void ShowCheckSettingsFail();
  bool InitPatternPosition(int& best_resolution_x, int& best_resolution_y,
                           InstName& current_inst_name, int x, int y, int width, int height);
  bool StartCalibration();
  void FinishCalibration();
  void CancelCalibration();
  void DialogSetProgress(QString message, int progress_value);
  TL::XYZ Measure();
  void SetColor(QColor color);
  void SetColorSensorVisible(bool is_visible);
  void DialogDrawUniformityPosition(CalibrationEnum::UniformityPosition uniformity_position,
                                    CalibrationEnum::UniformityMode k_uniformity_style);
  void DialogShowPreviousButton(bool is_show);
  void PassBeforeUniformityData(UniformityResultData data);
  void PassVerifyUniformityData(UniformityResultData data);

  // IsRunning has become false, whether the run finished, was cancelled or never started. It comes
  // from the event loop.
  void SignalRunEnded();

 private:
  [[nodiscard]] bool PrepareAndStart(SenderDialogController sender, CalibrationType type,
                                     InstrumentData instrument, bool use_verification_store_target);
  [[nodiscard]] CalibrationData ChoosePreset(SenderDialogController sender) const;
  void PrepareDisplay(CalibrationType type);
  [[nodiscard]] bool OpenPatchWindow(CalibrationTarget& target, InstName& kind);
  void EndRun();
  void AnnounceRunEnd();
  [[nodiscard]] RunResult CollectResult() const;
  void ShowResultPage(const RunResult& result);
  void HideParentDialog();

  std::shared_ptr<CalibrationManager> p_calibration_manager_;
  std::shared_ptr<CalibrationDataCenter> p_calibration_data_;
  std::shared_ptr<VerificationDataCenter> p_verification_data_;
  std::shared_ptr<ProfileInstallerInterface> p_profile_installer_;
  QPointer<QWidget> p_parent_dialog_;
  CalibrationTarget calibration_target_;
  std::shared_ptr<MonitorManager> p_monitor_manager_;
  std::shared_ptr<ProfileInstallerInterface> p_run_profile_installer_;
  std::shared_ptr<QWidget> p_result_page_;
  InstrumentData instrument_data_;
  std::string profile_name_;
  ResultPageFactory result_page_factory_;
  bool is_running_ = false;
  bool is_shutting_down_ = false;
};
