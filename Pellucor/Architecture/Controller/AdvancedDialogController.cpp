/*
 * Connects the advanced window's widgets to slots and fills its menus, device text and target
 * pages from the monitor, instrument and target that the shared objects hold as current. A device
 * event or a press in a menu changes that shared state first, and the refresh methods then read it
 * back. UpdateTargetPages closes the refreshes that touch the targets, so the current monitor and
 * record must be settled before it runs. The two run slots hand over to the control helper once
 * the current monitor has a serial number.
 */
#include "Pellucor/Architecture/Controller/AdvancedDialogController.h"

#include <QComboBox>
#include <QDebug>
#include <QRadioButton>
#include <utility>
#include <vector>

#include "Calibration/Tool/Logger.h"
#include "Calibration/monitor/MonitorManager.h"
#include "Pellucor/Architecture/Controller/ColorimeterMenu.h"
#include "Pellucor/Architecture/Delegate/ControlHelper.h"
#include "Pellucor/Architecture/Delegate/InstrumentsDelegate.h"
#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Dialog/Advanced/AdvancedDialog.h"
#include "Pellucor/Dialog/Diagram/CieDiagramImage.h"
#include "Pellucor/Dialog/MoreSettingDialog.h"
#include "Pellucor/UiComponent/Messages.h"
#include "Pellucor/UiComponent/TrackedWidgets.h"

namespace {

using Self = AdvancedDialogController;

// Fires when code moves the box as well as when the user does, and gives -1 when the box loses its
// current entry, so a slot connected to it must cope with both.
constexpr auto kIndexChanged = qOverload<int>(&QComboBox::currentIndexChanged);

// Entries of the uniformity boxes.
constexpr int kGridOff = 0;
constexpr int kGrid5x5 = 2;
constexpr int kGrid7x3 = 3;

// The SpyderX is too large for the cells of these grids on a narrower screen.
constexpr int kSpyderXWidthFor5x5Cm = 60;
constexpr int kSpyderXWidthFor7x3Cm = 70;

// The three texts stand in the order in which UpdateChromaticityDiagram lists its gamuts: target,
// sRGB, Adobe RGB. That method also rewrites the first text before each drawing, so the two must
// be changed together.
CieDiagramImageSetting CalibrationDiagramSetting() {
  return {{Qt::yellow, Qt::magenta, Qt::black},
          {Qt::black, Qt::magenta},
          {"Target", "sRGB", "AdobeRGB"}};
}

// One colour and one text are enough, because UpdateVerificationDiagram draws a single gamut.
CieDiagramImageSetting VerificationDiagramSetting() {
  return {.gamut_line_colors = {QColor(127, 127, 127)}, .legend_texts = {"Target"}};
}

}  // namespace

// Members are initialised in the order of their declaration in the class, and this list depends on
// it. The UI pointer is taken before the dialog is moved from; the control helper gets the members
// already filled, but a copy of the data parameter, which is moved from just after; the settings
// dialog likewise uses p_setting before the last line moves it.
AdvancedDialogController::AdvancedDialogController(
    std::shared_ptr<AdvancedDialog> p_dialog, std::shared_ptr<MonitorManager> p_monitor_manager,
    std::shared_ptr<CalibrationDelegate> p_calibration_delegate,
    std::shared_ptr<InstrumentsDelegate> p_instruments_delegate,
    std::shared_ptr<CalibrationDataCenter> p_calibration_data, std::shared_ptr<Setting> p_setting)
    : p_ui_(p_dialog->GetUi()),
      p_dialog_(std::move(p_dialog)),
      p_monitor_manager_(std::move(p_monitor_manager)),
      p_calibration_delegate_(std::move(p_calibration_delegate)),
      p_instruments_delegate_(std::move(p_instruments_delegate)),
      p_control_helper_(std::make_shared<ControlHelper>(p_monitor_manager_, p_calibration_delegate_,
                                                        p_instruments_delegate_,
                                                        p_calibration_data)),
      p_calibration_data_(std::move(p_calibration_data)),
      p_more_setting_dialog_(
          std::make_shared<MoreSettingDialog>(p_calibration_data_, p_setting, p_dialog_.get())),
      p_diagram_setting_(std::make_shared<CieDiagramImageSetting>(CalibrationDiagramSetting())),
      p_verification_diagram_setting_(
          std::make_shared<CieDiagramImageSetting>(VerificationDiagramSetting())),
      p_setting_(std::move(p_setting)) {
  // The connections come last, when the members that the slots work with are in place.
  ConnectDevicesAndRuns();
  ConnectTargetEditing();
  ConnectVerification();
  ConnectCustomTargets();
}

void AdvancedDialogController::ConnectDevicesAndRuns() {
  connect(p_ui_->pushbutton_start_calibration, &QPushButton::clicked, this,
          &Self::OnCalibrationClicked);
  connect(p_ui_->pushbutton_start_verification, &QPushButton::clicked, this,
          &Self::OnVerificationClicked);
  connect(p_dialog_.get(), &AdvancedDialog::PressedMonitorItem, this, &Self::OnPressedMonitorItem);
  connect(p_dialog_.get(), &AdvancedDialog::PressedColorimeterItem, this,
          &Self::OnPressedColorimeterItem);
}

void AdvancedDialogController::ConnectTargetEditing() {
  // A table works here because these slots share one signature. A slot with other parameters needs
  // a connection of its own, like those further down.
  const std::pair<QComboBox*, void (Self::*)(int)> choices[] = {
      {p_ui_->combobox_calibration_settings, &Self::OnCalibrationProfileChanged},
      {p_ui_->combobox_luminance, &Self::OnLuminanceChanged},
      {p_ui_->combobox_whitepoint, &Self::OnWhitePointChanged},
      {p_ui_->combobox_gamut, &Self::OnColorSpaceChanged},
      {p_ui_->combobox_gamma, &Self::OnGammaChanged},
      {p_ui_->combobox_uniformity_correction, &Self::OnUniformityChanged},
      {p_ui_->combobox_saveto, &Self::OnCalModeChanged},
  };
  for (const auto& [box, slot] : choices) connect(box, kIndexChanged, this, slot);

  const AdvancedDialog* p_window = p_dialog_.get();
  // These signals carry a double and go to slots that take one. The custom luminance and colour
  // temperature slots take an int, so they are connected separately.
  constexpr std::pair<void (AdvancedDialog::*)(double), void (Self::*)(double)> kValues[] = {
      {&AdvancedDialog::WhitePointXChanged, &Self::OnWhitePointXChanged},
      {&AdvancedDialog::WhitePointYChanged, &Self::OnWhitePointYChanged},
      {&AdvancedDialog::RedXChanged, &Self::OnRedXChanged},
      {&AdvancedDialog::RedYChanged, &Self::OnRedYChanged},
      {&AdvancedDialog::GreenXChanged, &Self::OnGreenXChanged},
      {&AdvancedDialog::GreenYChanged, &Self::OnGreenYChanged},
      {&AdvancedDialog::BlueXChanged, &Self::OnBlueXChanged},
      {&AdvancedDialog::BlueYChanged, &Self::OnBlueYChanged},
      {&AdvancedDialog::GammaChanged, &Self::OnGammaValueChanged},
  };
  for (const auto& [signal, slot] : kValues) connect(p_window, signal, this, slot);
  connect(p_window, &AdvancedDialog::LuminanceCustomChanged, this, &Self::OnCustomLuminanceChanged);
  // The cast drops the fraction: 6503.9 arrives as 6503.
  connect(p_window, &AdvancedDialog::CctCustomChanged, this,
          [this](double kelvin) { OnCctCustomChanged(static_cast<int>(kelvin)); });
  connect(p_window, &AdvancedDialog::UpdateCalMode, this, &Self::UpdateCalMode);

  connect(p_ui_->pushbutton_more_settings, &QPushButton::clicked, this,
          &Self::OnMoreSettingClicked);
  connect(p_more_setting_dialog_.get(), &MoreSettingDialog::ClickedOk, this,
          &Self::OnMoreSettingDialogReturn);
  connect(p_ui_->radiobutton_cie1931, &QRadioButton::clicked, this, &Self::OnRadioCie1931Clicked);
  connect(p_ui_->radiobutton_cie1976, &QRadioButton::clicked, this, &Self::OnRadioCie1976Clicked);
}

void AdvancedDialogController::ConnectVerification() {
  connect(p_dialog_.get(), &AdvancedDialog::RetranslateProfileCombobox, this,
          &Self::UpdateProfileCombobox);
  connect(p_ui_->combobox_profile, kIndexChanged, this, &Self::OnVerificationProfileChanged);
  // This signal reports a choice by the user even when the entry stays the same, and is silent
  // when code moves the box. The connection above is the reverse: it reports real changes, whoever
  // made them.
  connect(p_ui_->combobox_profile, qOverload<int>(&QComboBox::activated), this,
          &Self::OnVerificationProfileSelected);
  connect(p_ui_->combobox_uniformity, kIndexChanged, this, &Self::OnUniformityVerificationChanged);
  connect(p_ui_->combobox_test_pattern, kIndexChanged, this, &Self::OnTestPatternChanged);
}

void AdvancedDialogController::ConnectCustomTargets() {
  const std::pair<QPushButton*, void (Self::*)()> actions[] = {
      {p_ui_->pushbutton_calibration_add, &Self::OnCalibrationAddClicked},
      {p_ui_->pushbutton_calibration_minus, &Self::OnCalibrationMinusClicked},
      {p_ui_->pushbutton_calibration_edit, &Self::OnCalibrationEditClicked},
      {p_ui_->pushbutton_calibration_cancel, &Self::OnCalibrationCancelClicked},
      {p_ui_->pushbutton_calibration_save, &Self::OnCalibrationSaveClicked},
  };
  // The slots take no argument, so the checked state that the click carries is dropped.
  for (const auto& [button, slot] : actions) connect(button, &QPushButton::clicked, this, slot);
}

bool AdvancedDialogController::InitUi() {
  // Has to precede the refresh, which fills the pages from the current record.
  p_calibration_data_->SetCurrentIndex(0);
  return RefreshUi(false);
}

// The menus are filled before the device text, which reads the names of the current monitor and
// instrument. The flag matters only to the calibration page, to which UpdateTargetPages passes it.
bool AdvancedDialogController::RefreshUi(bool update_by_switch) {
  UpdateMonitorMenu();
  UpdateColorimeterMenu();
  UpdateMenuDeviceText();
  UpdateTargetPages(update_by_switch);
  return true;
}

void AdvancedDialogController::UpdateMenuUiOnMonitorChange() {
  // The new monitor's targets must be in place first, since the pages at the end are filled from
  // the current one. The colorimeter menu is left out, as the instruments have not changed.
  UpdateCalibrationData();
  UpdateMonitorMenu();
  UpdateMenuDeviceText();
  UpdateTargetPages(true);
}

bool AdvancedDialogController::UpdateMenuUiOnUSBChange(bool usb_device, bool usb_hub) {
  qDebug() << "usb device change:" << usb_device << ", usb hub change:" << usb_hub;
  // A change of instrument does not go through UpdateTargetPages, so an edit in progress stays
  // open. A hub change can alter the monitors; it does go through there, and the edit is dropped.
  if (usb_device) {
    UpdateColorimeterMenu();
    UpdateMenuDeviceText();
  } else if (usb_hub) {
    UpdateMonitorMenu();
    UpdateMenuDeviceText();
    UpdateTargetPages(false);
  }
  return true;
}

void AdvancedDialogController::UpdateTargetPages(bool update_by_switch) {
  // While an edit is open the current record is the editing copy. Dropping the edit first makes
  // the pages show the stored target instead.
  DropOpenEdit();
  UpdateCalibrationUi(update_by_switch, true);
  UpdateProfileCombobox();
  UpdateVerificationTarget(false);
}

// The open edit is known in two places, the data centre's copy and the two flags here. Both are
// reset together; a flag left set would make the controller act as if a copy still existed.
void AdvancedDialogController::DropOpenEdit() {
  if (p_calibration_data_->IsEditing()) p_calibration_data_->CancelEdit();
  is_editing_ = false;
  is_adding_ = false;
}

// False means an empty list or an entry that could not be selected. The callers here go on
// regardless, so the rest of the window is still refreshed.
bool AdvancedDialogController::UpdateMonitorMenu() {
  std::vector<MenuItem> items;
  for (const std::string& name : p_monitor_manager_->GetAllMonitorName()) {
    std::string text;
    p_control_helper_->GetMonitorManufacturerName(name, text);
    text += " " + name;
    // The size is read before the entry is added, so the numbers shown start at 1: the first
    // monitor gets 0 + 1, the second 1 + 1.
    items.push_back(
        p_control_helper_->MakeMonitorMenuItem(static_cast<int>(items.size()) + 1, text,
                                               p_monitor_manager_->GetMonitorSnByUniqueName(name)));
  }
  p_dialog_->SetMonitorMenuItems(items);
  // With no entries there is nothing to select, so the current index is not even asked for.
  if (items.empty()) return false;
  const int index = p_monitor_manager_->GetCurrentMonitorIndex();
  RETURN_FALSE_IF_FAILED(p_dialog_->SetMonitorMenuCurrent(index));
  return true;
}

void AdvancedDialogController::UpdateColorimeterMenu() {
  if (FillColorimeterMenu(*p_dialog_, *p_control_helper_, *p_instruments_delegate_)) {
    p_dialog_->ShowColorimeterPicture(p_instruments_delegate_->GetCurrentInstName());
  }
}

// The third line is a plain field, and writing it does not repaint anything. The update() at the
// end makes the new text appear, so it must follow both assignments.
bool AdvancedDialogController::UpdateMenuDeviceText() {
  TrackedThreeLineTextButton& button = *p_ui_->button_item1_text;
  button.SetElidedLine2Text(QString::fromStdString(p_monitor_manager_->GetCurrentMonitorName()));
  button.line3_text_ = QString::fromStdString(p_instruments_delegate_->GetCurrentInstName());
  button.update();
  return true;
}

std::string AdvancedDialogController::OnPressedMonitorItem(int index) {
  qDebug() << "Monitor item" << index << "pressed";
  std::string name = p_control_helper_->GetMonitorName(index);
  // Pressing the current monitor again ends here, before the target pages are refreshed, so it
  // does not cost the user an open edit.
  if (name == p_monitor_manager_->GetCurrentMonitorName()) {
    qDebug() << "The same monitor" << name.c_str() << "is selected, return.";
    return name;
  }
  qDebug() << "Select monitor name:" << name.c_str();
  // A failure is logged and the method goes on. What follows asks the manager for the current
  // monitor instead of using the pressed name, so the window matches whichever monitor is really
  // in force.
  LOG_IF_FAILED(p_monitor_manager_->SetCurrentMonitorByName(name));
  // The list has marked the pressed entry, which after a failure is not the current monitor's.
  p_dialog_->SetMonitorMenuCurrent(p_monitor_manager_->GetCurrentMonitorIndex());
  // Loads that monitor's targets, which the next call displays.
  UpdateCalibrationData();
  UpdateTargetPages(true);
  return p_monitor_manager_->GetCurrentMonitorName();
}

// There is no early return for the instrument that is already current, so pressing it again also
// puts both uniformity boxes back to "Off". Moving a box that was on another entry runs its
// connected slot.
std::string AdvancedDialogController::OnPressedColorimeterItem(int index) {
  const std::string name = p_control_helper_->GetInstrumentName(index);
  LOG_IF_FAILED(p_instruments_delegate_->SetCurrentInstWithName(name));
  p_dialog_->SetColorimeterMenuCurrent(p_instruments_delegate_->GetCurrentInstIndex());
  // A grid was checked only against the instrument with which it was chosen.
  p_ui_->combobox_uniformity->setCurrentIndex(kGridOff);
  p_ui_->combobox_uniformity_correction->setCurrentIndex(kGridOff);
  return p_instruments_delegate_->GetCurrentInstName();
}

// The width limits concern the SpyderX alone; another instrument passes with any entry. With a
// SpyderX on a 65 cm wide monitor, 5x5 passes and 7x3 is refused; at 55 cm both are refused, and
// at 70 cm both pass.
bool AdvancedDialogController::CheckColorimeterUniformity(int index) {
  const std::string name = p_instruments_delegate_->GetCurrentInstName();
  if (name.empty()) {
    p_dialog_->ShowColorimeterNotFound();
    return false;
  }
  if (name != "SpyderX") return true;

  EDID edid;
  // An EDID that cannot be read counts as width 0, so a SpyderX is then refused both grids.
  const int width =
      p_monitor_manager_->GetCurrentMonitorEDID(edid) ? edid.GetMaxHorizontalImageSize() : 0;
  const bool fits_5x5 = width >= kSpyderXWidthFor5x5Cm;
  const bool fits_7x3 = width >= kSpyderXWidthFor7x3Cm;
  if ((index == kGrid5x5 && !fits_5x5) || (index == kGrid7x3 && !fits_7x3)) {
    // The message names each grid that does not fit, not just the chosen one: at 55 cm, choosing
    // 5x5 also tells the user about 7x3.
    p_dialog_->ShowUniformityNotSupported(fits_5x5 ? AdvancedDialog::kRefuse7x3
                                                   : AdvancedDialog::kRefuse5x5And7x3);
    return false;
  }
  return true;
}

// An empty serial number is the sign that the current monitor cannot be used. Both run slots ask
// this first, so no run starts without one.
bool AdvancedDialogController::CheckMonitorIsPresent() {
  if (!p_monitor_manager_->GetCurrentMonitorSN().empty()) return true;
  ShowMessage(p_dialog_.get(), tr("Only Tolvane QX series monitors are supported, please check if "
                                  "the selected monitor is compliant"));
  return false;
}

void AdvancedDialogController::OnCalibrationClicked() {
  if (!CheckMonitorIsPresent()) return;
  p_control_helper_->StartCalibration(p_dialog_.get(), SenderDialogController::Advanced);
}

void AdvancedDialogController::OnVerificationClicked() {
  if (!CheckMonitorIsPresent()) return;
  // The flag decides what the run compares with: the browsed profile when it is set, otherwise a
  // record.
  p_control_helper_->StartVerification(is_profile_target_, p_dialog_.get());
}
