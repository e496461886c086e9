/*
 * Takes the uniformity correction from the first command to the stored gains. Run starts the mode
 * with the correction off, lets UniformityWalk fill the measurement record, computes the gains
 * from it and sends them to the monitor. The steps hand over their results through the measurement
 * data and the gain vector that the struct points to, so their order is fixed.
 */
#include "Calibration/Uniformity/UniformityCalibration.h"

#include <QDebug>

#include "Calibration/Algorithm/CalibrationAlgorithm.h"
#include "Calibration/Step/MonitorAccess.h"
#include "Calibration/Step/StepSupport.h"
#include "Calibration/Uniformity/UniformityGainTable.h"
#include "Calibration/Uniformity/UniformityWalk.h"
#include "Calibration/monitor/Timing.h"

namespace {

// Gives the monitor time to settle after an accepted command, before the next one or the end of
// the run. A refusal is logged and returned at once, without the wait.
bool ConcludeCommand(bool is_accepted, const char* warning) {
  if (is_accepted) {
    WaitFor(MonitorTiming::kUniformitySettleWait);
  } else {
    qWarning() << warning;
  }
  return is_accepted;
}

void LogWalk(UniformityWalk::Event event, int order, std::size_t measured_count) {
  switch (event) {
    case UniformityWalk::Event::kDrawing:
      qDebug("-----------------------------------------------------------------------");
      qDebug("[Uniformity] Draw #%d uniformity postion.", order);
      break;
    case UniformityWalk::Event::kMeasured:
      qInfo() << "[Uniformity] fogra_measure_data_vector_.size =" << measured_count;
      break;
    case UniformityWalk::Event::kCancelled:
      qDebug("[Uniformity] ======= End ======= Get Cancel, return false");
      break;
    case UniformityWalk::Event::kClosing:
      qDebug("[Uniformity] Draw uniformity postion after loop.");
      break;
    // Needs no line of its own: the walk reports kMeasured right after it, with the reduced count.
    case UniformityWalk::Event::kSteppingBack:
      break;
  }
}

}  // namespace

bool UniformityCalibration::Run() const {
  qDebug("[Uniformity] ======= Start =======");
  // Tested before any command reaches the monitor. The caller gets the same false as for a
  // failure.
  if (p_calibration_target_->GetUniformityMode() == CalibrationEnum::UniformityMode::Off) {
    qDebug("[Uniformity] ======= End ======= Uniformity is Off, early return.");
    return false;
  }
  const auto p_functioner = CalFunctionerOf(p_monitor_manager_);
  const int slot = p_calibration_target_->calibration_mode_;
  // The tests run in this order and stop at the first that fails. The correction is switched off
  // because the grid must show the panel's own unevenness, not what an earlier correction left of
  // it.
  if (!p_functioner || !p_functioner->UniformityStart(slot) ||
      !p_functioner->UniformityOnOff(slot, 0)) {
    qWarning("[Uniformity] Failed to start uniformity calibration");
    return false;
  }
  if (!MeasureGrid()) return false;
  CalculateGains();
  if (!StoreGains(*p_functioner)) return false;
  qDebug("[Uniformity] ======= End ======= Return true");
  return true;
}

bool UniformityCalibration::MeasureGrid() const {
  UniformityResultData& result = p_measurement_data_->uniformity_measure;
  const UniformityWalk walk{.p_calibration_manager = p_calibration_manager_,
                            .p_control = p_control_,
                            .p_callback = p_callback_,
                            .p_result = &result,
                            .send = p_callback_->send_uniformity_data,
                            .log = [&result](UniformityWalk::Event event, int order) {
                              // The size is read at each event, not when the walk is set up, so it
                              // follows every added or removed reading.
                              LogWalk(event, order, result.fogra_measure_data_vector_.size());
                            }};
  return walk.Run(*p_calibration_target_);
}

// Needs a completed walk, which leaves the measurements in the grid order that the table expects.
// The table works on a copy, so the record itself stays unchanged.
void UniformityCalibration::CalculateGains() const {
  UniformityGainTable table;
  table.Initialize(p_monitor_info_->horizontal_resolution, p_monitor_info_->vertical_resolution,
                   p_measurement_data_->uniformity_measure.fogra_measure_data_vector_,
                   p_calibration_target_->GetUniformityMode());
  // Without a target luminance the minimum stands in for it: with 180 at the dimmest position and
  // a target of 0, both arguments below are 180.
  const double minimum = table.CalculateGain();
  *p_uniformity_gain_ = CalibrationAlgorithm::FromUniformityAluMatrixToVector(
      table.gain_matrix_, minimum, target_luminance_ != 0.0 ? target_luminance_ : minimum);
}

// Writes, saves and switches on, each only after the monitor has accepted the command before.
// Gains that were refused or not saved are therefore never switched on here.
bool UniformityCalibration::StoreGains(const ColorCalFunctioner& functioner) const {
  const int slot = p_calibration_target_->calibration_mode_;
  std::vector<double> red;
  std::vector<double> green;
  std::vector<double> blue;
  SplitRGBVector(*p_uniformity_gain_, red, green, blue);

  qDebug("[Uniformity] Write Uniformity to scalar");
  if (!ConcludeCommand(functioner.GetHubApi()->WriteUniformityGainToScalar(red, green, blue, slot),
                       "[Uniformity] Failed to write uniformity gain to scalar")) {
    return false;
  }
  qDebug("[Uniformity] Do Uniformity save");
  if (!ConcludeCommand(functioner.UniformitySave(), "[Uniformity] Failed to save uniformity")) {
    return false;
  }
  qDebug() << "[Uniformity] Turn on Uniformity for cal" << slot;
  return ConcludeCommand(functioner.UniformityOnOff(slot, 1),
                         "[Uniformity] Failed to turn on uniformity");
}
