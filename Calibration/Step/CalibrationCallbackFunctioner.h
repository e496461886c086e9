// The only way from a run's steps to the application. The worker binds each callback to a signal of
// the manager that is passed as its first argument; the steps never look into that manager.
#pragma once

#include <QString>
#include <functional>

#include "Calibration/Algorithm/UniformityResultData.h"
#include "Calibration/Pattern/MeasurementRecords.h"
#include "Calibration/Setting/CalibrationEnum.h"

class CalibrationManager;

struct CalibrationCallbackFunctioner {
  template <typename Result, typename... Arguments>
  using Callback = std::function<Result(CalibrationManager*, Arguments...)>;

  Callback<void, QString, int> set_progress;
  Callback<MeasureContext, RGBPattern> measure_pattern;
  Callback<FograMeasurementData> measure_uniformity_pattern;
  Callback<void, CalibrationEnum::UniformityPosition, CalibrationEnum::UniformityMode>
      draw_measure_position;
  Callback<void, bool> show_previous_button;
  Callback<void, UniformityResultData> send_uniformity_data;
  Callback<void, UniformityResultData> send_verify_uniformity_data;
  Callback<void> finish_calibration;
  Callback<void> calibration_cancel;
};
