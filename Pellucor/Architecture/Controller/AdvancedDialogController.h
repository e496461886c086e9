// Keeps the advanced window in step with the attached devices and the calibration targets, and
// starts its runs. Which monitor, instrument and target are current is held by the shared objects.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>

class AdvancedDialog;
class CalibrationDataCenter;
class CalibrationDelegate;
class Cie1931DiagramImage;
class Cie1976DiagramImage;
class ControlHelper;
class InstrumentsDelegate;
class MonitorManager;
class MoreSettingDialog;
class QGraphicsScene;
class Setting;
struct AdvancedDialogUi;
struct CieDiagramImageSetting;

class AdvancedDialogController : public QObject {
  Q_OBJECT

 public:
  AdvancedDialogController(std::shared_ptr<AdvancedDialog> p_dialog,
                           std::shared_ptr<MonitorManager> p_monitor_manager,
                           std::shared_ptr<CalibrationDelegate> p_calibration_delegate,
                           std::shared_ptr<InstrumentsDelegate> p_instruments_delegate,
                           std::shared_ptr<CalibrationDataCenter> p_calibration_data,
                           std::shared_ptr<Setting> p_setting);

  // The refreshes. They make other devices current for a moment, so they are not for use during a
  // run. A step that fails is logged, and the result is true all the same.

  // After the targets have been loaded: shows the first of them.
  bool InitUi();
  // Stays with the current target.
  bool RefreshUi(bool update_by_switch);
  // Loads the current monitor's targets.
  void UpdateMenuUiOnMonitorChange();
  bool UpdateMenuUiOnUSBChange(bool usb_device, bool usb_hub);

  // Devices and runs.
 private slots:
  void OnCalibrationClicked();
  void OnVerificationClicked();
  // These two give the name of the device that is current afterwards.
  std::string OnPressedMonitorItem(int index);
  std::string OnPressedColorimeterItem(int index);

 private:
  void ConnectDevicesAndRuns();
  void ConnectTargetEditing();
  void ConnectVerification();
  void ConnectCustomTargets();
  bool UpdateMonitorMenu();
  void UpdateColorimeterMenu();
  bool UpdateMenuDeviceText();
  // The end of every refresh. An open edit is dropped, and a record is the verification's target.
  void UpdateTargetPages(bool update_by_switch);
  void DropOpenEdit();
  // Whether the current instrument can measure the grid of that entry of a uniformity box on the
  // current monitor. If not, the user is told.
  [[nodiscard]] bool CheckColorimeterUniformity(int index);
  [[nodiscard]] bool CheckMonitorIsPresent();

  // The calibration target.
 private slots:
  void OnCalibrationProfileChanged(int index);
  void OnLuminanceChanged(int index);
  void OnWhitePointChanged(int index);
  void OnColorSpaceChanged(int index);
  void OnGammaChanged(int index);
  void OnUniformityChanged(int index);
  void OnCalModeChanged(int index);
  void OnCustomLuminanceChanged(int value);
  void OnCctCustomChanged(int value);
  void OnWhitePointXChanged(double value);
  void OnWhitePointYChanged(double value);
  void OnRedXChanged(double /*value*/) { OnPrimaryChanged(); }
  void OnRedYChanged(double /*value*/) { OnPrimaryChanged(); }
  void OnGreenXChanged(double /*value*/) { OnPrimaryChanged(); }
  void OnGreenYChanged(double /*value*/) { OnPrimaryChanged(); }
  void OnBlueXChanged(double /*value*/) { OnPrimaryChanged(); }
  void OnBlueYChanged(double /*value*/) { OnPrimaryChanged(); }
  void OnGammaValueChanged(double value);
  void OnMoreSettingClicked();
  void OnMoreSettingDialogReturn();
  void UpdateCalMode();

 private:
  bool UpdateCalibrationData();
  bool UpdateCalibrationUi(bool update_by_switch, bool update_by_profile_change);
  void OnPrimaryChanged();

  // The user's own targets.
 private slots:
  void OnCalibrationAddClicked();
  void OnCalibrationMinusClicked();
  void OnCalibrationEditClicked();
  void OnCalibrationCancelClicked();
  void OnCalibrationSaveClicked();

  // The verification's settings.
 private slots:
  void OnVerificationProfileChanged(int index);
  void OnVerificationProfileSelected(int index);
  void OnUniformityVerificationChanged(int index);
  void OnTestPatternChanged(int index);

 private:
  // Refills the list of targets and selects the entry of the one in force.
  bool UpdateProfileCombobox();
  bool UpdateVerificationTarget(bool from_profile);

  // The chromaticity diagrams.
 private slots:
  void OnRadioCie1931Clicked();
  void OnRadioCie1976Clicked();

 private:
  void UpdateChromaticityDiagram(bool verification_target);

  const AdvancedDialogUi* p_ui_;
  std::shared_ptr<AdvancedDialog> p_dialog_;
  std::shared_ptr<MonitorManager> p_monitor_manager_;
  std::shared_ptr<CalibrationDelegate> p_calibration_delegate_;
  std::shared_ptr<InstrumentsDelegate> p_instruments_delegate_;
  std::shared_ptr<ControlHelper> p_control_helper_;
  std::shared_ptr<CalibrationDataCenter> p_calibration_data_;
  // The scenes and their images are made when the diagrams are first drawn.
  std::shared_ptr<QGraphicsScene> p_cie1931_scene_;
  std::shared_ptr<Cie1931DiagramImage> p_cie1931_image_;
  std::shared_ptr<QGraphicsScene> p_cie1976_scene_;
  std::shared_ptr<Cie1976DiagramImage> p_cie1976_image_;
  std::shared_ptr<QGraphicsScene> p_verification_scene_;
  std::shared_ptr<Cie1931DiagramImage> p_verification_image_;
  // A child of the window. It is released first, so the window never deletes it.
  std::shared_ptr<MoreSettingDialog> p_more_setting_dialog_;
  std::shared_ptr<CieDiagramImageSetting> p_diagram_setting_;
  std::shared_ptr<CieDiagramImageSetting> p_verification_diagram_setting_;
  std::shared_ptr<Setting> p_setting_;
  bool is_editing_ = false;
  bool is_adding_ = false;
  bool is_profile_browsing_ = false;
  // The verification page shows a usable browsed profile, and a run verifies against it.
  bool is_profile_target_ = false;
};
