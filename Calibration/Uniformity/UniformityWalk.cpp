/*
 * Uses the number of stored measurements as its place in the walk, so storing a reading moves on
 * and removing one moves back. Each pass draws a position, waits at the gate, measures or steps
 * back, and sends the recalculated result. The readings are sorted from measuring order into grid
 * order only after the last one.
 */
#include "Calibration/Uniformity/UniformityWalk.h"

#include <QDebug>

#include "Calibration/Algorithm/UniformityGrid.h"
#include "Calibration/Step/StepSupport.h"

bool UniformityWalk::Run(const CalibrationTarget& target) const {
  const CalibrationEnum::UniformityMode mode = target.GetUniformityMode();
  const auto positions = GetUniformityPositions(mode);
  if (positions.empty()) {
    qWarning() << "No uniformity grid has the mode" << static_cast<int>(mode);
    return false;
  }
  // A reference into the result, so readings added or removed and the final sort take effect
  // there.
  std::vector<FograMeasurementData>& measurements = p_result->fogra_measure_data_vector_;
  p_result->Clear();
  while (measurements.size() < positions.size()) {
    const int order = static_cast<int>(measurements.size());
    log(Event::kDrawing, order);
    // Closed first, so that only a confirmation given for this position opens it.
    p_control->CloseGate();
    p_callback->draw_measure_position(p_calibration_manager, positions[order], mode);
    if (!p_control->PassGate()) {
      log(Event::kCancelled, order);
      return false;
    }
    // The first position has nothing to go back to. At order 3, stepping back drops reading 2, and
    // the next pass draws position 2 again.
    if (order > 0 && p_control->TakePrevious()) {
      log(Event::kSteppingBack, order);
      measurements.pop_back();
    } else if (!MeasurePosition(order)) {
      return false;
    }
    log(Event::kMeasured, order);
    p_result->CalculateUniformityResult(target.user_target_color_space_.white);
    send(p_calibration_manager, *p_result);
  }
  log(Event::kClosing, CalibrationEnum::UniformityPosition::kClosingOrder);
  p_callback->draw_measure_position(p_calibration_manager, GetUniformityCenterPosition(mode), mode);
  measurements = SortUniformityMeasurementsByGrid(measurements, mode);
  return true;
}

bool UniformityWalk::MeasurePosition(int order) const {
  const FograMeasurementData reading =
      p_callback->measure_uniformity_pattern(p_calibration_manager);
  // Checked before the reading is judged, so a cancel during the measurement is not reported as
  // missing light.
  if (p_control->IsCancelled()) {
    log(Event::kCancelled, order);
    return false;
  }
  if (reading.measure_contexts.empty() || !IsLit(reading.measure_contexts.front().xyz)) {
    qWarning() << "No white was measured at uniformity position" << order;
    p_control->calibration_status_ = CalibrationStatus::kNoUsableLight;
    return false;
  }
  // Order 0 is the centre. Measuring it again after a step back calls `at_centre` again and
  // replaces the reference; if the call fails, neither the reference nor the reading is stored.
  if (order == 0) {
    if (!at_centre()) return false;
    p_result->reference_measure_data_ = reading;
  }
  p_result->fogra_measure_data_vector_.push_back(reading);
  return true;
}
