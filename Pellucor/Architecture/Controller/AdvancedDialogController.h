// Keeps the advanced window in step with the attached devices and the calibration targets, and
// starts its runs. Which monitor, instrument and target are current is held by the shared objects.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>

#include "Pellucor/Data/CalibrationData.h"

class AdvancedDialog;
class CalibrationDataCenter;
class CalibrationDelegate;
class Cie1931DiagramImage;
class Cie1976DiagramImage;
class ControlHelper;
class InstrumentsDelegate;
class MonitorManager;
class MoreSettingDialog;
class QComboBox;
class QGraphicsScene;
class Setting;
struct AdvancedDialogUi;
struct CieDiagramImageSetting;
struct TargetGamutInfo;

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
  // The editing copy while a target is added or edited.
  [[nodiscard]] CalibrationData& CurrentRecord() const;
  // Offers the current monitor's targets and selects the first.
  bool UpdateCalibrationData();
  bool UpdateCalibrationUi(bool update_by_switch, bool update_by_profile_change);
  bool UpdateCalibrationSettings();
  bool UpdateCalibrationControls(bool update_by_switch, bool restore_custom_values,
                                 bool update_by_profile_change);
  bool UpdateLuminanceValueUi();
  bool UpdateWhitePointValueUi();
  bool UpdateGammaValueUi();
  bool UpdateCustomValueWidgets();
  void ShowChoices();
  void ShowCustomRows();
  void ShowCustomValues();
  void ShowCustomLuminance();
  void ShowCustomWhite();
  void UpdateEditState();
  void UpdateCustomButtons();
  void SetCustomWhitePointControlsEnabled(bool is_enabled);
  // The entry of a uniformity box that holds: a grid that cannot be measured goes back to "Off".
  [[nodiscard]] int SettleUniformityGrid(QComboBox* p_box, int index);

  [[nodiscard]] static int GetColorSpaceClass(const MonitorCalibrationInfo& monitor);
  [[nodiscard]] bool IsColorSpaceSupported(GamutType gamut) const;
  // A custom gamut takes the record's primaries after a change of target, otherwise the editors'.
  void UpdatePrimaryValues(bool update_by_profile_change);
  void SetPrimaryEditors(CustomChromaticity primaries);
  void OnPrimaryChanged();
  // Also stores the editors' values as the record's primaries.
  [[nodiscard]] Gamut GetCustomGamutFromUi();
  void ShowPrimaryPage(bool with_editors);
  void SetPrimaryControlsEnabled(bool is_enabled);
  void SetPrimaryValuesVisible(bool is_visible);

  // The user's own targets.
 private slots:
  void OnCalibrationAddClicked();
  void OnCalibrationMinusClicked();
  void OnCalibrationEditClicked();
  void OnCalibrationCancelClicked();
  void OnCalibrationSaveClicked();

 private:
  // These two tell the user what keeps the editing copy from being saved.
  [[nodiscard]] bool CheckEditedName(const QString& name);
  [[nodiscard]] bool CheckEditedSettings();
  [[nodiscard]] bool CheckIsSameProfileSetting(const QString& name,
                                               const QString& excepted_name) const;
  [[nodiscard]] QString MakeUniqueProfileName(const QString& base) const;
  void ShowCustomTargetsNotWritten();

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
  void ChooseVerificationRecord(int index);
  void BrowseProfile();
  // All zero for a profile that cannot serve. The user is told when its content is the reason.
  [[nodiscard]] static Gamut ComputeVerificationTarget(const QString& path, double* p_luminance);

  // The chromaticity diagrams.
 private slots:
  void OnRadioCie1931Clicked();
  void OnRadioCie1976Clicked();

 private:
  // The calibration page's two: the current record, or with the flag the browsed profile.
  void UpdateChromaticityDiagram(bool verification_target);
  void UpdateVerificationDiagram(const TargetGamutInfo& target);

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
