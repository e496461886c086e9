// The first step of a calibration. It measures the panel's white, black and primaries, decides
// which colour space the run can really aim at, and reaches the target luminance with the monitor's
// own brightness control, so that the drive levels stay free for the colour correction.
#pragma once

#include <memory>

#include "Calibration/Algorithm/CalibrationAlgorithm.h"
#include "Calibration/Pattern/CalibrationPatternData.h"
#include "Calibration/Setting/CalibrationTarget.h"
#include "Calibration/Step/CalibrationControl.h"
#include "Calibration/Step/Measurement.h"

class MonitorManager;

class RGBWKMeasurement {
 public:
  RGBWKMeasurement(CalibrationManager* p_calibration_manager, CalibrationControl* p_control,
                   CalibrationCallbackFunctioner* p_callback, CalibrationTarget& calibration_target,
                   const CalibrationPatternData* p_pattern_data, bool is_hardware,
                   std::shared_ptr<MonitorManager> p_monitor_manager);
  // The role pointers of `measure_data_` lead into this object.
  Q_DISABLE_COPY_MOVE(RGBWKMeasurement)

  // False on a cancel, and with the status kNoUsableLight when white is too dark.
  [[nodiscard]] bool Measure();
  // Stores the panel's and the actual colour space in the target, and replaces whatever the user
  // left native. False with the status kGamutTooSmall when the panel covers too little of it.
  [[nodiscard]] bool ComputeActualTarget();
  [[nodiscard]] CalculateMatrixMoveToTargetResult CalculateMatrix() const;

  // Both measure the panel again at the brightness found, and replace `result` accordingly.
  [[nodiscard]] bool TuneBrightness_HW(CalculateMatrixMoveToTargetResult& result);
  [[nodiscard]] bool TuneBrightness_SW(CalculateMatrixMoveToTargetResult& result);
  // Seeks the brightness at which white has the target luminance once the gains are applied. Like
  // the fine tuning it is false only on a cancel: a monitor that ignores the control is no failure.
  [[nodiscard]] bool EstimateTargetBrightness(const Matrix3x1<double>& rgb_gain);
  // Walks the brightness one unit at a time, with the correction in place.
  [[nodiscard]] bool FineTuneLastBrightness(int current_brightness_value);
  void SetMonitorBrightness(int value);

  [[nodiscard]] double WhiteLuminance() const { return measure_data_.p_white->xyz.Y; }
  [[nodiscard]] double BlackLuminance() const { return measure_data_.p_black->xyz.Y; }

  RGBWKMeasureData measure_data_;
  Matrix3x3<double> target_gamut_matrix_;  // The actual target's RGB to XYZ, white at Y = 1.
  int last_found_brightness_ = 100;
  // What the monitor really has: the value found, unless it has refused that.
  int accepted_brightness_ = 100;

 private:
  struct Search;

  void ChooseActualTarget();

  // Repeats the pass until it returns false or the passes are used up. False on a cancel.
  [[nodiscard]] bool RunSearch(Search& search, bool (RGBWKMeasurement::*pass)(Search&));
  [[nodiscard]] bool ConcludeEstimate(Search& search, double luminance);
  [[nodiscard]] bool EstimatePass(Search& search);
  [[nodiscard]] bool FineTunePass(Search& search);
  void KeepResult(const Search& search, const QString& log_caption);
  [[nodiscard]] double MeasureWhiteAt(int brightness, const char* message, int progress_value);
  [[nodiscard]] bool IsSearchCancelled() const;

  Measurement measurement_;
  CalibrationControl* p_control_;
  CalibrationTarget& calibration_target_;
  const CalibrationPatternData* p_pattern_data_;
  std::shared_ptr<MonitorManager> p_monitor_manager_;
  // In cd/m²: a search that starts with no greater error than this makes no pass.
  const double max_delta_luminance_ = 1.0;
  // The luminance error that the last search left; the next estimate starts from it.
  double delta_luminance_ = 2.0;
  bool is_hardware_;
};
