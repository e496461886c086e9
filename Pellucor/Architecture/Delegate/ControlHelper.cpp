/*
 * Takes the windows' requests for a calibration or a verification, turns away those that cannot
 * run, and hands the others to the calibration delegate. Both kinds of start meet in
 * StartWithCurrentInstrument, which finds the monitor again and tests the colorimeter first. The
 * rest gives the windows what they display, such as menu items, names, a target gamut or a
 * calibration time. The current monitor and the current instrument are shared state: lookups about
 * another one select it for a moment and must leave the former one selected. Choices of the basic
 * window go straight into its stored record, where the next start finds them.
 */
#include "Pellucor/Architecture/Delegate/ControlHelper.h"

#include <QDebug>
#include <utility>
#include <vector>

#include "Calibration/monitor/MonitorManager.h"
#include "Pellucor/Architecture/Delegate/InstrumentsDelegate.h"
#include "Pellucor/Architecture/Delegate/KeepCurrentMonitor.h"
#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Data/Presets.h"
#include "Pellucor/Data/RecordTarget.h"
#include "Pellucor/Data/VerificationDataCenter.h"
#include "Pellucor/UiComponent/Messages.h"

namespace {

// The whole set name stands in the calls, where the check of the pictures finds it.
ControlHelper::IconFiles IconsOf(const std::string& picture_set) {
  // The order G, B, W must match the Normal, Hover and Clicked entries in MakeMenuItem, which
  // takes the files by index. "Icon_Hardware" gives "Icon_Hardware_G.png" for Normal.
  return {picture_set + "_G.png", picture_set + "_B.png", picture_set + "_W.png"};
}

MenuItem MakeMenuItem(int id, const std::string& name, const ControlHelper::IconFiles& files) {
  return {id, name, {{Icon::Normal, files[0]}, {Icon::Hover, files[1]}, {Icon::Clicked, files[2]}}};
}

std::string NameAt(const std::vector<std::string>& names, int index) {
  // With three names, the indexes -1 and 3 both give an empty string. std::ssize is signed, so the
  // comparison with an int holds. The name is copied out, so a temporary list may be passed.
  return index >= 0 && index < std::ssize(names) ? names[index] : std::string();
}

}  // namespace

ControlHelper::ControlHelper(std::shared_ptr<MonitorManager> p_monitor_manager,
                             std::shared_ptr<CalibrationDelegate> p_calibration_delegate,
                             std::shared_ptr<InstrumentsDelegate> p_instruments_delegate,
                             std::shared_ptr<CalibrationDataCenter> p_calibration_data)
    : p_monitor_manager_(std::move(p_monitor_manager)),
      p_calibration_delegate_(std::move(p_calibration_delegate)),
      p_instruments_delegate_(std::move(p_instruments_delegate)),
      p_calibration_data_(std::move(p_calibration_data)) {}

bool ControlHelper::StartCalibration(QWidget* p_parent, SenderDialogController sender) {
  if (p_calibration_delegate_->IsRunning()) return false;
  // Every calibration measures from a linear ramp, and a software one leaves its correction in the
  // ramp; a compositor that keeps the ramps to itself allows neither.
  if (p_monitor_manager_->IsWaylandSession()) {
    qWarning() << "The gamma ramps are out of reach under Wayland, return false.";
    ShowMessage(p_parent,
                QObject::tr("The monitor's gamma cannot be set under Wayland, so no calibration "
                            "can run in this session. Please log out, choose an X11 session "
                            "(\"GNOME on Xorg\" under the gear button of Debian's login screen) "
                            "and log in again. A verification runs in either session."),
                QObject::tr("Pellucor"));
    return false;
  }
  const bool is_software = IsSoftwareCalibration(sender);
  qDebug() << "Is SoftwareCalibration: " << is_software;
  // Comes before the switch to the hub, so an unsupported monitor gets the firmware message and
  // not the USB one.
  if (!PreCheck(p_parent, sender)) {
    qWarning() << "Failed in Pre check, return false.";
    return false;
  }
  // A software calibration never reaches the switch, so a missing USB link does not stop it.
  if (!is_software && !p_monitor_manager_->ChangeCurrentI2CApi(I2CType::RealtekHub)) {
    ShowMessage(p_parent,
                QObject::tr("The detection of USB Hub is not configured correctly. Please "
                            "unplug & replug the USB cable to retry again."));
    return false;
  }
  return StartWithCurrentInstrument(
      p_parent, sender, is_software ? CalibrationType::Software : CalibrationType::Hardware, false);
}

bool ControlHelper::StartVerification(bool use_verification_store_target, QWidget* p_parent) {
  // Skips the Wayland and firmware checks of StartCalibration. The sender is Advanced whichever
  // window asked, so PrepareAndStart takes the slot from the advanced window's record.
  return !p_calibration_delegate_->IsRunning() &&
         StartWithCurrentInstrument(p_parent, SenderDialogController::Advanced,
                                    CalibrationType::Verification, use_verification_store_target);
}

bool ControlHelper::StartWithCurrentInstrument(QWidget* p_parent, SenderDialogController sender,
                                               CalibrationType type,
                                               bool use_verification_store_target) {
  // Display changes that follow each other closely are not reported, and the patches must not
  // appear on whichever monitor now lies where this one was.
  if (!p_monitor_manager_->LocateCurrentMonitor()) {
    ShowMessage(p_parent, QObject::tr("The selected monitor is no longer connected. Please select "
                                      "another monitor."));
    return false;
  }
  InstrumentsDelegate& instruments = *p_instruments_delegate_;
  if (instruments.GetCurrentInstName().empty()) {
    ShowMessage(p_parent, QObject::tr("The detection of Colorimeter is not configured correctly. "
                                      "Please plug it before program execution."));
    return false;
  }
  if (instruments.IsSensorReset()) {
    ShowMessage(p_parent, QObject::tr("The colorimeter has lost its factory calibration and would "
                                      "measure wrong colors. Please use another colorimeter."));
    return false;
  }
  instruments.GetModelParameter(GetCurrentMonitorModelName());
  const InstrumentData instrument{instruments.GetCurrentInstKind(),
                                  instruments.GetCurrentInstName(), instruments.GetSerialNumber()};
  // Must come before Start, which hides this dialog. It also follows the checks above, so a
  // request refused by them leaves the earlier parent dialog set.
  p_calibration_delegate_->SetParentDialog(p_parent);
  return p_calibration_delegate_->Start(sender, type, instrument, use_verification_store_target);
}

bool ControlHelper::PreCheck(QWidget* p_parent, SenderDialogController sender) {
  qDebug() << "======= Enter =======";
  if (IsSoftwareCalibration(sender) || p_monitor_manager_->IfSupportsHardwareCal()) {
    qDebug() << "======= Leave =======";
    return true;
  }
  qDebug() << "Show update FW message";
  ShowMessage(p_parent,
              QObject::tr("The monitor firmware is not supported for calibration, please go to "
                          "tolvane update the new firmware then retry!"),
              QObject::tr("Pellucor"));
  qWarning() << "Not support for calibration. Return false.";
  return false;
}

bool ControlHelper::IsSoftwareCalibration(SenderDialogController sender) const {
  // Must pick the same record as ChoosePreset. The type passed to Start comes from here, while
  // FillForCalibration reads the flag again from the preset, and the two have to agree.
  return (sender == SenderDialogController::Basic ? p_calibration_data_->GetCurrentDataBasicMode()
                                                  : p_calibration_data_->GetCurrentData())
      .is_software_calibration;
}

bool ControlHelper::ChangeCalModeBasicMode(CalModeType mode) {
  // A refused mode leaves the record as it was. An accepted one is written into the data centre's
  // own record and becomes slot mode + 1 at the next start from the basic window.
  if (!IsChoiceUpTo(mode, CalModeType::Cal3)) return false;
  p_calibration_data_->GetCurrentDataBasicMode().calibration_mode = mode;
  return true;
}

bool ControlHelper::ChangeLuminanceBasicMode(LuminanceType luminance) {
  if (!IsChoiceUpTo(luminance, LuminanceType::Custom)) return false;
  // Kept apart from the record's luminance field, which ChoosePreset overwrites with this one in
  // its copy.
  p_calibration_data_->GetCurrentDataBasicMode().basic_luminance = luminance;
  return true;
}

TargetGamutInfo ControlHelper::GetTargetGamut(const CalibrationData& preset,
                                              bool use_verification_store,
                                              bool use_preset_custom_white,
                                              bool use_store_custom_white) const {
  // The verification store wins over both white flags, and with both of those set the result is
  // cct_white, not custom_white. Without the store the gamut is the same in the three cases, and
  // only the white given beside it differs.
  if (use_verification_store) {
    const Gamut gamut = p_calibration_delegate_->GetVerificationDataCenter()->GetGamut();
    return {gamut, TL::xyz(gamut.white)};
  }
  const Gamut gamut = ToTargetColorSpace(preset);
  if (use_preset_custom_white) return {gamut, preset.cct_white};
  if (use_store_custom_white) return {gamut, preset.custom_white};
  return {gamut, TL::xyz(CalibrationDataHelper::ToWhitePointValue(preset.white_point, preset))};
}

CalibrationSupportType ControlHelper::GetCalibrationSupportType() const {
  return ToCalibrationSupportType(p_monitor_manager_->IfSupportsHardwareCal(),
                                  GetCurrentMonitorModelName());
}

ControlHelper::CalibrationTime ControlHelper::ReadCalibrationTime(CalModeType mode) {
  using Outcome = CalibrationTime::Outcome;
  MonitorManager& monitors = *p_monitor_manager_;
  if (!monitors.IfSupportsHardwareCal()) return {Outcome::NoHardwareCalibration, {}};
  // The hub has to be reached before the functioner is enabled and fetched. An empty result covers
  // both this failure and a slot without a time.
  if (!monitors.ChangeCurrentI2CApi(I2CType::RealtekHub)) return {};
  monitors.EnableColorCalFunctioner();
  const auto p_functioner = monitors.GetColorCalFunctioner();
  if (!p_functioner) return {Outcome::NoFunctioner, {}};
  const int slot = static_cast<int>(mode) + 1;
  const std::tm time = p_functioner->GetCalibrationTime(slot);
  // Days of the month start at 1 in std::tm, so 0 marks a time that is not there.
  if (time.tm_mday == 0) return {};
  // The monitor still shows the time of a calibration that an initialisation has wiped.
  if (p_functioner->GetHubApi()->HasLostItsCalibration(slot)) {
    return {Outcome::Read, QObject::tr("Not calibrated")};
  }
  // std::tm counts years from 1900 and months from 0: a tm_year of 125 is printed as 2025 and a
  // tm_mon of 2 as 03.
  return {Outcome::Read,
          QString::asprintf("%04d-%02d-%02d %02d:%02d", 1900 + time.tm_year, time.tm_mon + 1,
                            time.tm_mday, time.tm_hour, time.tm_min)};
}

MenuItem ControlHelper::MakeTextMenuItem(int id, const std::string& name) const {
  return MakeMenuItem(id, name, {});
}

std::vector<MenuItem> ControlHelper::MakeColorimeterMenuItems() {
  std::vector<MenuItem> items;
  // Ids start at 1 while GetInstrumentName counts from 0, so the item with id 1 belongs to index
  // 0.
  for (int id = 0; const std::string& name : p_instruments_delegate_->GetAllInstName()) {
    items.push_back(MakeColorimeterMenuItem(++id, name));
  }
  return items;
}

MenuItem ControlHelper::MakeColorimeterMenuItem(int id, const std::string& name) {
  return MakeMenuItem(id, name, GetColorimeterIcons(name));
}

MenuItem ControlHelper::MakeMonitorMenuItem(int id, const std::string& name,
                                            const std::string& serial_number) {
  return MakeMenuItem(id, name, GetMonitorIcons(serial_number));
}

ControlHelper::IconFiles ControlHelper::GetColorimeterIcons(const std::string& name) {
  InstrumentsDelegate& instruments = *p_instruments_delegate_;
  // IsSpectrometer answers for the selected instrument, so the named one is selected for the
  // question and the former one put back by name. Without that, building a menu would change the
  // instrument of the next run. A name that cannot be selected gets the colorimeter picture.
  const std::string current = instruments.GetCurrentInstName();
  const bool is_spectrometer =
      instruments.SetCurrentInstWithName(name) && instruments.IsSpectrometer();
  instruments.SetCurrentInstWithName(current);
  return IconsOf(is_spectrometer ? "Icon_Spectrometer" : "Icon_Colorimeter");
}

ControlHelper::IconFiles ControlHelper::GetMonitorIcons(const std::string& serial_number) {
  // Declared before the switch, so that the monitor kept is the one in use and not the one asked
  // about. A serial number that cannot be selected gets the software picture.
  const KeepCurrentMonitor keep(*p_monitor_manager_);
  const bool is_hardware = p_monitor_manager_->SetCurrentMonitorBySN(serial_number) &&
                           p_monitor_manager_->IfSupportsHardwareCal();
  return IconsOf(is_hardware ? "Icon_Hardware" : "Icon_Software");
}

bool ControlHelper::GetMonitorManufacturerName(const std::string& name, std::string& manufacturer) {
  const KeepCurrentMonitor keep(*p_monitor_manager_);
  EDID edid;
  // For a name that cannot be selected the EDID stays as constructed, and the caller's string is
  // still overwritten from it.
  if (p_monitor_manager_->SetCurrentMonitorByName(name)) {
    p_monitor_manager_->GetCurrentMonitorEDID(edid);
  }
  manufacturer = edid.GetManufacturerName();
  return true;
}

std::string ControlHelper::GetInstrumentName(int index) const {
  return NameAt(p_instruments_delegate_->GetAllInstName(), index);
}

std::string ControlHelper::GetMonitorName(int index) const {
  // An index that no longer fits, for example after a monitor was unplugged, gives an empty name.
  std::string name = NameAt(p_monitor_manager_->GetAllMonitorName(), index);
  qDebug() << "Get monitor name:" << name.c_str();
  return name;
}

std::string ControlHelper::GetCurrentMonitorModelName() const {
  return p_monitor_manager_->GetCurrentMonitorModelName();
}

std::string ControlHelper::GetCurrentMonitorName() const {
  return p_monitor_manager_->GetCurrentMonitorName();
}
