// Measures the target's patch set, and on request its uniformity grid, and compares the readings
// with what the target asks for.
#pragma once

#include "Calibration/Algorithm/CalibrationRunData.h"
#include "Calibration/Setting/CalibrationTarget.h"
#include "Calibration/Step/CalibrationCallbackFunctioner.h"
#include "Calibration/Step/CalibrationControl.h"

// A large colour difference is a result, not a failure. Each operation is false only on a cancel,
// without a patch set, or when no difference can be computed; a reading that is to blame for that
// sets the status kNoUsableLight. `white` receives the reading of white against which the patches
// were compared.
class Verification {
 public:
  Verification(CalibrationManager* p_calibration_manager, CalibrationControl* p_control,
               CalibrationCallbackFunctioner* p_callback, CalibrationTarget* p_calibration_target,
               RecordMeasurementData* p_measurement_data);

  // These three also make the measured gamut the target's actual colour space.
  [[nodiscard]] bool PureVerification(MeasureContext& white);
  [[nodiscard]] bool HWCalibrationVerification(MeasureContext& white);
  [[nodiscard]] bool SWCalibrationVerification(MeasureContext& white);

  [[nodiscard]] bool Verify(MeasureContext& white);
  // With `verify_patches` the patch set is measured once, while the sensor lies at the centre.
  [[nodiscard]] bool UniformityVerify(bool verify_patches);

  // In cd/m², as Verify measured them.
  double black_luminance_ = 0.0;
  double white_luminance_ = 0.0;

 private:
  [[nodiscard]] bool VerifyAndMeasureGamut(MeasureContext& white);
  [[nodiscard]] bool MeasurePatches(const MeasureContext& black, int& retry_count);
  // Measures the patch again while it is far from its target.
  [[nodiscard]] ResultData CompareWithRetries(const MeasureContext& reading, int& retry_count);

  CalibrationManager* p_calibration_manager_;
  CalibrationControl* p_control_;
  CalibrationCallbackFunctioner* p_callback_;
  CalibrationTarget* p_calibration_target_;
  RecordMeasurementData* p_measurement_data_;
  bool is_pure_verification_ = false;
};
