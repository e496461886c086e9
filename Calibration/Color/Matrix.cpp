/*
 * Builds a zero-filled grid, rejecting sizes below 1 before a negative one could turn into a huge
 * unsigned count.
 */
#include "Calibration/Color/Matrix.h"

#include <stdexcept>

Matrix::Matrix(int row_count, int column_count) {
  if (row_count <= 0 || column_count <= 0) {
    throw std::logic_error("Matrix contains at least one element\n");
  }
  rows.assign(row_count, std::vector<double>(column_count, 0.0));
}
