// Writes a stored calibration back into the current monitor, one step per call.
#pragma once

#include <array>
#include <ctime>
#include <memory>
#include <vector>

#include "Calibration/Color/ColorRecords.h"
#include "Calibration/Color/Gamma.h"
#include "Calibration/Setting/CalibrationEnum.h"

class MonitorManager;
class RealtekHubAPI;

// Every step gives the outcome of its writes. Without a hub bridge it sends nothing and is false.
// `is_compact` chooses the smaller table formats.
class ImportCal {
 public:
  using Slot = CalibrationEnum::CalibrationMode;

  explicit ImportCal(std::shared_ptr<MonitorManager> p_monitor_manager = nullptr);
  void SetMonitorManager(std::shared_ptr<MonitorManager> p_monitor_manager);

  [[nodiscard]] bool SetOSDLock(bool is_locked);
  [[nodiscard]] bool CalibrationInitialize(Slot slot);
  [[nodiscard]] bool SetBrightness(int brightness);
  // A DICOM curve must have the record's luminance range: see CreateTargetGammaInRange.
  [[nodiscard]] bool WritePreGammaToScalar(const std::shared_ptr<Gamma>& p_gamma, Slot slot,
                                           bool is_compact);
  [[nodiscard]] bool WriteMatrixToScalar(const std::array<double, 9>& matrix, Slot slot,
                                         bool is_compact);
  [[nodiscard]] bool WritePostGammaToScalar(const std::vector<unsigned char>& red,
                                            const std::vector<unsigned char>& green,
                                            const std::vector<unsigned char>& blue, Slot slot,
                                            bool is_compact);
  // The operation 255 applies what has been written.
  [[nodiscard]] bool ApplyCalibration(int operation);
  // False, with nothing sent, when the mode is off.
  [[nodiscard]] bool WriteUniformityData(CalibrationEnum::UniformityMode mode, Slot slot,
                                         const std::vector<TL::RGB>& gains);
  [[nodiscard]] bool SetCalibrationTime(Slot slot, const std::tm& time);

 private:
  [[nodiscard]] std::shared_ptr<RealtekHubAPI> Hub() const;

  std::shared_ptr<MonitorManager> p_monitor_manager_;
};
