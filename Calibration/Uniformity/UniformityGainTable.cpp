/*
 * Computes block gains by spreading each position's white luminance over its blocks, dividing the
 * minimum by it and interpolating the blocks between. Initialize must run before CalculateGain,
 * since it takes over the measurements and sizes both matrices.
 */
#include "Calibration/Uniformity/UniformityGainTable.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Calibration/Algorithm/UniformityGrid.h"

namespace {

constexpr int kBlockPixels = 64;
constexpr int kExtraBlocks = 2;
// A position stands for a square of this many blocks a side.
constexpr int kCellBlocks = 4;
// Starts the search for the minimum and so caps it: if all positions were brighter, the result
// would still be 10000.
constexpr double kHighestLuminance = 10000.0;

double WhiteLuminance(const FograMeasurementData& position) {
  return position.measure_contexts.at(0).xyz.Y;
}

// The first block and the one after the last that a cell covers along one axis.
std::pair<int, int> CellBlocks(int cell, int cell_count, int block_count, int offset) {
  // Centres the cell's blocks within its pitch. For a width of 1920 there are 32 blocks and an
  // offset of 32 pixels; three cells give a pitch of 10 and a margin of 0.5 + 3 = 3.5, so the
  // cells cover blocks 4 to 7, 14 to 17 and 24 to 27.
  const double pitch = static_cast<double>(block_count - kExtraBlocks) / cell_count;
  const double margin = static_cast<double>(offset) / kBlockPixels + (pitch - kCellBlocks) * 0.5;
  const int first = static_cast<int>(std::trunc((margin + cell * pitch) + 0.5));
  // Clamped because the result indexes the matrices directly.
  return {std::max(first, 0), std::min(first + kCellBlocks, block_count)};
}

// Replaces each zero of a line whose ends are not zero by the inverse-distance blend of its nearest
// neighbours. The one before it is always adjacent, since it has just been filled.
template <typename Element>
void FillGaps(int count, Element at) {
  for (int i = 1; i < count - 1; ++i) {
    if (at(i) != 0.0) continue;
    // For 1.0, 0, 0, 0.7 the first gap has distance 2 and becomes (1.0 + 0.35) / 1.5 = 0.9; the
    // second has distance 1 and becomes (0.9 + 0.7) / 2 = 0.8.
    int distance = 1;
    while (i + distance < count - 1 && at(i + distance) == 0.0) ++distance;
    at(i) = (at(i - 1) + at(i + distance) / distance) / (1.0 + 1.0 / distance);
  }
}

}  // namespace

void UniformityGainTable::Initialize(int width, int height,
                                     std::vector<FograMeasurementData> measurements,
                                     CalibrationEnum::UniformityMode mode) {
  measure_data_vector_ = std::move(measurements);
  grid_columns_ = GetUniformityColumnCount(mode);
  grid_rows_ = GetUniformityRowCount(mode);
  block_columns_ = std::max(width, 0) / kBlockPixels + kExtraBlocks;
  block_rows_ = std::max(height, 0) / kBlockPixels + kExtraBlocks;
  offset_x_ = (block_columns_ * kBlockPixels - width - kBlockPixels) / 2;
  offset_y_ = (block_rows_ * kBlockPixels - height - kBlockPixels) / 2;
  gain_matrix_ = luminance_matrix_ = Matrix(block_rows_, block_columns_);
}

double UniformityGainTable::CalculateGain() {
  double minimum = kHighestLuminance;
  for (const FograMeasurementData& position : measure_data_vector_) {
    minimum = std::min(minimum, WhiteLuminance(position));
  }
  const std::set<int> covered_columns = SpreadLuminances();
  for (int row = 0; row < block_rows_; ++row) {
    for (int column = 0; column < block_columns_; ++column) {
      const double luminance = luminance_matrix_[row][column];
      const bool is_border =
          row == 0 || row == block_rows_ - 1 || column == 0 || column == block_columns_ - 1;
      // The border's 1.0 gives FillGaps the non-zero ends it needs; the 0.0 inside marks a gap to
      // fill.
      const double unmeasured = is_border ? 1.0 : 0.0;
      gain_matrix_[row][column] = luminance != 0.0 ? minimum / luminance : unmeasured;
    }
  }
  // Only covered columns hold measured gains. Filling the others here would blend nothing but the
  // 1.0 of their two ends, and leave the row pass no gaps to interpolate between positions.
  for (const int column : covered_columns) {
    FillGaps(block_rows_, [&](int row) -> double& { return gain_matrix_[row][column]; });
  }
  for (std::vector<double>& row : gain_matrix_.rows) {
    FillGaps(block_columns_, [&](int column) -> double& { return row[column]; });
  }
  return minimum;
}

std::set<int> UniformityGainTable::SpreadLuminances() {
  std::set<int> covered_columns;
  // Cells count row by row: with three columns, cell 5 lies in row 1, column 2. Fewer measurements
  // than cells make at() throw.
  for (int cell = 0; cell < grid_rows_ * grid_columns_; ++cell) {
    const auto [top, bottom] = CellBlocks(cell / grid_columns_, grid_rows_, block_rows_, offset_y_);
    const auto [left, right] =
        CellBlocks(cell % grid_columns_, grid_columns_, block_columns_, offset_x_);
    for (int column = left; column < right; ++column) {
      covered_columns.insert(column);
      for (int row = top; row < bottom; ++row) {
        luminance_matrix_[row][column] = WhiteLuminance(measure_data_vector_.at(cell));
      }
    }
  }
  return covered_columns;
}
