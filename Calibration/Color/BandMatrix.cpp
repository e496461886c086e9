/*
 * Solves tridiagonal systems in place. LuDecompose first scales each row to a unit diagonal, then
 * overwrites the band with the two factors. SolveLower runs downwards and SolveUpper back up, both
 * reading those factors, so decomposition has to come first.
 */
#include "Calibration/Color/BandMatrix.h"

#include <algorithm>

BandMatrix::BandMatrix(int dimension)
    : band_(std::max(dimension, 0)), reciprocal_diagonal_(band_.size()) {}

// Column minus row plus 1 picks the slot: in row 4, columns 3, 4 and 5 map to 0, 1 and 2. Other
// columns throw through at().
double& BandMatrix::operator()(int row, int column) { return band_.at(row).at(column - row + 1); }

double BandMatrix::operator()(int row, int column) const {
  return band_.at(row).at(column - row + 1);
}

bool BandMatrix::LuDecompose() {
  BandMatrix& self = *this;
  for (int i = 0; i < Dimension(); ++i) {
    if (self(i, i) == 0.0) return false;
    reciprocal_diagonal_[i] = 1.0 / self(i, i);
    for (double& element : band_[i]) element *= reciprocal_diagonal_[i];
    self(i, i) = 1.0;
  }
  for (int i = 1; i < Dimension(); ++i) {
    if (self(i - 1, i - 1) == 0.0) return false;
    self(i, i - 1) /= self(i - 1, i - 1);
    self(i, i) -= self(i, i - 1) * self(i - 1, i);
  }
  return true;
}

std::vector<double> BandMatrix::SolveLower(const std::vector<double>& b) const {
  if (b.size() != band_.size()) return {};
  std::vector<double> y(b.size());
  for (int i = 0; i < Dimension(); ++i) {
    // The rows were scaled before elimination, so b needs the same factor here, or the solution
    // would belong to another system.
    y[i] = b[i] * reciprocal_diagonal_[i] - (i > 0 ? (*this)(i, i - 1) * y[i - 1] : 0.0);
  }
  return y;
}

std::vector<double> BandMatrix::SolveUpper(const std::vector<double>& b) const {
  if (b.size() != band_.size()) return {};
  std::vector<double> z(b.size());
  for (int i = Dimension() - 1; i >= 0; --i) {
    z[i] = (b[i] - (i + 1 < Dimension() ? (*this)(i, i + 1) * z[i + 1] : 0.0)) / (*this)(i, i);
  }
  return z;
}

std::vector<double> BandMatrix::LuSolve(const std::vector<double>& b) {
  LuDecompose();
  return SolveUpper(SolveLower(b));
}
