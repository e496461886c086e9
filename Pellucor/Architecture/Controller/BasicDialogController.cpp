#include "Pellucor/Architecture/Controller/BasicDialogController.h"

#include <QDebug>
#include <QGraphicsScene>
#include <cmath>
#include <span>
#include <utility>

#include "Calibration/Tool/Logger.h"
#include "Calibration/monitor/MonitorManager.h"
#include "Pellucor/Architecture/Controller/ColorimeterMenu.h"
#include "Pellucor/Architecture/Delegate/ControlHelper.h"
#include "Pellucor/Architecture/Delegate/InstrumentsDelegate.h"
#include "Pellucor/Architecture/Delegate/StoreNotices.h"
#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Dialog/Diagram/Cie1931DiagramImage.h"
#include "Pellucor/Tool/ColorTool.h"
#include "Pellucor/UiComponent/Messages.h"
#include "Pellucor/UiComponent/TrackedWidgets.h"

namespace {

enum Marker : int { kD65Marker = 0, kTargetWhiteMarker = 1 };

std::shared_ptr<CieDiagramImageSetting> MakeDiagramSetting() {
  return std::make_shared<CieDiagramImageSetting>(
      CieDiagramImageSetting{.gamut_line_colors = {QColor(127, 127, 127)},
                             .marker_colors = {QColor(0, 0, 0), QColor(255, 0, 255)},
                             .legend_texts = {"Target"}});
}

// Two rows for each point. A native choice has no values, and hides its rows.
void ShowChromaticities(std::span<const BasicDialogUi::ValueRow> rows,
                        std::initializer_list<TL::xyz> points, bool is_visible) {
  for (auto row = rows.begin(); const TL::xyz& point : points) {
    for (const double value : {point.x, point.y}) {
      row->row->setVisible(is_visible);
      if (is_visible) row->value->setText(QString::number(value, 'f', 3));
      ++row;
    }
  }
}

QString CctText(const TL::xyz& white) {
  const double kelvin = ColorTool::ChromaticityToCct(white, ColorTool::kMcCamy);
  return std::isfinite(kelvin) ? QString("%1K").arg(kelvin, 0, 'f', 0) : QString();
}

}  // namespace

BasicDialogController::BasicDialogController(
    std::shared_ptr<BasicDialog> dialog, std::shared_ptr<MonitorManager> monitor_manager,
    std::shared_ptr<CalibrationDelegate> calibration_delegate,
    std::shared_ptr<InstrumentsDelegate> instruments_delegate,
    std::shared_ptr<CalibrationDataCenter> calibration_data)
    : p_ui_(&dialog->ui_),
      p_dialog_(std::move(dialog)),
      p_monitor_manager_(std::move(monitor_manager)),
      p_instruments_delegate_(std::move(instruments_delegate)),
      p_calibration_data_(std::move(calibration_data)),
      p_helper_(std::make_shared<ControlHelper>(p_monitor_manager_, std::move(calibration_delegate),
                                                p_instruments_delegate_, p_calibration_data_)),
      p_cie_scene_(std::make_shared<QGraphicsScene>()),
      p_cie_setting_(MakeDiagramSetting()),
      p_cie_diagram_(std::make_shared<Cie1931DiagramImage>(p_cie_scene_, p_cie_setting_)) {
  using Self = BasicDialogController;
  const BasicDialog* p_window = p_dialog_.get();
  connect(p_ui_->pushbutton_start_calibration_basic, &QAbstractButton::clicked, this,
          &Self::OnCalibrationClicked);
  connect(p_window, &BasicDialog::PressedMonitorItem, this, &Self::OnPressedMonitorItem);
  connect(p_window, &BasicDialog::PressedColorimeterItem, this, &Self::OnPressedColorimeterItem);
  connect(p_window, &BasicDialog::PressedCalibrationItem, this, &Self::OnCalibrationProfileChanged);
  connect(p_window, &BasicDialog::ChangeLuminance, this, &Self::OnChangeLuminance);
  connect(p_window, &BasicDialog::ChangeCalMode, this, &Self::OnChangeCalMode);
  connect(p_window, &BasicDialog::UpdateCalMode, this, &Self::UpdateCalMode);
  p_cie_diagram_->ShowIn(*p_ui_->graphicsview_cie);
}

bool BasicDialogController::InitUi() {
  p_calibration_data_->SyncBasicLuminance();
  p_calibration_data_->SetCurrentIndexBasicMode(0);
  return RefreshUi();
}

bool BasicDialogController::RefreshUi() {
  UpdateColorimeterMenu();
  UpdateMenuUiOnMonitorChange();
  return true;
}

bool BasicDialogController::UpdateMenuUiOnMonitorChange() {
  UpdateMonitorMenu();
  const bool has_preset = UpdatePresetStep();
  UpdateDeviceLabel();
  return has_preset;
}

bool BasicDialogController::UpdateMenuUiOnUSBChange(bool usb_device, bool usb_hub) {
  if (usb_device) {
    UpdateColorimeterMenu();
    UpdateDeviceLabel();
  } else if (usb_hub) {
    UpdateMenuUiOnMonitorChange();
  }
  return true;
}

void BasicDialogController::OnCalibrationClicked() {
  if (p_monitor_manager_->GetCurrentMonitorSN().empty()) {
    ShowMessage(p_dialog_.get(), tr("Only Tolvane QX series monitors are supported, please check "
                                    "if the selected monitor is compliant"));
    return;
  }
  p_helper_->StartCalibration(p_dialog_.get(), SenderDialogController::Basic);
}

std::string BasicDialogController::OnPressedMonitorItem(int index) {
  qDebug() << "Monitor item" << index << "pressed";
  std::string name = p_helper_->GetMonitorName(index);
  if (name == p_monitor_manager_->GetCurrentMonitorName()) {
    qDebug() << "The same monitor" << name.c_str() << "is selected.";
    return name;
  }
  qDebug() << "Monitor name:" << name.c_str() << "is selected.";
  if (p_monitor_manager_->SetCurrentMonitorByName(name)) {
    LoadPresetsOfCurrentMonitor();
    UpdatePresetStep();
  }
  // What the window shows is the monitor that a run would use, even if the choice was refused.
  p_dialog_->SetMonitorMenuCurrent(p_monitor_manager_->GetCurrentMonitorIndex());
  return p_monitor_manager_->GetCurrentMonitorName();
}

void BasicDialogController::LoadPresetsOfCurrentMonitor() {
  const CalibrationSupportType type = p_helper_->GetCalibrationSupportType();
  qDebug() << "Calibration Support type:" << static_cast<int>(type);
  p_calibration_data_->LoadCustom(type);
  if (p_dialog_->isVisible()) ShowCustomTargetNotice(p_dialog_.get(), *p_calibration_data_);
  p_calibration_data_->SetCalibrationSupportType(type);
  p_calibration_data_->SyncBasicLuminance();
  p_calibration_data_->SetCurrentIndexBasicMode(0);
}

std::string BasicDialogController::OnPressedColorimeterItem(int index) {
  const std::string name = p_helper_->GetInstrumentName(index);
  LOG_IF_FAILED(p_instruments_delegate_->SetCurrentInstWithName(name));
  p_dialog_->SetColorimeterMenuCurrent(p_instruments_delegate_->GetCurrentInstIndex());
  return p_instruments_delegate_->GetCurrentInstName();
}

BasicDialog::PresetChoice BasicDialogController::OnCalibrationProfileChanged(int index) {
  LOG_IF_FAILED(p_calibration_data_->SetCurrentIndexBasicMode(index));
  UpdateTargetInfo();
  return UpdateCalibrationProfile();
}

void BasicDialogController::OnChangeLuminance(LuminanceType value) {
  LOG_IF_FAILED(p_helper_->ChangeLuminanceBasicMode(value));
}

void BasicDialogController::OnChangeCalMode(CalModeType value) {
  LOG_IF_FAILED(p_helper_->ChangeCalModeBasicMode(value));
  UpdateCalMode();
}

void BasicDialogController::UpdateCalMode() {
  const CalModeType mode = p_calibration_data_->GetCurrentDataBasicMode().calibration_mode;
  using Outcome = ControlHelper::CalibrationTime::Outcome;
  const ControlHelper::CalibrationTime time = p_helper_->ReadCalibrationTime(mode);
  if (time.outcome == Outcome::NoFunctioner) {
    qWarning() << "p_monitor_manager_->CalFunctioner() is null";
  }
  if (time.outcome == Outcome::Read) p_ui_->label_last_calibration_time->setText(time.text);
  p_dialog_->SetSlotRowsVisible(p_monitor_manager_->IfSupportsHardwareCal());
}

bool BasicDialogController::UpdateMonitorMenu() {
  std::vector<MenuItem> items;
  std::map<int, std::string> texts;
  for (int id = 0; const std::string& name : p_monitor_manager_->GetAllMonitorName()) {
    std::string manufacturer;
    p_helper_->GetMonitorManufacturerName(name, manufacturer);
    items.push_back(p_helper_->MakeMonitorMenuItem(
        ++id, manufacturer, p_monitor_manager_->GetMonitorSnByUniqueName(name)));
    texts[id] = name;
  }
  p_dialog_->SetMonitorMenuItems(items, texts);
  if (items.empty()) return false;

  const int index = p_monitor_manager_->GetCurrentMonitorIndex();
  const std::string name = p_helper_->GetMonitorName(index);
  qDebug().nospace() << "Current monitor index: " << index << ". name: " << name.c_str();
  RETURN_FALSE_IF_FAILED(p_dialog_->SetMonitorMenuCurrent(index));
  RETURN_FALSE_IF_FAILED(p_monitor_manager_->SetCurrentMonitorByName(name));
  return true;
}

void BasicDialogController::UpdateColorimeterMenu() {
  FillColorimeterMenu(*p_dialog_, *p_helper_, *p_instruments_delegate_);
}

bool BasicDialogController::UpdatePresetStep() {
  const bool has_preset = UpdateCalibrationMenu();
  // With a preset, showing it has seen to the slot rows; asking the monitor once is enough.
  if (!has_preset) UpdateCalMode();
  UpdateTargetInfo();
  return has_preset;
}

bool BasicDialogController::UpdateCalibrationMenu() {
  std::vector<MenuItem> items;
  if (const CalibrationData& current = p_calibration_data_->GetCurrentDataBasicMode();
      current.is_software_calibration) {
    items.push_back(p_helper_->MakeTextMenuItem(1, current.name));
  } else {
    for (int id = 0;
         const CalibrationData& preset : p_calibration_data_->GetCalibrationDataList()) {
      items.push_back(p_helper_->MakeTextMenuItem(++id, preset.name));
    }
  }
  p_dialog_->SetCalibrationMenuItems(items);
  if (items.empty()) return false;

  const int index = p_calibration_data_->GetCurrentIndexBasicMode();
  RETURN_FALSE_IF_FAILED(p_dialog_->SetCalibrationMenuCurrent(index));
  UpdateCalibrationProfile();
  return true;
}

BasicDialog::PresetChoice BasicDialogController::UpdateCalibrationProfile() {
  const CalibrationData& preset = p_calibration_data_->GetCurrentDataBasicMode();
  BasicDialog::PresetChoice choice{preset.name, preset.basic_luminance, preset.calibration_mode};
  p_dialog_->ShowPresetChoice(choice);
  UpdateCalMode();
  return choice;
}

void BasicDialogController::UpdateDeviceLabel() {
  BasicDialog::SetElidedText(p_ui_->button_item4_text,
                             QString::fromStdString(p_monitor_manager_->GetCurrentMonitorName()));
  BasicDialog::SetElidedText(p_ui_->button_item5_text,
                             QString::fromStdString(p_instruments_delegate_->GetCurrentInstName()));
  BasicDialog::SetElidedText(p_ui_->button_item6_text,
                             tr(p_calibration_data_->GetCurrentDataBasicMode().name.c_str()));
}

void BasicDialogController::UpdateTargetInfo() {
  const CalibrationData& preset = p_calibration_data_->GetCurrentDataBasicMode();
  const auto [gamut, white] = p_helper_->GetTargetGamut(
      preset, false, preset.is_custom && preset.white_point == WhitePointType::Cct,
      preset.is_custom && preset.white_point == WhitePointType::Custom);
  const TL::xyz d65(CalibrationDataHelper::ToWhitePointValue(WhitePointType::D65, preset));
  const TL::xyz red(gamut.red);
  const TL::xyz green(gamut.green);
  const TL::xyz blue(gamut.blue);

  p_cie_diagram_->DrawPointMarker(kD65Marker, d65);
  p_cie_diagram_->DrawPointMarker(kTargetWhiteMarker, white);
  p_cie_diagram_->DrawGamutTriangle(0, red, green, blue);
  p_cie_diagram_->DrawLegend();

  const bool has_white = preset.white_point != WhitePointType::Native;
  p_ui_->cct.value->setText(has_white ? CctText(white) : "Native");
  ShowChromaticities(p_ui_->white, {white}, has_white);
  const bool has_primaries = preset.gamut != GamutType::Native;
  p_ui_->label_color_space->setVisible(has_primaries);
  ShowChromaticities(p_ui_->primaries, {red, green, blue}, has_primaries);
}
