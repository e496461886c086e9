// The simple main window: pick a monitor, an instrument and a preset, then start. It holds no data;
// its controller fills the menus and answers the signals.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Pellucor/Data/Choices.h"
#include "Pellucor/Dialog/Basic/BasicDialogUi.h"
#include "Pellucor/UiComponent/MainWindow.h"
#include "Pellucor/UiComponent/MethodBase.h"

class BasicCalibrationMenuRegion;
class BasicColorimeterMenuRegion;
class BasicMenuRegion;
class BasicMonitorMenuRegion;
class Setting;

class BasicDialog : public MainWindow {
  Q_OBJECT

 public:
  // A preset's name, and its two choices in this window.
  using PresetChoice = std::tuple<std::string, LuminanceType, CalModeType>;

  BasicDialog(std::shared_ptr<MenuSystem> p_menu_system, std::shared_ptr<Setting> p_setting,
              QWidget* parent = nullptr);

  // `texts` holds the entries' second lines by id.
  bool SetMonitorMenuItems(const std::vector<MenuItem>& items,
                           const std::map<int, std::string>& texts);
  bool SetColorimeterMenuItems(const std::vector<MenuItem>& items);
  bool SetCalibrationMenuItems(const std::vector<MenuItem>& items);

  // False for a negative index.
  bool SetMonitorMenuCurrent(int index);
  bool SetColorimeterMenuCurrent(int index);
  bool SetCalibrationMenuCurrent(int index);

  // Writes the second line of a step's button.
  static void SetElidedText(TrackedTwoLineTextButton* button, const QString& text);
  // Shows the preset in the two boxes and in its step's button, without a signal, and the slot's
  // choice and time unless the preset is the software calibration.
  void ShowPresetChoice(const PresetChoice& choice) const;
  // The choice of a calibration slot and its last calibration.
  void SetSlotRowsVisible(bool is_visible) const;

  BasicDialogUi ui_;

 signals:
  void ShowAppInfo();
  void SwitchToAdvancedMode();
  // These three need a directly connected receiver, which answers with what is current now.
  std::string PressedMonitorItem(int index);
  std::string PressedColorimeterItem(int index);
  BasicDialog::PresetChoice PressedCalibrationItem(int index);
  void ChangeLuminance(LuminanceType value);
  void ChangeCalMode(CalModeType value);
  // On every show.
  void UpdateCalMode();

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private slots:
  void on_combobox_page_luminance_currentIndexChanged(int index);
  void on_combobox_page_target_currentIndexChanged(int index);
  void OnAppInfoClicked();
  void OnSwitchClicked() { emit SwitchToAdvancedMode(); }
  void OnMonitorClicked() { ShowStep(0); }
  void OnColorimeterClicked() { ShowStep(1); }
  void OnCalibrationClicked() { ShowStep(2); }
  void OnMonitorItemPressed(int id);
  void OnColorimeterItemPressed(int id);
  void OnCalibrationItemPressed(int id);
  void OnStartCalibrationPressed() { ShowStartPicture(MethodType::Clicked); }
  void OnStartCalibrationHoverEnter() { ShowStartPicture(MethodType::Hovered); }
  void OnStartCalibrationHoverLeave() { ShowStartPicture(MethodType::Normal); }

 private:
  void SetUpMainMenu();
  void SetUpLists();
  void FillBoxes() const;
  void ReloadMenu() const;
  void ShowStep(int page) const;
  void ShowStartPicture(MethodType state) const;

  std::shared_ptr<MenuSystem> p_menu_system_;
  std::shared_ptr<BasicMenuRegion> p_menu_region_;
  std::shared_ptr<BasicMonitorMenuRegion> p_monitor_region_;
  std::shared_ptr<BasicColorimeterMenuRegion> p_colorimeter_region_;
  std::shared_ptr<BasicCalibrationMenuRegion> p_calibration_region_;
  std::shared_ptr<Setting> p_setting_;
};
