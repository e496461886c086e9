// A rows × columns matrix of doubles, for measured grids.
#pragma once

#include <cstddef>
#include <vector>

struct Matrix {
  Matrix() : Matrix(1, 1) {}
  // All zeros. Throws std::logic_error unless there is at least one element.
  Matrix(int row_count, int column_count);

  int RowCount() const { return static_cast<int>(rows.size()); }
  int ColumnCount() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
  std::vector<double>& operator[](std::size_t row) { return rows[row]; }
  const std::vector<double>& operator[](std::size_t row) const { return rows[row]; }

  std::vector<std::vector<double>> rows;
};
