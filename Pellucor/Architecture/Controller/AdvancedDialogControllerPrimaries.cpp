// The calibration page's colour space: the choice, the primaries' values and their six editors.
#include <QComboBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSlider>
#include <QStackedWidget>
#include <array>

#include "Pellucor/Architecture/Controller/AdvancedDialogController.h"
#include "Pellucor/Architecture/Delegate/ControlHelper.h"
#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Dialog/Advanced/AdvancedDialog.h"
#include "Pellucor/Dialog/Advanced/QuietEdits.h"

namespace {

// The lowest colour-space classes of a monitor that can show these gamuts.
constexpr int kDciP3Class = 1;
// The classes are ranked: class 1 passes for DCI-P3 but not for Adobe RGB, class 2 for both.
constexpr int kAdobeRgbClass = 2;

// Ties a spin box and its slider to one coordinate of one primary. The member pointers let a
// single loop read or write all six values without a case for each.
struct PrimaryEditor {
  QDoubleSpinBox* p_box;
  QSlider* p_slider;
  TL::xyz CustomChromaticity::*primary;
  double TL::xyz::*coordinate;
};

std::array<PrimaryEditor, 6> PrimaryEditors(const AdvancedDialogUi& ui) {
  return {{
      {ui.spinbox_red_x, ui.slider_red_x, &CustomChromaticity::red, &TL::xyz::x},
      {ui.spinbox_red_y, ui.slider_red_y, &CustomChromaticity::red, &TL::xyz::y},
      {ui.spinbox_green_x, ui.slider_green_x, &CustomChromaticity::green, &TL::xyz::x},
      {ui.spinbox_green_y, ui.slider_green_y, &CustomChromaticity::green, &TL::xyz::y},
      {ui.spinbox_blue_x, ui.slider_blue_x, &CustomChromaticity::blue, &TL::xyz::x},
      {ui.spinbox_blue_y, ui.slider_blue_y, &CustomChromaticity::blue, &TL::xyz::y},
  }};
}

CustomChromaticity ReadPrimaryEditors(const AdvancedDialogUi& ui) {
  CustomChromaticity primaries{};
  for (const PrimaryEditor& editor : PrimaryEditors(ui)) {
    TL::xyz& primary = primaries.*editor.primary;
    primary.*editor.coordinate = editor.p_box->value();
    // Computed after each editor, so the value is final once both x and y are in. For red with x
    // 0.64 and y 0.33, the second pass leaves z at 0.03.
    primary.z = 1 - primary.x - primary.y;
  }
  return primaries;
}

QString ChromaticityText(const TL::xyz& point) {
  return QString("%1, %2").arg(point.x, 0, 'f', 3).arg(point.y, 0, 'f', 3);
}

}  // namespace

int AdvancedDialogController::GetColorSpaceClass(const MonitorCalibrationInfo& monitor) {
  return monitor.FindSupportedModel(monitor.model_name.toStdString()).support_type;
}

// Gamuts other than these two are accepted on any monitor. For the two, the class is looked up by
// the current monitor's model name.
bool AdvancedDialogController::IsColorSpaceSupported(GamutType gamut) const {
  if (gamut != GamutType::AdobeRgb && gamut != GamutType::DciP3) return true;
  MonitorCalibrationInfo monitor;
  monitor.model_name = QString::fromStdString(p_control_helper_->GetCurrentMonitorModelName());
  return GetColorSpaceClass(monitor) >= (gamut == GamutType::DciP3 ? kDciP3Class : kAdobeRgbClass);
}

void AdvancedDialogController::OnColorSpaceChanged(int index) {
  // An emptied box reports -1, which is no gamut.
  if (index < 0) return;
  qDebug() << "Color space changed:" << index;
  // The entries of the box must stand in the order of the GamutType values, as the index is cast
  // directly.
  const auto gamut = static_cast<GamutType>(index);
  if (!IsColorSpaceSupported(gamut)) {
    p_dialog_->ShowColorSpaceNotSupported(index);
    // The record has not been changed yet, so it still holds the gamut to which the box must
    // return.
    ShowChoice(p_ui_->combobox_gamut, CurrentRecord().gamut);
    return;
  }
  ShowPrimaryPage(gamut == GamutType::Custom);
  // Must follow ShowPrimaryPage, which sets a height itself. Native has no primaries to show, so
  // the area is folded away.
  if (gamut == GamutType::Native) p_ui_->stackedWidget_colorspace_rgb->setFixedHeight(0);
  // Stored before the next call, which reads the gamut from the record.
  CurrentRecord().gamut = gamut;
  UpdatePrimaryValues(false);
}

// When the user switches to Custom, the editors still hold the previous gamut's primaries, so
// coming from sRGB the custom gamut starts with the sRGB values. After a change of target the
// record's stored ones are used instead.
void AdvancedDialogController::UpdatePrimaryValues(bool update_by_profile_change) {
  const CalibrationData& record = CurrentRecord();
  SetPrimaryValuesVisible(record.gamut != GamutType::Native);
  // Native leaves early, so the editors and the record's custom primaries keep their values.
  if (record.gamut == GamutType::Native) {
    UpdateChromaticityDiagram(false);
    return;
  }

  CustomChromaticity primaries =
      update_by_profile_change ? record.custom_primaries : ReadPrimaryEditors(*p_ui_);
  if (record.gamut != GamutType::Custom) {
    const Gamut gamut = CalibrationDataHelper::ToGamutValue(record.gamut, record);
    primaries = {TL::xyz(gamut.red), TL::xyz(gamut.green), TL::xyz(gamut.blue)};
  }
  p_ui_->label_red_value->setText(ChromaticityText(primaries.red));
  p_ui_->label_green_value->setText(ChromaticityText(primaries.green));
  p_ui_->label_blue_value->setText(ChromaticityText(primaries.blue));
  SetPrimaryEditors(primaries);
  // Needed although the editors report changes: a spin box set to the value it already has emits
  // nothing. This call also stores the complete set, after the loop may have stored mixtures of
  // old and new values.
  OnPrimaryChanged();
}

// Takes a copy: each editor that changes has the record's primaries written anew.
void AdvancedDialogController::SetPrimaryEditors(CustomChromaticity primaries) {
  for (const PrimaryEditor& editor : PrimaryEditors(*p_ui_)) {
    // The box rounds to its decimals and limits to its range, so what is later read back can
    // differ slightly from the value given.
    editor.p_box->setValue(primaries.*editor.primary.*editor.coordinate);
    AdvancedDialog::SyncSliderWithSpinBox(editor.p_box, editor.p_slider);
  }
}

// The slots of all six editors end here. They can ignore their argument because the six values are
// read afresh. The record is written before the diagram, which is drawn from it.
void AdvancedDialogController::OnPrimaryChanged() {
  p_calibration_data_->GetCalibrationDataHelper()->SetCustomGamut(GetCustomGamutFromUi());
  UpdateChromaticityDiagram(false);
}

Gamut AdvancedDialogController::GetCustomGamutFromUi() {
  CalibrationData& record = CurrentRecord();
  record.custom_primaries = ReadPrimaryEditors(*p_ui_);
  // The native white is zero until it is measured, and would scale the primaries to nothing.
  const WhitePointType white =
      record.white_point == WhitePointType::Native ? WhitePointType::D65 : record.white_point;
  const auto& [red, green, blue] = record.custom_primaries;
  return {red, green, blue, CalibrationDataHelper::ToWhitePointValue(white, record), GammaValue()};
}

void AdvancedDialogController::ShowPrimaryPage(bool with_editors) {
  QStackedWidget* p_stack = p_ui_->stackedWidget_colorspace_rgb;
  p_stack->setCurrentIndex(with_editors ? 1 : 0);
  // A stacked widget otherwise reserves room for its largest page, so the height is fixed to suit
  // the page shown.
  p_stack->setFixedHeight(with_editors ? AdvancedDialogUi::kPrimaryEditorsHeight
                                       : AdvancedDialogUi::kPrimaryValuesHeight);
}

// Box and slider edit the same value, so they are switched together.
void AdvancedDialogController::SetPrimaryControlsEnabled(bool is_enabled) {
  for (const PrimaryEditor& editor : PrimaryEditors(*p_ui_)) {
    editor.p_box->setEnabled(is_enabled);
    editor.p_slider->setEnabled(is_enabled);
  }
}
