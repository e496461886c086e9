// Measures how the luminance of each channel grows with its drive.
#pragma once

#include <array>

#include "Calibration/Pattern/CalibrationPatternData.h"
#include "Calibration/Step/CalibrationControl.h"
#include "Calibration/Step/Measurement.h"

class RGBGammaMeasurement {
 public:
  // With a target luminance, the tops of the ramps replace the panel's readings through the role
  // pointers of `*p_rgbwk_data`; without one, the panel's readings stand in for the tops.
  RGBGammaMeasurement(CalibrationManager* p_calibration_manager, CalibrationControl* p_control,
                      CalibrationCallbackFunctioner* p_callback,
                      const CalibrationPatternData* p_pattern_data, double target_luminance,
                      const RGBWKMeasureData* p_rgbwk_data);

  // False on a cancel, and with the status kNoUsableLight when a ramp does not rise above black.
  [[nodiscard]] bool Measure();

  // Black belongs to the grey ramp. There is none for mixed patches.
  [[nodiscard]] const GammaRampRecord& Ramp(PatternColorType color_type) const;

 private:
  void Record(const MeasureContext& reading);
  [[nodiscard]] bool IsUsable(const GammaRampRecord& ramp) const;

  Measurement measurement_;
  CalibrationControl* p_control_;
  const CalibrationPatternData* p_pattern_data_;
  const RGBWKMeasureData* p_rgbwk_data_;
  std::array<GammaRampRecord, 4> ramps_{};  // Grey, red, green, blue.
  double target_luminance_;
};
