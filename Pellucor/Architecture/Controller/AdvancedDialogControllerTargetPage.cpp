// From the current record to the calibration page: its choices, its values, and which controls are
// shown and enabled.
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <cmath>
#include <initializer_list>

#include "Calibration/monitor/MonitorManager.h"
#include "Pellucor/Architecture/Controller/AdvancedDialogController.h"
#include "Pellucor/Architecture/Delegate/ControlHelper.h"
#include "Pellucor/Architecture/Delegate/StoreNotices.h"
#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Dialog/Advanced/AdvancedDialog.h"
#include "Pellucor/Dialog/Advanced/AdvancedDialogUi.h"
#include "Pellucor/Dialog/Advanced/QuietEdits.h"
#include "Pellucor/Dialog/MoreSettingDialog.h"
#include "Pellucor/Tool/ColorTool.h"
#include "Pellucor/UiComponent/TrackedWidgets.h"

namespace {

using Convert = CalibrationDataHelper;

constexpr char kMonitorWithFixedUniformity[] = "QX5102";

void SetVisible(bool is_visible, std::initializer_list<QWidget*> widgets) {
  for (QWidget* p_widget : widgets) p_widget->setVisible(is_visible);
}

void SetEnabled(bool is_enabled, std::initializer_list<QWidget*> widgets) {
  for (QWidget* p_widget : widgets) p_widget->setEnabled(is_enabled);
}

double RoundedCct(const TL::xyz& white) {
  return std::round(ColorTool::ChromaticityToCct(white, ColorTool::kMcCamy));
}

}  // namespace

CalibrationData& AdvancedDialogController::CurrentRecord() const {
  return p_calibration_data_->GetCurrentData();
}

bool AdvancedDialogController::UpdateCalibrationData() {
  const CalibrationSupportType type = p_control_helper_->GetCalibrationSupportType();
  qDebug() << "Calibration Support type:" << static_cast<int>(type);
  p_calibration_data_->LoadCustom(type);
  if (p_dialog_->isVisible()) ShowCustomTargetNotice(p_dialog_.get(), *p_calibration_data_);
  p_calibration_data_->SetCalibrationSupportType(type);
  return p_calibration_data_->SetCurrentIndex(0);
}

bool AdvancedDialogController::UpdateCalibrationUi(bool update_by_switch,
                                                   bool update_by_profile_change) {
  qDebug().nospace() << "update by switch: " << update_by_switch
                     << ", update by profile change: " << update_by_profile_change;
  UpdateCalibrationSettings();
  UpdateCalibrationControls(update_by_switch, false, update_by_profile_change);
  UpdateChromaticityDiagram(false);
  UpdateCustomValueWidgets();
  UpdateEditState();
  p_more_setting_dialog_->LoadSettings(true);
  return true;
}

bool AdvancedDialogController::UpdateCalibrationSettings() {
  const std::vector<CalibrationData>& records = p_calibration_data_->GetCalibrationDataList();
  if (records.empty()) {
    qWarning() << "Cannot get all calibration data, return false";
    return false;
  }
  QComboBox* p_box = p_ui_->combobox_calibration_settings;
  const QSignalBlocker blocker(p_box);
  p_box->clear();
  for (const CalibrationData& record : records) p_box->addItem(QString::fromStdString(record.name));
  p_box->setCurrentIndex(p_calibration_data_->GetCurrentIndex());

  if (CalibrationData& record = CurrentRecord(); record.is_software_calibration) {
    record.gamma = GammaType::Power220;
    record.luminance = LuminanceType::Native;
  }
  return true;
}

bool AdvancedDialogController::UpdateCalibrationControls(bool update_by_switch,
                                                         bool restore_custom_values,
                                                         bool update_by_profile_change) {
  const AdvancedDialogUi& ui = *p_ui_;
  const int slot_shown = ui.combobox_saveto->currentIndex();
  if (!update_by_switch || restore_custom_values) {
    ui.lineedit_calibration_settings->setText(QString::fromStdString(CurrentRecord().name));
    SetQuietly(ui.combobox_calibration_settings, p_calibration_data_->GetCurrentIndex());
  }
  ShowChoices();
  if (restore_custom_values) {
    SetPrimaryEditors(CurrentRecord().custom_primaries);
    UpdatePrimaryValues(true);
    ShowCustomValues();
  } else {
    UpdatePrimaryValues(update_by_profile_change);
    UpdateLuminanceValueUi();
    UpdateWhitePointValueUi();
    UpdateGammaValueUi();
  }

  if (update_by_switch || ui.combobox_saveto->currentIndex() != slot_shown) UpdateCalMode();
  if (update_by_switch || restore_custom_values || update_by_profile_change) {
    OnGammaChanged(ui.combobox_gamma->currentIndex());
    OnColorSpaceChanged(ui.combobox_gamut->currentIndex());
  }
  return true;
}

void AdvancedDialogController::ShowChoices() {
  CalibrationData& record = CurrentRecord();
  // The user's targets serve every monitor. A grid that the page cannot show must not be run.
  if (!p_monitor_manager_->IfSupportsUniformityCorrection()) record.uniformity = 0;
  ShowChoice(p_ui_->combobox_luminance, record.luminance);
  ShowChoice(p_ui_->combobox_whitepoint, record.white_point);
  ShowChoice(p_ui_->combobox_gamut, record.gamut);
  ShowChoice(p_ui_->combobox_gamma, record.gamma);
  ShowChoice(p_ui_->combobox_uniformity_correction, record.uniformity);
  ShowChoice(p_ui_->combobox_saveto, record.calibration_mode);
}

// These three make a standard choice's value the one from which a custom choice starts.

bool AdvancedDialogController::UpdateLuminanceValueUi() {
  CalibrationData& record = CurrentRecord();
  if (record.luminance == LuminanceType::Native) return true;
  record.custom_luminance = Convert::ToLuminanceValue(record.luminance, record);
  ShowCustomLuminance();
  return true;
}

bool AdvancedDialogController::UpdateWhitePointValueUi() {
  CalibrationData& record = CurrentRecord();
  const WhitePointType choice =
      record.white_point == WhitePointType::Native ? WhitePointType::D65 : record.white_point;
  if (choice == WhitePointType::Custom) return true;
  record.custom_white = TL::xyz(Convert::ToWhitePointValue(choice, record));
  if (choice == WhitePointType::Cct) return true;
  ShowCustomWhite();
  SetQuietly(p_ui_->spinbox_cct, p_ui_->slider_cct, RoundedCct(record.custom_white));
  return true;
}

bool AdvancedDialogController::UpdateGammaValueUi() {
  CalibrationData& record = CurrentRecord();
  const GammaChoiceValue value = Convert::ToGammaValue(record.gamma, record);
  if (value.kind != GammaChoiceValue::Kind::Power) return true;
  record.custom_gamma = value.exponent;
  SetQuietly(p_ui_->spinbox_gamma, p_ui_->slider_gamma, record.custom_gamma);
  return true;
}

bool AdvancedDialogController::UpdateCustomValueWidgets() {
  ShowCustomRows();
  ShowPrimaryPage(CurrentRecord().gamut == GamutType::Custom);
  ShowCustomValues();
  return true;
}

void AdvancedDialogController::ShowCustomRows() {
  const AdvancedDialogUi& ui = *p_ui_;
  const CalibrationData& record = CurrentRecord();
  SetVisible(record.luminance == LuminanceType::Custom, {ui.widget_luminance_custom});
  SetVisible(record.white_point == WhitePointType::Custom,
             {ui.widget_white_point_custom_x, ui.widget_white_point_custom_y});
  SetVisible(record.white_point == WhitePointType::Cct, {ui.widget_cct_custom});
  SetVisible(record.gamma == GammaType::Custom, {ui.widget_gamma_custom});
}

void AdvancedDialogController::ShowCustomValues() {
  const CalibrationData& record = CurrentRecord();
  ShowCustomLuminance();
  ShowCustomWhite();
  SetQuietly(
      p_ui_->spinbox_cct, p_ui_->slider_cct,
      record.white_point == WhitePointType::Cct ? record.custom_cct : RoundedCct(record.cct_white));
  SetQuietly(p_ui_->spinbox_gamma, p_ui_->slider_gamma, record.custom_gamma);
}

void AdvancedDialogController::ShowCustomLuminance() {
  SetQuietly(p_ui_->spinbox_luminance, p_ui_->slider_luminance, CurrentRecord().custom_luminance);
}

void AdvancedDialogController::ShowCustomWhite() {
  const TL::xyz& white = CurrentRecord().custom_white;
  SetQuietly(p_ui_->spinbox_white_point_x, p_ui_->slider_white_point_x, white.x);
  SetQuietly(p_ui_->spinbox_white_point_y, p_ui_->slider_white_point_y, white.y);
}

void AdvancedDialogController::UpdateEditState() {
  const AdvancedDialogUi& ui = *p_ui_;
  const CalibrationData& record = CurrentRecord();
  const bool is_hardware = p_monitor_manager_->IfSupportsHardwareCal();
  const bool is_open = is_editing_ || is_adding_;

  UpdateCustomButtons();
  SetVisible(is_hardware && p_monitor_manager_->IfSupportsUniformityCorrection(),
             {ui.widget_uniformity_correction});
  SetVisible(is_hardware, {ui.widget_calibra_line2_block, ui.combobox_uniformity_correction,
                           ui.widget_saveto, ui.combobox_saveto, ui.widget_lastcalibration});
  SetPrimaryValuesVisible(is_hardware && record.gamut != GamutType::Native);
  ShowPrimaryPage(is_open && record.gamut == GamutType::Custom);

  SetEnabled(record.gamma != GammaType::Dicom, {ui.combobox_luminance});
  SetEnabled(is_open, {ui.combobox_whitepoint, ui.combobox_gamut, ui.combobox_gamma,
                       ui.slider_gamma, ui.spinbox_gamma});
  SetCustomWhitePointControlsEnabled(is_open);
  SetPrimaryControlsEnabled(is_open);
  SetEnabled(!is_open && p_monitor_manager_->GetCurrentMonitorName() != kMonitorWithFixedUniformity,
             {ui.combobox_uniformity_correction});
  SetEnabled(!is_open,
             {ui.combobox_saveto, ui.pushbutton_more_settings, ui.pushbutton_start_calibration});
  SetEnabled(!is_adding_, {ui.pushbutton_start_verification});
}

void AdvancedDialogController::UpdateCustomButtons() {
  const AdvancedDialogUi& ui = *p_ui_;
  const bool is_open = is_editing_ || is_adding_;
  const bool can_add = !is_open && p_monitor_manager_->IfSupportsHardwareCal();
  SetVisible(!is_open, {ui.combobox_calibration_settings});
  SetVisible(can_add, {ui.pushbutton_calibration_add});
  SetVisible(can_add && CurrentRecord().is_custom,
             {ui.pushbutton_calibration_minus, ui.pushbutton_calibration_edit});
  SetVisible(is_open, {ui.lineedit_calibration_settings, ui.pushbutton_calibration_save,
                       ui.pushbutton_calibration_cancel});
}

void AdvancedDialogController::SetCustomWhitePointControlsEnabled(bool is_enabled) {
  const AdvancedDialogUi& ui = *p_ui_;
  SetEnabled(is_enabled,
             {ui.slider_white_point_x, ui.spinbox_white_point_x, ui.slider_white_point_y,
              ui.spinbox_white_point_y, ui.slider_cct, ui.spinbox_cct});
}

void AdvancedDialogController::SetPrimaryValuesVisible(bool is_visible) {
  const AdvancedDialogUi& ui = *p_ui_;
  SetVisible(is_visible, {ui.label_red, ui.label_red_value, ui.label_green, ui.label_green_value,
                          ui.label_blue, ui.label_blue_value});
}
