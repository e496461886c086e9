// Has the application show one patch and read the instrument. The worker waits meanwhile.
#pragma once

#include <QString>

#include "Calibration/Step/CalibrationCallbackFunctioner.h"

class Measurement {
 public:
  Measurement(CalibrationManager* p_calibration_manager, CalibrationCallbackFunctioner* p_callback)
      : p_calibration_manager_(p_calibration_manager), p_callback_(p_callback) {}

  static RGBPattern White() { return {1.0, 1.0, 1.0}; }
  static RGBPattern Black() { return {0.0, 0.0, 0.0}; }

  // The record always names the patch that was asked for. Judging the reading is up to the caller.
  MeasureContext Measure(const RGBPattern& pattern_rgb);
  // Also reports the message and the reading as progress, unless the reading is all zero.
  MeasureContext Measure(const RGBPattern& pattern_rgb, const QString& message, int progress_value);

 private:
  MeasureContext Read(const char* log_caption, const RGBPattern& pattern_rgb);

  CalibrationManager* p_calibration_manager_;
  CalibrationCallbackFunctioner* p_callback_;
};
