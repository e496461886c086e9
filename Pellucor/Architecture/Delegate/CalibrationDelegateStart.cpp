// The start of a run: its target, the settings check, and the display's preparation.
#include <QDebug>
#include <chrono>
#include <cmath>
#include <utility>

#include "Calibration/Color/GamutTable.h"
#include "Calibration/Color/WhitePointTable.h"
#include "Calibration/Record/ImportCal.h"
#include "Calibration/Tool/Logger.h"
#include "Calibration/monitor/MonitorManager.h"
#include "Calibration/monitor/ProfileInstallerInterface.h"
#include "Pellucor/Architecture/Delegate/CalibrationDelegate.h"
#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Data/Presets.h"
#include "Pellucor/Data/RecordTarget.h"
#include "Pellucor/Data/SettingValueMaps.h"
#include "Pellucor/Data/VerificationDataCenter.h"
#include "Pellucor/Tool/ColorTool.h"
#include "Platform/Core/Clock.h"

namespace {

using SettingValueMaps::ToCode;

constexpr std::chrono::milliseconds kWindowChangeWait{100};
constexpr int kSplineInterpolation = 1;
constexpr double kMinimumShareInsideSrgb = 0.4;
// The red of DCI-P3 lies on the spectral locus, and a profile's fixed-point numbers move it off.
constexpr TL::Yxy kP3Red{.x = 0.68, .y = 0.32};
// Applies to x and y separately: x may lie from 0.6795 to 0.6805 and y from 0.3195 to 0.3205.
constexpr double kP3RedAllowance = 0.0005;

// Does not fill in the resolution. That happens later, when OpenPatchWindow hands those fields to
// InitPatternPosition by reference.
MonitorCalibrationInfo DescribeCurrentMonitor(const MonitorManager& monitors) {
  EDID edid;
  monitors.GetCurrentMonitorEDID(edid);
  MonitorCalibrationInfo info;
  info.model_name = QString::fromStdString(monitors.GetCurrentMonitorModelName());
  info.serial_number = QString::fromStdString(monitors.GetCurrentMonitorSN());
  info.manufacturer_id = QString::fromStdString(edid.GetManufacturerID());
  info.product_id = QString::fromStdString(edid.GetProductID());
  info.is_series = info.model_name.contains("QX");
  return info;
}

// Both numbers are choices as the records store them. The maps turn them into the codes the target
// takes, so a code must not be passed in here.
void SetPatterns(int test_pattern, int uniformity, CalibrationTarget& target) {
  target.SetVerificationPattern(ToCode(SettingValueMaps::TestPatternChoiceMap, test_pattern));
  target.SetUniformityMode(static_cast<CalibrationEnum::UniformityMode>(
      ToCode(SettingValueMaps::UniformityChoiceMap, uniformity)));
}

// Sets what a verification leaves alone: ICC version, chromatic adaptation and the spline flag. A
// verification's target keeps these from the target it was copied from.
void FillForCalibration(const CalibrationData& preset, CalibrationTarget& target) {
  target.SetCalibrationType(preset.is_software_calibration ? CalibrationType::Software
                                                           : CalibrationType::Hardware);
  SetPatterns(preset.test_pattern, preset.uniformity, target);
  ApplyRecordToTarget(preset, target);
  target.SetIccVersion(ToCode(SettingValueMaps::IccVersionChoiceMap, preset.icc_version));
  target.SetChromaticAdaptationMethod(static_cast<ChromaticAdaptationMethod>(
      ToCode(SettingValueMaps::ChromaticAdaptationChoiceMap, preset.chromatic_adaptation)));
  target.SetOptionFlag(kSplineInterpolation);
}

void ApplyProfileToTarget(const VerificationDataCenter& store, CalibrationTarget& target) {
  const Gamut space = store.GetGamut();
  // CollectResult reads this type again at the end of the run, and for a verification it turns
  // saving off.
  target.SetGammaType(ColorSupport::kGammaUser);
  if (space.gamma.GetType() == GammaValue::kPower) {
    target.SetTargetGamma(ColorSupport::kGammaUser, store.GetGammaValue());
  } else if (space.gamma.GetType() == GammaValue::kLut) {
    qWarning() << "Unhandled Gamma method: LUT";
  } else {
    target.SetGamma(std::make_shared<UserDefineCurveGamma>(space.gamma));
  }
  target.SetGamutType(ToCode(SettingValueMaps::GamutChoiceMap, store.GetGamutType()));
  target.SetWhitePointType(
      ToCode(SettingValueMaps::WhitePointChoiceMap, store.GetWhitePointType()));
  target.SetUserTargetColorSpace(space);
  target.SetTargetLuminance(store.GetLuminance());
}

// The colour space as the settings check sees it: D50 stands in for a white not yet measured.
Gamut ColorSpaceToCheck(const CalibrationTarget& target) {
  Gamut space = target.GetUserTargetColorSpace();
  // A target with a white of its own is checked unchanged. With a native white and a gamut other
  // than custom, only the white is replaced, by D50.
  if (target.GetWhitePointType() != CalibrationTarget::kNative) return space;
  space.white = WhitePointTable::Instance().At(WhitePointTable::kIccD50);
  if (target.GetGamutType() != CalibrationTarget::kCustom) return space;
  // A custom gamut with a native white takes its primaries from a separate colour space of the
  // target, not from the user's one, and gets the D50 white set above.
  const auto [red, green, blue] = target.GetSpecialColorSpaceForNativeWhitePoint();
  return {red, green, blue, space.white, GammaValue()};
}

bool IsVisible(const TL::XYZ& color) { return ColorTool::IsInGamut(XYZToYxy(color)); }

bool IsP3Red(const TL::XYZ& color) {
  const TL::Yxy red = XYZToYxy(color);
  return std::abs(red.x - kP3Red.x) <= kP3RedAllowance &&
         std::abs(red.y - kP3Red.y) <= kP3RedAllowance;
}

}  // namespace

bool CalibrationDelegate::Start(SenderDialogController sender, CalibrationType type,
                                InstrumentData instrument, bool use_verification_store_target) {
  if (IsRunning() || is_shutting_down_) {
    qWarning() << "A run is under way or the program is ending, return false.";
    return false;
  }
  qDebug() << "\033[34;47m******* Calibration Delegate Start *******\033[0m";
  // Set before any work, because the signals and window changes in PrepareAndStart can let events
  // in, and a second Start arriving then must be refused.
  is_running_ = true;
  const bool is_started =
      PrepareAndStart(sender, type, std::move(instrument), use_verification_store_target);
  if (!is_started) EndRun();
  qDebug().nospace() << "\033[34;47m******* Calibration Delegate Finish ******* return "
                     << is_started << "\033[0m";
  return is_started;
}

// Works on local variables and stores them only after the engine has started. The windows are
// touched late, so the early exits need not bring the parent dialog back.
bool CalibrationDelegate::PrepareAndStart(SenderDialogController sender, CalibrationType type,
                                          InstrumentData instrument,
                                          bool use_verification_store_target) {
  // The last run's target stays in force, for its result page, until this one really starts.
  CalibrationTarget target = calibration_target_;
  target.monitor_info_ = DescribeCurrentMonitor(*p_monitor_manager_);
  const CalibrationData preset = ChoosePreset(sender);
  std::string profile_name = preset.name;
  if (type != CalibrationType::Verification) {
    FillForCalibration(preset, target);
  } else {
    target.SetCalibrationType(CalibrationType::Verification);
    SetPatterns(p_verification_data_->GetTestPattern(),
                p_verification_data_->GetUniformityVerification(), target);
    if (use_verification_store_target) {
      ApplyProfileToTarget(*p_verification_data_, target);
      profile_name = p_verification_data_->GetProfileName();
    } else {
      ApplyRecordToTarget(p_calibration_data_->GetCurrentVerData(), target);
      profile_name = p_calibration_data_->GetCurrentVerData().name;
    }
  }
  // Slots count from one: mode value 0 gives slot 1 and value 2 gives slot 3. For a verification,
  // too, the slot comes from the sender's preset and not from the verification record.
  const int slot = static_cast<int>(preset.calibration_mode) + 1;
  qDebug() << "Set calibration mode: " << slot;
  target.SetCalibrationMode(slot);

  qDebug() << "Check settings";
  // Comes before PrepareDisplay, so refused settings leave the gamma ramp, the OSD lock and the
  // parent dialog as they were.
  if (!CheckSettings(target)) {
    qWarning() << "Failed to check setting, emit ShowCheckSettingsFail() signal and return false.";
    emit ShowCheckSettingsFail();
    return false;
  }
  qDebug() << "Check settings successfully";

  PrepareDisplay(type);
  ImportCal monitor(p_monitor_manager_);
  if (type == CalibrationType::Hardware) {
    qDebug() << "Calibration type is Hardware Calibration, Set OSD lock";
    if (!monitor.SetOSDLock(true)) {
      qWarning() << "Failed to set OSD lock, return false.";
      return false;
    }
  }

  HideParentDialog();
  Platform::GetClock()->Sleep(kWindowChangeWait);
  if (type != CalibrationType::Verification) p_run_profile_installer_ = p_profile_installer_;
  // The order matters. Opening the patch window can deliver events, so the shutdown flag is read
  // after it, and the engine starts last. When one of the three says no, the same steps take the
  // start back: patch window, OSD lock of a hardware run, parent dialog.
  if (!OpenPatchWindow(target, instrument.inst_name_) || is_shutting_down_ ||
      !p_calibration_manager_->Start(target, p_monitor_manager_, p_run_profile_installer_)) {
    emit CancelCalibration();
    if (type == CalibrationType::Hardware) LOG_IF_FAILED(monitor.SetOSDLock(false));
    Platform::GetClock()->Sleep(kWindowChangeWait);
    ShowParentDialog();
    return false;
  }
  // Stored together, so that target, instrument and profile name describe one run. After a failed
  // start they still describe the last one, and SaveICCProfile takes the ICC version from there.
  calibration_target_ = std::move(target);
  instrument_data_ = std::move(instrument);
  profile_name_ = std::move(profile_name);
  return true;
}

CalibrationData CalibrationDelegate::ChoosePreset(SenderDialogController sender) const {
  if (sender != SenderDialogController::Basic) return p_calibration_data_->GetCurrentData();
  // The basic window has a luminance choice of its own and none of the further settings.
  CalibrationData preset = p_calibration_data_->GetCurrentDataBasicMode();
  // The advanced window aims a software calibration at a 2.2 power curve on this same record; the
  // basic window keeps the preset's own curve, whatever the other window has shown.
  if (preset.is_software_calibration) {
    preset.gamma = GetPresets(CalibrationSupportType::SoftwareOnly).front().gamma;
  }
  // ChangeLuminanceBasicMode stores its choice in basic_luminance. Here it becomes the luminance
  // of the preset that FillForCalibration hands on.
  preset.luminance = preset.basic_luminance;
  // Choice 0 replaces whatever the record holds for these four, so a stored value that the basic
  // window does not show cannot take effect.
  preset.uniformity = preset.test_pattern = preset.chromatic_adaptation = preset.icc_version = 0;
  return preset;
}

void CalibrationDelegate::PrepareDisplay(CalibrationType type) {
  qDebug() << "Disassociate";
  std::wstring device_name;
  std::wstring device_key;
  p_monitor_manager_->GetCurrentMonitorDeviceNameAndKey(device_name, device_key);
  // Done for a verification as well, and before the calls below, which act on the monitor named
  // here.
  p_profile_installer_->SetMonitorDevice(device_name, device_key);
  // A verification checks the display as it is, a software calibration in the ramp included.
  if (type == CalibrationType::Verification) return;

  qDebug() << "To get default ICC profile...";
  std::wstring profile;
  // Read before the ramp is reset, because the name is needed if the reset fails.
  p_profile_installer_->GetCurrentProfile(0, profile);
  if (profile.empty()) {
    qWarning() << "Get Default ICC Profile returns empty string.";
  } else {
    qDebug() << "Get default ICC profile returns: " << QString::fromStdWString(profile);
  }

  // Also without a profile: a software run that was not saved leaves its correction in the ramp.
  qDebug() << "Restore gamma ramp.";
  const bool is_linear = p_profile_installer_->ResetGammaRamp();
  qDebug() << "Done restore gamma ramp.";
  // Uninstalling is the fallback, used only when the reset fails and a profile is known. With a
  // failed reset and no profile the run still goes on, as nothing is returned from here.
  if (!is_linear && !profile.empty()) {
    qWarning() << "Restore gamma ramp failed; Uninstall ICC Profile: "
               << QString::fromStdWString(profile);
    p_profile_installer_->UninstallProfile(profile, false);
  }
}

bool CalibrationDelegate::OpenPatchWindow(CalibrationTarget& target, InstName& kind) {
  qDebug() << "Get best resolution and pass current selected instrument to pattern dialog";
  MonitorInfo monitor;
  p_monitor_manager_->GetCurrentMonitorInfo(monitor);
  // The receiver gets the resolution fields and the instrument kind by reference and can change
  // them, so the caller must pass the very target that it then gives to the engine.
  if (!emit InitPatternPosition(target.monitor_info_.horizontal_resolution,
                                target.monitor_info_.vertical_resolution, kind, monitor.x,
                                monitor.y, monitor.width, monitor.height)) {
    qWarning() << "Failed to init pattern position, return false";
    return false;
  }
  // A failure is only reported from here. PrepareAndStart sends the cancel signal, releases the
  // lock and shows the parent dialog.
  if (!emit StartCalibration()) {
    qWarning() << "Emit Start Calibration returns false, release OSD lock, show current dialog and "
                  "return false";
    return false;
  }
  return true;
}

bool CalibrationDelegate::CheckSettings(const CalibrationTarget& target) const {
  if (target.GetGamutType() == CalibrationTarget::kNative) return true;
  const Gamut space = ColorSpaceToCheck(target);
  const Gamut srgb = GamutTable::Instance().At(GamutTable::kSrgb);
  // Only red has the P3 exception. A P3 red stored as (0.6802, 0.3199) has x + y = 1.0001, outside
  // the real colours, yet passes, being 0.0002 and 0.0001 away. A coverage exactly at the minimum
  // passes too.
  return (IsVisible(space.red) || IsP3Red(space.red)) && IsVisible(space.green) &&
         IsVisible(space.blue) && IsVisible(space.white) && ColorTool::ContainsItsWhite(space) &&
         ColorTool::EstimatedCoveragePercentage(space, srgb) >= kMinimumShareInsideSrgb;
}
