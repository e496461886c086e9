// Turns the white luminances of a uniformity grid into one gain for each 64-pixel block of the
// panel. The dimmest position keeps full drive, and every brighter one is dimmed to it.
//
// Each position claims 4 × 4 blocks. Where a grid is too fine for that, as 5 × 5 is on 1080 lines,
// the later position takes the shared blocks, and the correction is coarser than with 3 × 3.
#pragma once

#include <set>
#include <vector>

#include "Calibration/Color/Matrix.h"
#include "Calibration/Pattern/MeasurementRecords.h"
#include "Calibration/Setting/CalibrationEnum.h"

class UniformityGainTable {
 public:
  // One measurement for each position of the grid, row by row, each beginning with a lit white.
  void Initialize(int width, int height, std::vector<FograMeasurementData> measurements,
                  CalibrationEnum::UniformityMode mode);
  // Fills `gain_matrix_`, and returns the luminance of the dimmest position.
  double CalculateGain();

  Matrix gain_matrix_;

 private:
  // Returns the block columns that the positions cover.
  std::set<int> SpreadLuminances();

  std::vector<FograMeasurementData> measure_data_vector_;
  int grid_columns_ = 0;
  int grid_rows_ = 0;
  int block_columns_ = 0;
  int block_rows_ = 0;
  // How far the block grid reaches beyond the panel's left and top edge, in pixels.
  int offset_x_ = 0;
  int offset_y_ = 0;
  Matrix luminance_matrix_;  // Zero where no position lies.
};
