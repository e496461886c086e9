/*
 * Derives everything about a uniformity grid from its mode value: the size, the measuring order
 * and the way back to row order. GetUniformityPositions gives each position its order, and
 * SortUniformityMeasurementsByGrid uses the same list to undo it, so the measurements must have
 * been taken in that order.
 */
#include "Calibration/Algorithm/UniformityGrid.h"

using CalibrationEnum::UniformityMode;
using CalibrationEnum::UniformityPosition;

namespace {

bool IsGrid(UniformityMode mode) {
  return mode == UniformityMode::Grid3x3 || mode == UniformityMode::Grid5x5 ||
         mode == UniformityMode::Grid7x3;
}

}  // namespace

std::string GetUniformityModeName(UniformityMode mode) {
  if (!IsGrid(mode)) return mode == UniformityMode::Off ? "N/A" : "";
  return std::to_string(GetUniformityColumnCount(mode)) + "x" +
         std::to_string(GetUniformityRowCount(mode));
}

int GetUniformityColumnCount(UniformityMode mode) {
  // The mode value holds the columns above the low byte and the rows in it: 0x0703 gives 7 columns
  // and 3 rows.
  return IsGrid(mode) ? static_cast<int>(mode) >> 8 : 0;
}

int GetUniformityRowCount(UniformityMode mode) {
  return IsGrid(mode) ? static_cast<int>(mode) & 0xFF : 0;
}

std::vector<UniformityPosition> GetUniformityPositions(UniformityMode mode) {
  if (!IsGrid(mode)) return {};
  const int columns = GetUniformityColumnCount(mode);
  const UniformityPosition center = GetUniformityCenterPosition(mode);
  std::vector<UniformityPosition> positions{{center.row, center.column, 0, 1}};
  for (int row = 0; row < GetUniformityRowCount(mode); ++row) {
    for (int step = 0; step < columns; ++step) {
      // Odd rows run from right to left. In a 3x3 grid the centre has order 0, row 0 has 1 to 3,
      // row 1 has 4 on the right and 5 on the left, and row 2 has 6 to 8.
      const int column = row % 2 == 0 ? step : columns - 1 - step;
      if (row == center.row && column == center.column) continue;
      // The centre is already in the list, so the size before the push is the next free order.
      positions.push_back(
          {row, column, static_cast<int>(positions.size()), row <= center.row ? 1 : 0});
    }
  }
  return positions;
}

UniformityPosition GetUniformityCenterPosition(UniformityMode mode) {
  // Halving an odd count rounds down to the middle index: 7 columns give column 3.
  return {GetUniformityRowCount(mode) / 2, GetUniformityColumnCount(mode) / 2,
          UniformityPosition::kClosingOrder, 1};
}

std::vector<FograMeasurementData> SortUniformityMeasurementsByGrid(
    const std::vector<FograMeasurementData>& measurements, UniformityMode mode) {
  const std::vector<UniformityPosition> positions = GetUniformityPositions(mode);
  // Equal sizes keep both indexes below in range.
  if (positions.size() != measurements.size()) return measurements;
  std::vector<FograMeasurementData> sorted(measurements.size());
  for (const UniformityPosition& position : positions) {
    // In a 3x3 grid the centre, measured first, lands in slot 1 * 3 + 1 = 4.
    sorted[position.row * GetUniformityColumnCount(mode) + position.column] =
        measurements[position.order];
  }
  return sorted;
}
