/*
 * Computes the pre-gamma table and the post-gamma tables, and sends them and a given matrix to the
 * monitor slot named by the target's calibration mode. Each write reports progress, looks up its
 * road to the monitor anew and ends in ConcludeWrite, so a road that does not exist counts as a
 * failed write. The progress values rise from 66 to 69 in the order pre-gamma, matrix, post-gamma.
 * The manager, callback and record pointers are not owned and must outlive the writer.
 */
#include "Calibration/Scalar/ScalarWriter.h"

#include <QDebug>
#include <utility>

#include "Calibration/Step/MonitorAccess.h"
#include "Calibration/Step/ProgressText.h"
#include "Calibration/Step/StepSupport.h"

namespace {

constexpr std::chrono::milliseconds kSettleTime{500};

// The write is an argument of this call and has therefore finished before the wait begins. The
// wait follows a failed write as well.
bool ConcludeWrite(bool is_written, const char* warning) {
  if (!is_written) qWarning() << warning;
  WaitFor(kSettleTime);
  return is_written;
}

}  // namespace

// The table format is settled once here, so all three writes of a run use the same one. The
// monitor info itself is not kept.
ScalarWriter::ScalarWriter(CalibrationManager* p_calibration_manager,
                           CalibrationCallbackFunctioner* p_callback,
                           CalibrationTarget calibration_target,
                           const MonitorCalibrationInfo& monitor_info,
                           std::shared_ptr<MonitorManager> p_monitor_manager,
                           ScalarCalibrationData* p_scalar_data)
    : p_calibration_manager_(p_calibration_manager),
      p_callback_(p_callback),
      calibration_target_(std::move(calibration_target)),
      is_compact_(monitor_info.UsesCompactTables()),
      p_monitor_manager_(std::move(p_monitor_manager)),
      p_scalar_data_(p_scalar_data) {}

bool ScalarWriter::WritePreGammaToScalar() {
  SetProgress(ProgressText::kWriteScalar, 66);
  // The curve is read at the time of the call, so the target must already hold one.
  const auto table = CalibrationAlgorithm::CalculatePreGammaData(
      calibration_target_.GetGamma(),
      is_compact_ ? CalibrationAlgorithm::kCompactTable : CalibrationAlgorithm::kStandardTable);
  const auto p_functioner = CalFunctionerOf(p_monitor_manager_);
  const int slot = calibration_target_.calibration_mode_;
  return ConcludeWrite(
      p_functioner && p_functioner->WritePreGammaToScalar(table, slot, is_compact_),
      "[Write pre gamma data] Failed to write pre gamma to scalar");
}

bool ScalarWriter::WriteMatrix(const Matrix3x3<double>& matrix) {
  SetProgress(ProgressText::kWriteScalar, 67);
  // Recorded before the write, so the record holds the matrix that was computed even when the
  // monitor does not take it.
  p_scalar_data_->matrix = matrix.values;
  const auto p_hub = HubOf(p_monitor_manager_);
  const int slot = calibration_target_.calibration_mode_;
  return ConcludeWrite(
      p_hub && p_hub->WriteMatrixToScalar(Matrix3x3ToVector(matrix), slot, is_compact_),
      "[Write matrix data] Failed to write matrix to scalar");
}

bool ScalarWriter::WritePostGammaToScalar(const GammaDataStorage& gamma_data) {
  // The assignment empties the record's field and yields a reference to it. The three names
  // therefore stand for the record's own tables, and the calculation below fills them in place
  // with nothing left from an earlier call.
  auto& red = p_scalar_data_->red_gamma = {};
  auto& green = p_scalar_data_->green_gamma = {};
  auto& blue = p_scalar_data_->blue_gamma = {};
  SetProgress(ProgressText::kWriteScalarGamma, 68);
  CalibrationAlgorithm::CalculatePostGammaData(calibration_target_.option_flag_, red, green, blue,
                                               is_compact_, gamma_data.red_curve,
                                               gamma_data.green_curve, gamma_data.blue_curve);
  SetProgress(ProgressText::kWriteScalarGamma, 69);
  const auto p_functioner = CalFunctionerOf(p_monitor_manager_);
  const int slot = calibration_target_.calibration_mode_;
  // The outcome is kept in a variable so that the last progress message goes out before
  // ConcludeWrite starts its wait.
  const bool is_written =
      p_functioner && p_functioner->WritePostGammaToScalar(red, green, blue, slot, is_compact_);
  SetProgress(ProgressText::kWriteScalarGammaDone, 69);
  return ConcludeWrite(is_written, "[Write post gamma data] Failed to write post gamma to scalar");
}

void ScalarWriter::SetProgress(const char* message, int progress_value) {
  p_callback_->set_progress(p_calibration_manager_, message, progress_value);
}
