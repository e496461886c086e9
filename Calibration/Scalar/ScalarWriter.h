// Hands the three results of a hardware calibration to the monitor's scaler, and keeps the matrix
// and the post-gamma tables in the run's record.
#pragma once

#include <memory>

#include "Calibration/Algorithm/CalibrationAlgorithm.h"
#include "Calibration/Setting/CalibrationTarget.h"
#include "Calibration/Step/CalibrationCallbackFunctioner.h"

class MonitorManager;

class ScalarWriter {
 public:
  ScalarWriter(CalibrationManager* p_calibration_manager, CalibrationCallbackFunctioner* p_callback,
               CalibrationTarget calibration_target, const MonitorCalibrationInfo& monitor_info,
               std::shared_ptr<MonitorManager> p_monitor_manager,
               ScalarCalibrationData* p_scalar_data);

  // Each is false, with a warning, when the monitor did not take the data.
  [[nodiscard]] bool WritePreGammaToScalar();
  [[nodiscard]] bool WriteMatrix(const Matrix3x3<double>& matrix);
  [[nodiscard]] bool WritePostGammaToScalar(const GammaDataStorage& gamma_data);

 private:
  void SetProgress(const char* message, int progress_value);

  CalibrationManager* p_calibration_manager_;
  CalibrationCallbackFunctioner* p_callback_;
  CalibrationTarget calibration_target_;
  bool is_compact_;
  std::shared_ptr<MonitorManager> p_monitor_manager_;
  ScalarCalibrationData* p_scalar_data_;
};
