// The step of a hardware calibration that evens out the screen's brightness: it measures the grid
// with the user's help, and stores the resulting gains in the monitor.
#pragma once

#include <memory>
#include <vector>

#include "Calibration/Algorithm/CalibrationRunData.h"
#include "Calibration/Setting/CalibrationTarget.h"
#include "Calibration/Step/CalibrationCallbackFunctioner.h"
#include "Calibration/Step/CalibrationControl.h"

class ColorCalFunctioner;
class MonitorManager;

struct UniformityCalibration {
  // True when the correction is stored and switched on. False when the target asks for none, on a
  // cancel, for a position without light, and at the first command that the monitor refuses.
  [[nodiscard]] bool Run() const;

  CalibrationManager* p_calibration_manager_;
  std::shared_ptr<MonitorManager> p_monitor_manager_;
  CalibrationControl* p_control_;
  CalibrationCallbackFunctioner* p_callback_;
  const CalibrationTarget* p_calibration_target_;
  const MonitorCalibrationInfo* p_monitor_info_;
  double target_luminance_;  // 0 keeps that of the dimmest position.
  std::vector<TL::RGB>* p_uniformity_gain_;
  RecordMeasurementData* p_measurement_data_;

 private:
  [[nodiscard]] bool MeasureGrid() const;
  void CalculateGains() const;
  [[nodiscard]] bool StoreGains(const ColorCalFunctioner& functioner) const;
};
