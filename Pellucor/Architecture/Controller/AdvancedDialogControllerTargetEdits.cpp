// From the calibration page to the current record, the only place where the target lives.
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QLabel>

#include "Calibration/Tool/Logger.h"
#include "Pellucor/Architecture/Controller/AdvancedDialogController.h"
#include "Pellucor/Architecture/Delegate/ControlHelper.h"
#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Dialog/Advanced/AdvancedDialogUi.h"
#include "Pellucor/Dialog/Advanced/QuietEdits.h"
#include "Pellucor/Dialog/MoreSettingDialog.h"
#include "Pellucor/Tool/ColorTool.h"
#include "Pellucor/Tool/Setting.h"

void AdvancedDialogController::OnCalibrationProfileChanged(int index) {
  qDebug() << "Selected Calibration profile index:" << index
           << p_ui_->combobox_calibration_settings->currentText();
  if (index < 0) {
    qWarning() << "Illegal index value: " << index;
    return;
  }
  p_calibration_data_->RestoreDefault(p_calibration_data_->GetCurrentIndex());
  LOG_IF_FAILED(p_calibration_data_->SetCurrentIndex(index));
  UpdateCalibrationUi(false, true);
}

void AdvancedDialogController::OnLuminanceChanged(int index) {
  if (index < 0) return;
  CurrentRecord().luminance = static_cast<LuminanceType>(index);
  ShowCustomRows();
  ShowCustomLuminance();
  UpdateChromaticityDiagram(false);
}

void AdvancedDialogController::OnCustomLuminanceChanged(int value) {
  CurrentRecord().custom_luminance = value;
}

void AdvancedDialogController::OnWhitePointChanged(int index) {
  if (index < 0) return;
  const auto choice = static_cast<WhitePointType>(index);
  CurrentRecord().white_point = choice;
  ShowCustomRows();
  // The editors that appear and the record must agree before the user touches them.
  if (choice == WhitePointType::Custom) ShowCustomWhite();
  if (choice == WhitePointType::Cct) {
    OnCctCustomChanged(static_cast<int>(p_ui_->spinbox_cct->value()));
  }
  UpdateChromaticityDiagram(false);
}

void AdvancedDialogController::OnWhitePointXChanged(double value) {
  TL::xyz& white = CurrentRecord().custom_white;
  white = {value, white.y, 1 - white.y - value};
  UpdateChromaticityDiagram(false);
}

void AdvancedDialogController::OnWhitePointYChanged(double value) {
  TL::xyz& white = CurrentRecord().custom_white;
  white = {white.x, value, 1 - white.x - value};
  UpdateChromaticityDiagram(false);
}

void AdvancedDialogController::OnCctCustomChanged(int value) {
  CalibrationData& record = CurrentRecord();
  record.cct_white = ColorTool::CctToChromaticity(value);
  record.custom_cct = value;
  UpdateChromaticityDiagram(false);
}

void AdvancedDialogController::OnGammaChanged(int index) {
  if (index < 0) return;
  qDebug() << "Gamma changed:" << index;
  CalibrationData& record = CurrentRecord();
  record.gamma = static_cast<GammaType>(index);
  // The DICOM curve spans the panel's own range of luminance.
  const bool is_dicom = record.gamma == GammaType::Dicom;
  if (is_dicom) {
    record.luminance = LuminanceType::Native;
    ShowChoice(p_ui_->combobox_luminance, record.luminance);
  }
  p_ui_->combobox_luminance->setEnabled(!is_dicom);
  ShowCustomRows();
  UpdateChromaticityDiagram(false);
}

void AdvancedDialogController::OnGammaValueChanged(double value) {
  CurrentRecord().custom_gamma = value;
  UpdateChromaticityDiagram(false);
}

void AdvancedDialogController::OnUniformityChanged(int index) {
  if (index < 0) return;
  const int grid = SettleUniformityGrid(p_ui_->combobox_uniformity_correction, index);
  CurrentRecord().uniformity = grid;
  UpdateChromaticityDiagram(false);
}

int AdvancedDialogController::SettleUniformityGrid(QComboBox* p_box, int index) {
  if (index == 0 || CheckColorimeterUniformity(index)) return index;
  p_box->setCurrentIndex(0);
  return 0;
}

void AdvancedDialogController::OnCalModeChanged(int index) {
  if (index < 0) return;
  const auto mode = static_cast<CalModeType>(index);
  CurrentRecord().calibration_mode = mode;
  UpdateChromaticityDiagram(false);
  using Outcome = ControlHelper::CalibrationTime::Outcome;
  const ControlHelper::CalibrationTime time = p_control_helper_->ReadCalibrationTime(mode);
  if (time.outcome == Outcome::NoFunctioner) {
    qWarning() << "p_monitor_manager_->CalFunctioner() is null, return";
  }
  if (time.outcome == Outcome::Read) p_ui_->label_lastcalibration_value->setText(time.text);
}

void AdvancedDialogController::UpdateCalMode() {
  OnCalModeChanged(p_ui_->combobox_saveto->currentIndex());
}

void AdvancedDialogController::OnMoreSettingClicked() {
  p_more_setting_dialog_->LoadSettings(true);
  p_more_setting_dialog_->show();
}

void AdvancedDialogController::OnMoreSettingDialogReturn() {
  p_setting_->SaveProfileSettings(CurrentRecord());
}
