// A tridiagonal matrix that stores only its band, solved by LU decomposition without pivoting.
#pragma once

#include <array>
#include <vector>

class BandMatrix {
 public:
  explicit BandMatrix(int dimension);

  // Row and column may differ by one at most.
  double& operator()(int row, int column);
  double operator()(int row, int column) const;

  // False at a zero pivot.
  bool LuDecompose();
  // A right-hand side of the wrong length gives an empty result.
  std::vector<double> SolveLower(const std::vector<double>& b) const;
  std::vector<double> SolveUpper(const std::vector<double>& b) const;
  std::vector<double> LuSolve(const std::vector<double>& b);

 private:
  int Dimension() const { return static_cast<int>(band_.size()); }

  // Per row: below, on and above the diagonal.
  std::vector<std::array<double, 3>> band_;
  std::vector<double> reciprocal_diagonal_;
};
