// Leads the user over the positions of a uniformity grid. It stops at each until the user confirms
// it or steps back; one confirmation passes one position.
#pragma once

#include <functional>

#include "Calibration/Setting/CalibrationTarget.h"
#include "Calibration/Step/CalibrationCallbackFunctioner.h"
#include "Calibration/Step/CalibrationControl.h"

struct UniformityWalk {
  // The moments that the walk's owner may want in the log.
  enum class Event { kDrawing, kSteppingBack, kMeasured, kCancelled, kClosing };

  // Fills `*p_result`, in grid order at the end. False on a cancel, when `at_centre` is false, and
  // (with the status kNoUsableLight) when a position shows no white.
  [[nodiscard]] bool Run(const CalibrationTarget& target) const;

  CalibrationManager* p_calibration_manager;
  CalibrationControl* p_control;
  CalibrationCallbackFunctioner* p_callback;
  UniformityResultData* p_result;
  // Receives the grid so far after every step.
  CalibrationCallbackFunctioner::Callback<void, UniformityResultData> send;
  // With the position's place in the measuring order.
  std::function<void(Event event, int order)> log;
  // Runs whenever the centre has been measured, while the sensor still lies there.
  std::function<bool()> at_centre = [] { return true; };

 private:
  [[nodiscard]] bool MeasurePosition(int order) const;
};
