#include "Calibration/Record/ImportCal.h"

#include <QtGlobal>

#include "Calibration/Algorithm/CalibrationAlgorithm.h"
#include "Calibration/monitor/MonitorManager.h"
#include "Calibration/monitor/Timing.h"

namespace {

// A damaged index or a DICOM curve without its range gives a curve that is flat or not a number.
bool Rises(const Gamma& curve) {
  const double middle = curve.Decode(0.5, 0);
  return curve.Decode(0.0, 0) < middle && middle < curve.Decode(1.0, 0);
}

}  // namespace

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
  MonitorTiming::Pause(MonitorTiming::kUniformitySettleWait);
  if (!p_hub->UniformitySave()) return false;
  MonitorTiming::Pause(MonitorTiming::kUniformitySettleWait);
  return p_hub->UniformityOnOff(slot, 1);
}

bool ImportCal::SetCalibrationTime(Slot slot, const std::tm& time) {
  const auto p_hub = Hub();
  return p_hub && p_hub->SetCalibrationTime(slot, time);
}

std::shared_ptr<RealtekHubAPI> ImportCal::Hub() const {
  return p_monitor_manager_ ? p_monitor_manager_->GetCurrentHubApi() : nullptr;
}
