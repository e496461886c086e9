// The worker of one run. It is made and destroyed on the GUI thread, runs one of its three slots on
// a thread of its own, and keeps the displays awake for as long as it exists.
#pragma once

#include <QObject>
#include <QString>
#include <ctime>
#include <memory>
#include <optional>

#include "Calibration/Flow/RGBWKMeasurement.h"
#include "Calibration/Pattern/CalibrationPatternData.h"
#include "Calibration/Record/CalibrationRecordTool.h"
#include "Calibration/Step/CalibrationCallbackFunctioner.h"
#include "Calibration/Step/CalibrationControl.h"
#include "Platform/KeepAwake.h"

class ProfileInstallerInterface;
class Verification;

class CalibrationThread : public QObject {
  Q_OBJECT

 public:
  CalibrationThread();
  ~CalibrationThread() override;

  void SetParameters(std::shared_ptr<CalibrationManager> p_calibration_manager,
                     CalibrationTarget calibration_target, CalibrationPatternData pattern_data,
                     MonitorCalibrationInfo monitor_info,
                     std::shared_ptr<MonitorManager> p_monitor_manager,
                     std::shared_ptr<ProfileInstallerInterface> p_profile_installer);

  // Every run ends with exactly one of these two.
  void FinishThread();
  void CancelThread();

  // Gives the on-screen display back to the user. It may be called from any thread.
  void ReleaseOsd() const;

  // What a hardware run that ended early did to give its slot back what it held before: the
  // calibration whose time the slot showed, re-applied from the history, and the brightness.
  struct SlotRestore {
    enum class Outcome {
      kUntouched,         // The run never reached the slot.
      kHadNoCalibration,  // The slot showed no time, or one that no longer belonged to it.
      kRestored,
      kNotInHistory,  // No saved record with its profile has the slot's time.
      kWriteFailed,
      kProfileNotInstalled,  // The slot holds its calibration again; the profile is not in use.
    };
    Outcome outcome = Outcome::kUntouched;
    int slot = 0;
    QString time;                   // Of the earlier calibration, as the windows show it.
    std::optional<int> brightness;  // That of the slot before the run, where it could be read.
    bool is_brightness_restored = true;
  };

  CalibrationControl control_;
  // Complete, and no longer touched by the worker, once the status is kFinished.
  CalibrationRecordTool::CalibrationRecord calibration_record_;
  // Filled before SignalCancel.
  SlotRestore slot_restore_;

 signals:
  void SignalFinish();
  void SignalCancel();

 public slots:
  void ProcessUserHardwareCalibration();
  void ProcessUserSoftwareCalibration();
  void ProcessUserVerification();

 private:
  // How far a calibration came.
  enum class Outcome {
    kDone,
    kStopped,  // By a cancel, or by a failure that has logged its own cause.
    kPanelFailed,
    kActualTargetFailed,
    kBrightnessFailed,
    kGammaFailed,
    kIllegalMatrix,
    kRefineFailed,
    kFineTuneFailed,
    kVerificationStopped,
  };

  // What a calibration learns about the panel before it corrects it.
  struct PanelModel {
    RGBWKMeasurement panel;
    CalculateMatrixMoveToTargetResult matrix{};
    GammaDataStorage curves{};
    std::array<double, 3> top_luminances{};  // Of the red, green and blue ramp.
  };

  // The steps that the runs share.
  [[nodiscard]] bool HasPatchSet() const;
  [[nodiscard]] PanelModel MakePanelModel(bool is_hardware);
  [[nodiscard]] Outcome MeasurePanel(PanelModel& model);
  [[nodiscard]] Outcome MeasureResponse(PanelModel& model);
  void AllocateTargetGamma(double white_luminance, double black_luminance);
  void CheckWhite(double black_luminance);
  [[nodiscard]] Verification MakeVerification();
  void FillRecord(const Matrix3x3<double>& matrix, double white_luminance, double black_luminance);
  [[nodiscard]] Outcome UnlessCancelled(bool has_succeeded) const;
  void SetProgress(const QString& message, int progress_value);
  MeasureContext Measure(const RGBPattern& pattern_rgb);
  void LeaveMonitor(int progress_value);

  // What the slot of a hardware run held before the run initialised it.
  struct SlotBefore {
    bool is_initialised = false;  // The run has sent the initialisation, whatever came of it.
    std::tm time{};
    bool had_lost_its_calibration = false;
    std::optional<int> brightness;
  };

  [[nodiscard]] Outcome RunHardwareCalibration();
  // False when the monitor refused to enter the slot.
  [[nodiscard]] bool NoteSlotBefore();
  void RestoreSlot();
  [[nodiscard]] SlotRestore::Outcome ReapplySavedCalibration();
  void LogTarget() const;
  void ReadFirmwareVersion();
  [[nodiscard]] bool CalibrationInitialize_HW();
  [[nodiscard]] Outcome CorrectInScaler(PanelModel& model, Matrix3x3<double>& refine_matrix);
  [[nodiscard]] bool WriteScalar(const Matrix3x3<double>& matrix, const GammaDataStorage& curves);
  [[nodiscard]] Outcome ReachLuminance(RGBWKMeasurement& panel);
  void SetCalibrationTime();
  void LogHardwareFailure(Outcome outcome) const;
  [[nodiscard]] static QString HardwareCancelBanner(Outcome outcome);

  [[nodiscard]] Outcome RunSoftwareCalibration();
  void CalibrationInitialize_SW();
  // False when the display did not take the ramp.
  [[nodiscard]] bool BuildSoftwareGammaTables(const Matrix3x1<double>& rgb_gain,
                                              const GammaDataStorage& gamma_data,
                                              const std::shared_ptr<Gamma>& p_target_gamma);
  void LogSoftwareFailure(Outcome outcome) const;

  std::shared_ptr<CalibrationManager> p_calibration_manager_;
  CalibrationTarget calibration_target_;
  CalibrationPatternData pattern_data_;
  MonitorCalibrationInfo monitor_info_;
  std::shared_ptr<MonitorManager> p_monitor_manager_;
  std::shared_ptr<ProfileInstallerInterface> p_profile_installer_;
  ScalarCalibrationData* const p_scalar_data_ = &calibration_record_.detail.scalar_data;
  VcgtData* const p_vcgt_data_ = &calibration_record_.detail.vcgt_data;
  RecordMeasurementData* const p_measurement_data_ = &calibration_record_.detail.measurement_data;
  CalibrationCallbackFunctioner callback_;
  SlotBefore slot_before_;
  Platform::StayAwake stay_awake_;
};
