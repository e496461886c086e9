// The application object. It owns every long-lived object and hands them to each other, runs the
// start-up behind the loading frame, and follows instruments, monitors and hubs as they come and
// go.
#pragma once

#include <QObject>
#include <deque>
#include <memory>
#include <string>

#include "Pellucor/System/NativeEvent/EventType.h"

class AdvancedDialog;
class AdvancedDialogController;
class BasicDialog;
class BasicDialogController;
class CalibrationDataCenter;
class CalibrationDelegate;
class FormLoading;
class InstrumentsDelegate;
class MenuSystem;
class MonitorManager;
class PatternDialog;
class PatternDialogController;
class PellucorDialogManager;
class SelectDialog;
class Setting;
class VerificationDataCenter;
class WinNativeEventFilter;

class Pellucor : public QObject {
  Q_OBJECT

 public:
  enum class InstrumentState { Equal, Changed };
  enum class MonitorState { Equal, Changed };

  Pellucor();
  ~Pellucor() override;

  // The steps of the start-up, in their order. A step that fails is logged and stops nothing.
  void CheckVersionAtStart();
  void Init();
  void ShowFirstDialog();
  void SetOSDStatusOfAllMonitors(bool is_quitting);

  // During a run a wake-up is ignored, and the other events wait for its end: following them would
  // take the monitor and the instrument away from the engine.
  void OnNativeEvent(EventType type, const std::string& name);

  // Ends the event loop. A run is cancelled first, since its reading may be keeping the loop
  // waiting.
  void Quit();
  // After the event loop: whether a run has outlasted the shut-down's wait for it.
  [[nodiscard]] bool IsRunUnderWay() const;

 public slots:
  void OnAppQuit();

 protected:
  // Each is made from those before it, and they go in the reverse order.
  std::shared_ptr<FormLoading> p_form_loading_;
  std::shared_ptr<Setting> p_setting_;
  std::shared_ptr<CalibrationDataCenter> p_calibration_data_;
  std::shared_ptr<VerificationDataCenter> p_verification_data_;
  std::shared_ptr<MonitorManager> p_monitor_manager_;
  std::shared_ptr<InstrumentsDelegate> p_instruments_delegate_;
  std::shared_ptr<CalibrationDelegate> p_calibration_delegate_;
  std::shared_ptr<MenuSystem> p_menu_system_;
  std::shared_ptr<SelectDialog> p_select_dialog_;
  std::shared_ptr<BasicDialog> p_basic_dialog_;
  std::shared_ptr<AdvancedDialog> p_advance_dialog_;
  std::shared_ptr<PatternDialog> p_pattern_dialog_;
  std::shared_ptr<BasicDialogController> p_basic_controller_;
  std::shared_ptr<AdvancedDialogController> p_advance_controller_;
  std::shared_ptr<PatternDialogController> p_pattern_controller_;
  std::shared_ptr<PellucorDialogManager> p_dialog_manager_;
  std::shared_ptr<WinNativeEventFilter> p_native_event_;

 private:
  struct DeviceChange {
    bool operator==(const DeviceChange&) const = default;

    EventType type;
    std::string name;
  };

  void SetProgress(int percent);
  void ReloadCalibrationData();

  MonitorState MonitorInitialization(bool isInitial);
  [[nodiscard]] bool CreateMonitorCapabilityString();
  InstrumentState InitInstrument();
  InstrumentState InitInstrument(EventType type, const std::string& name);

  void OnWakeUp();
  void FollowPendingChanges();
  void FollowChange(const DeviceChange& change);
  [[nodiscard]] MonitorState FollowMonitors(EventType type);
  void UnlockOSDOfAllMonitors();

  std::deque<DeviceChange> pending_changes_;
  bool is_following_change_ = false;
  bool is_quitting_ = false;
};

// Installs the translator of the language in the user's settings.
void SetupLanguageSupport();
