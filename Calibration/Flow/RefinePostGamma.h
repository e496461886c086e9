// Makes the scaler's matrix hit the target white: it finds the drives at which the channels reach
// their gains, measures white there, and corrects the matrix by the error that remains.
#pragma once

#include <array>

#include "Calibration/Algorithm/CalibrationAlgorithm.h"
#include "Calibration/Setting/CalibrationTarget.h"
#include "Calibration/Step/Measurement.h"

class RefinePostGamma {
 public:
  // `top_luminances` are those of the red, green and blue ramp. The curves of `*p_gamma_data` gain
  // the points that are measured here.
  RefinePostGamma(CalibrationManager* p_calibration_manager,
                  CalibrationCallbackFunctioner* p_callback,
                  const CalibrationTarget& calibration_target, GammaDataStorage* p_gamma_data,
                  const std::array<double, 3>& top_luminances, double black_luminance);

  // `panel_matrix` turns the panel's linear RGB into XYZ with white at Y = 1. False when the
  // readings give a matrix that must not reach the monitor.
  [[nodiscard]] bool CalculateRefineMatrix(const Matrix3x3<double>& move_matrix,
                                           const Matrix3x1<double>& rgb_gain,
                                           const Matrix3x3<double>& panel_matrix);
  // The drive, on the scaler's scale, at which the red, green or blue channel reaches the gain.
  [[nodiscard]] int FindGainPosition(PatternColorType color_type, CurveTable& curve, double gain);

  Matrix3x3<double> refine_matrix_;

 private:
  // The target white minus the white that the gains give, both with Y = 1.
  [[nodiscard]] Matrix3x1<double> MeasureWhiteError(const Matrix3x1<double>& rgb_gain,
                                                    const Matrix3x3<double>& panel_matrix);
  // The reading of `patch`, which the window showed in whole 8-bit levels, with the light that the
  // response curves add up to the patch's own drives.
  [[nodiscard]] TL::XYZ AddUnshownLight(const TL::XYZ& reading, const RGBPattern& patch,
                                        const Matrix3x3<double>& panel_matrix) const;

  Measurement measurement_;
  const CalibrationTarget& calibration_target_;
  GammaDataStorage* p_gamma_data_;
  std::array<double, 3> top_luminances_;
  double black_luminance_;
  const Matrix3x1<double> white_input_{1.0, 1.0, 1.0};  // The drive of full white.
};
