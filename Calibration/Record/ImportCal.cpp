/*
 * Puts a stored hardware calibration back into the monitor and installs a colour profile for it.
 * WriteRecord computes the tone curve from the record's target and sends it with the stored
 * matrix, tables and gains as one ordered list of steps, ending at the first that fails. The
 * smaller methods each send one kind of data and return false when there is no hub. WriteRecord
 * does not call IsComplete, so that test is left to the caller. InstallProfile works through the
 * installer and not the hub.
 */
#include "Calibration/Record/ImportCal.h"

#include <QDebug>
#include <QtGlobal>
#include <chrono>

#include "Calibration/Algorithm/CalibrationAlgorithm.h"
#include "Calibration/Record/TargetResult.h"
#include "Calibration/Tool/Logger.h"
#include "Calibration/monitor/MonitorManager.h"
#include "Calibration/monitor/ProfileInstallerInterface.h"
#include "Calibration/monitor/Timing.h"
#include "Platform/Core/Clock.h"

namespace {

constexpr int kApply = 255;
constexpr std::chrono::milliseconds kStepWait{100};

struct Step {
  std::function<bool()> write;
  int progress;  // Once the step is done.
  std::chrono::milliseconds wait = kStepWait;
};

bool HasUniformity(const ImportCal::Record& record) {
  return record.target.GetUniformityMode() != CalibrationEnum::UniformityMode::Off;
}

// A damaged index or a DICOM curve without its range gives a curve that is flat or not a number.
bool Rises(const Gamma& curve) {
  const double middle = curve.Decode(0.5, 0);
  // A comparison with not-a-number is false, so such a curve fails here just as a flat or falling
  // one does. Only the two ends and the middle are looked at.
  return curve.Decode(0.0, 0) < middle && middle < curve.Decode(1.0, 0);
}

}  // namespace

// All three channel tables are required; gains are required only when the target has uniformity
// switched on, so a record without them passes when the mode is Off.
bool ImportCal::IsComplete(const Record& record) {
  const ScalarCalibrationData& data = record.detail.scalar_data;
  return !data.red_gamma.empty() && !data.green_gamma.empty() && !data.blue_gamma.empty() &&
         !(HasUniformity(record) && data.uniformity_gain.empty());
}

// Reads fixed positions of "yyyy-MM-dd hhmmss" and shifts them to what std::tm counts from: year
// 2024 becomes 124 and month 03 becomes 2. A field that is missing or not a number reads as 0,
// which makes the month -1.
std::tm ImportCal::CalendarTime(const QString& text) {
  const auto number = [&](int start, int length) { return text.midRef(start, length).toInt(); };
  std::tm time{};
  time.tm_year = number(0, 4) - 1900;
  time.tm_mon = number(5, 2) - 1;
  time.tm_mday = number(8, 2);
  time.tm_hour = number(11, 2);
  time.tm_min = number(13, 2);
  time.tm_sec = number(15, 2);
  qDebug().nospace() << "import calibration time y:" << time.tm_year << " m:" << time.tm_mon
                     << " d:" << time.tm_mday << " h:" << time.tm_hour << " m:" << time.tm_min
                     << " s:" << time.tm_sec;
  return time;
}

ImportCal::ImportCal(std::shared_ptr<MonitorManager> p_monitor_manager)
    : p_monitor_manager_(std::move(p_monitor_manager)) {}

void ImportCal::SetMonitorManager(std::shared_ptr<MonitorManager> p_monitor_manager) {
  p_monitor_manager_ = std::move(p_monitor_manager);
}

bool ImportCal::SetOSDLock(bool is_locked) {
  const auto p_hub = Hub();
  return p_hub && p_hub->SetOSDLock(is_locked);
}

bool ImportCal::CalibrationInitialize(Slot slot) {
  const auto p_hub = Hub();
  return p_hub && p_hub->CalibrationInitialize(slot);
}

bool ImportCal::SetBrightness(int brightness) {
  const auto p_hub = Hub();
  return p_hub && p_hub->SetBrightness(brightness);
}

bool ImportCal::WritePreGammaToScalar(const std::shared_ptr<Gamma>& p_gamma, Slot slot,
                                      bool is_compact) {
  if (!p_gamma || !Rises(*p_gamma)) {
    qWarning("The record has no usable tone curve.");
    return false;
  }
  // The table's kind and the flag passed to the hub both follow `is_compact`; changed apart, the
  // hub would be told of one layout and given the other.
  const int kind =
      is_compact ? CalibrationAlgorithm::kCompactTable : CalibrationAlgorithm::kStandardTable;
  const auto p_hub = Hub();
  return p_hub && p_hub->WritePreGammaToScalar(
                      CalibrationAlgorithm::CalculatePreGammaData(p_gamma, kind), slot, is_compact);
}

bool ImportCal::WriteMatrixToScalar(const std::array<double, 9>& matrix, Slot slot,
                                    bool is_compact) {
  const auto p_hub = Hub();
  return p_hub &&
         p_hub->WriteMatrixToScalar(Matrix3x3ToVector(Matrix3x3<double>(matrix)), slot, is_compact);
}

bool ImportCal::WritePostGammaToScalar(const std::vector<unsigned char>& red,
                                       const std::vector<unsigned char>& green,
                                       const std::vector<unsigned char>& blue, Slot slot,
                                       bool is_compact) {
  const auto p_hub = Hub();
  return p_hub && p_hub->WritePostGammaToScalar(red, green, blue, slot, is_compact);
}

bool ImportCal::ApplyCalibration(int operation) {
  const auto p_hub = Hub();
  return p_hub && p_hub->OpCalInitOrApply(operation);
}

bool ImportCal::WriteUniformityData(CalibrationEnum::UniformityMode mode, Slot slot,
                                    const std::vector<TL::RGB>& gains) {
  const auto p_hub = Hub();
  if (!p_hub || mode == CalibrationEnum::UniformityMode::Off) return false;

  std::vector<double> red;
  std::vector<double> green;
  std::vector<double> blue;
  SplitRGBVector(gains, red, green, blue);
  // Gains that are missing or written in part must be neither saved nor switched on.
  if (gains.empty() || !p_hub->UniformityStart(slot) || !p_hub->UniformityOnOff(slot, 0) ||
      !p_hub->WriteUniformityGainToScalar(red, green, blue, slot)) {
    qWarning("Failed to write uniformity gain to scalar");
    return false;
  }
  // The gains are written after uniformity is switched off, then saved, then switched on, with a
  // pause on either side of the save. A failure on the way returns before the last call, so
  // unsaved gains are not switched on.
  MonitorTiming::Pause(MonitorTiming::kUniformitySettleWait);
  if (!p_hub->UniformitySave()) return false;
  MonitorTiming::Pause(MonitorTiming::kUniformitySettleWait);
  return p_hub->UniformityOnOff(slot, 1);
}

bool ImportCal::SetCalibrationTime(Slot slot, const std::tm& time) {
  const auto p_hub = Hub();
  return p_hub && p_hub->SetCalibrationTime(slot, time);
}

bool ImportCal::WriteRecord(Record record, Slot slot, bool is_compact, const std::tm& time,
                            const Progress& progress) {
  CalibrationTarget& target = record.target;
  // The curve is not read from the record's detail but computed again from the target and the
  // recorded luminance range; a null result is caught by WritePreGammaToScalar.
  const auto curve = CreateTargetGammaInRange(target, record.max_luminance, record.min_luminance);
  const ScalarCalibrationData& data = record.detail.scalar_data;
  const auto write_post_gamma = [&] {
    return WritePostGammaToScalar(data.red_gamma, data.green_gamma, data.blue_gamma, slot,
                                  is_compact);
  };
  const auto write_uniformity = [&] {
    return !HasUniformity(record) ||
           WriteUniformityData(target.GetUniformityMode(), slot, data.uniformity_gain);
  };
  // The on-screen menu is locked first and released last, the tables are sent before
  // ApplyCalibration, and the time is set only once everything before it has succeeded. Empty
  // braces as the third value mean no wait, while leaving it out means 100 ms. Progress ends at
  // 85.
  const Step steps[] = {
      {[&] { return SetOSDLock(true); }, 5},
      {[&] { return CalibrationInitialize(slot); }, 10},
      {[&] { return SetBrightness(target.GetBrightness()); }, 12},
      {[&] { return WritePreGammaToScalar(curve, slot, is_compact); }, 35},
      {[&] { return WriteMatrixToScalar(data.matrix, slot, is_compact); }, 50},
      {write_post_gamma, 85},
      {[&] { return ApplyCalibration(kApply); }, 85},
      {write_uniformity, 85, {}},
      {[&] { return SetCalibrationTime(slot, time); }, 85},
      {[&] { return SetOSDLock(false); }, 85, {}},
  };
  for (const Step& step : steps) {
    if (!step.write()) {
      // Also reached when locking itself failed. Steps already done are not undone, so the monitor
      // may be left with part of the record.
      LOG_IF_FAILED(SetOSDLock(false));
      return false;
    }
    Platform::GetClock()->Sleep(step.wait);
    if (progress) progress(step.progress);
  }
  return true;
}

bool ImportCal::InstallProfile(ProfileInstallerInterface& installer, const QString& path) const {
  RETURN_FALSE_IF_NULL(p_monitor_manager_);
  std::wstring device_name;
  std::wstring device_key;
  p_monitor_manager_->GetCurrentMonitorDeviceNameAndKey(device_name, device_key);
  installer.SetMonitorDevice(device_name, device_key);

  std::wstring current;
  installer.GetCurrentProfile(0, current);
  // Also without a profile: a software run that was not saved leaves its correction in the ramp,
  // where it would act on top of the monitor's.
  if (!installer.ResetGammaRamp() && !current.empty()) {
    qDebug() << "Restore gamma ramp failed; Uninstall ICC Profile: "
             << QString::fromStdWString(current);
    installer.UninstallProfile(current, false);
  }

  const std::wstring profile = path.toStdWString();
  qDebug() << "Disassociate ICC Profile " << path << "from device";
  // The results of these two removals are ignored, as on a first install there is nothing to
  // remove. Only installing and associating decide the outcome from here.
  installer.DisassociateProfile(profile);
  qDebug() << "Uninstall ICC Profile";
  installer.UninstallProfile(profile, false);
  qDebug() << "Install ICC Profile";
  if (!installer.InstallProfile(profile)) return false;
  qDebug() << "Associate ICC Profile with device";
  return installer.AssociateProfile(profile);
}

// Asked anew for each command, so the writes of one WriteRecord go to a single monitor only while
// the current monitor stays the same.
std::shared_ptr<RealtekHubAPI> ImportCal::Hub() const {
  return p_monitor_manager_ ? p_monitor_manager_->GetCurrentHubApi() : nullptr;
}
