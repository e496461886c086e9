// Special matrices, norms, and all that rests on Gaussian elimination.
#include <utility>

#include "Calcurra/TlMatrixImplement.h"

inline namespace TlCalcurra {
namespace {

using Matrix = TlMatrixImplement;

bool Vanishes(const Matrix& matrix) {
  // An empty matrix passes, so a matrix of no rows and columns counts as normal and as orthogonal.
  return std::ranges::all_of(matrix.Elements(),
                             [](double value) { return std::abs(value) < MatrixZeroTolerance; });
}

// The uppermost row from `top` on that holds the column's largest magnitude.
int PivotRow(const Matrix& matrix, int top, int column) {
  int best = top;
  for (int row = top + 1; row < matrix.RowSize(); ++row) {
    if (std::abs(matrix(row, column)) > std::abs(matrix(best, column))) best = row;
  }
  return best;
}

// Entry r of pivot_columns is the column whose pivot stands in row r, in rising order, so the
// count of pivots found is also the next row to fill.
struct Elimination {
  Matrix form;
  std::vector<int> pivot_columns;
  double signed_pivot_product = 1.0;  // Every exchange of rows turns its sign.

  int PivotCount() const { return static_cast<int>(pivot_columns.size()); }
};

// Partial pivoting over the first `candidates` columns; each pivot row is scaled to a pivot of 1.
Elimination Eliminate(const Matrix& matrix, int candidates) {
  Elimination result{matrix, {}};
  Matrix& w = result.form;
  for (int k = 0; k < candidates && result.PivotCount() < w.RowSize(); ++k) {
    const int row = result.PivotCount();
    const int pivot_row = PivotRow(w, row, k);
    const double pivot = w(pivot_row, k);
    // A column without a usable pivot uses up no row: the next column tries the same row again. A
    // NaN pivot fails the test too and is skipped.
    if (!IsNonZero(pivot)) continue;
    for (int j = 0; j < w.ColumnSize(); ++j) {
      std::swap(w(row, j), w(pivot_row, j));
      w(row, j) /= pivot;
    }
    for (int i = row + 1; i < w.RowSize(); ++i) {
      const double factor = w(i, k);
      // The factor is read beforehand because this loop overwrites w(i, k). Columns from
      // `candidates` on are carried along, which is how a right-hand side gets reduced.
      for (int j = row; j < w.ColumnSize(); ++j) w(i, j) -= factor * w(row, j);
    }
    // For the rows (0, 2) and (3, 4), the first pivot 3 comes from row 1 and gives −3; the second
    // pivot 2 needs no exchange and gives −6, the determinant.
    result.signed_pivot_product *= pivot_row == row ? pivot : -pivot;
    result.pivot_columns.push_back(k);
  }
  return result;
}

Elimination EliminateLeadingSquare(const Matrix& matrix) {
  return Eliminate(matrix, std::min(matrix.RowSize(), matrix.ColumnSize()));
}

}  // namespace

bool TlMatrixImplement::IsNormal() const {
  return IsSquare() && Vanishes(*this * Transpose() - Transpose() * *this);
}

bool TlMatrixImplement::IsOrthogonal() const {
  return IsSquare() && Vanishes(*this * Transpose() - Identity(row_size_)) &&
         Vanishes(Transpose() * *this - Identity(row_size_));
}

bool TlMatrixImplement::IsSymmetric() const { return *this == Transpose(); }

double TlMatrixImplement::Trace() const {
  if (!IsSquare()) return 0.0;
  double sum = 0.0;
  for (int i = 0; i < row_size_; ++i) sum += (*this)(i, i);
  return sum;
}

double TlMatrixImplement::Det() const {
  if (!IsSquare()) return 0.0;
  const Elimination elimination = EliminateLeadingSquare(*this);
  // One missing pivot makes the determinant exactly 0. An empty matrix needs none and yields 1.
  return elimination.PivotCount() == row_size_ ? elimination.signed_pivot_product : 0.0;
}

// Every column is a candidate, since pivots may lie outside the leading square: the single row (0,
// 1) has rank 1 only through its second column.
int TlMatrixImplement::Rank() const { return Eliminate(*this, column_size_).PivotCount(); }

int TlMatrixImplement::Rank(Matrix& basis) const {
  const Elimination elimination = Eliminate(*this, column_size_);
  Matrix columns(row_size_, elimination.PivotCount());
  int next = 0;
  for (const int column : elimination.pivot_columns) {
    // The columns come from the matrix itself, as row operations change the column space. `basis`
    // is assigned after the last read, so it may be this matrix.
    columns.SetBlock(0, next++, GetColumn(column, column));
  }
  basis = columns;
  return elimination.PivotCount();
}

double TlMatrixImplement::ElementWiseInfiniteNorm() const {
  double largest = 0.0;
  for (const double element : data_) largest = std::max(largest, std::abs(element));
  return largest;
}

double TlMatrixImplement::ElementWiseNorm(int p) const {
  const double exponent = p;
  double sum = 0.0;
  for (const double element : data_) sum += std::pow(std::abs(element), exponent);
  return std::pow(sum, 1.0 / exponent);
}

double TlMatrixImplement::MatrixInfiniteNorm() const {
  double largest = 0.0;
  for (int row = 0; row < row_size_; ++row) {
    // With p = 1 the norm of a single row is the sum of its magnitudes.
    largest = std::max(largest, GetRow(row, row).ElementWiseNorm(1));
  }
  return largest;
}

TlMatrixError TlMatrixImplement::GaussElimination(Matrix& eliminated) const {
  eliminated = EliminateLeadingSquare(*this).form;
  return MatrixOk;
}

TlMatrixError TlMatrixImplement::GaussElimination(const Matrix& b, Matrix& x, Matrix& u) const {
  const int rows = row_size_;
  const int columns = column_size_;
  Matrix augmented(*this);
  // On failure x and u stay untouched.
  if (augmented.AddColumn(columns, columns, b) != MatrixOk) {
    return IsSquare() ? MatrixDimensionMismatch : MatrixNotSquare;
  }
  // For a square matrix of n rows the leading square spans n of the n + 1 columns, so b never
  // supplies a pivot.
  const Elimination elimination = EliminateLeadingSquare(augmented);
  u = elimination.form.Block(0, 0, rows, columns);
  if (rows != columns) {
    x = Matrix(rows, 1);
    return MatrixNotSquare;
  }
  // The pivots are 1, so back substitution needs no division.
  Matrix y = elimination.form.GetColumn(columns, columns);
  // y(i, 0) is final once row i is reached, and its share is then taken from the rows above. With
  // rows (1, 2 | 5) and (0, 1 | 2), y is 2 at the bottom and 5 − 2·2 = 1 on top.
  for (int i = rows - 1; i >= 0; --i) {
    for (int h = i - 1; h >= 0; --h) y(h, 0) -= elimination.form(h, i) * y(i, 0);
  }
  x = y;
  // x and u are filled in even for a singular matrix, so only this code tells whether x is a
  // solution.
  return elimination.PivotCount() == rows ? MatrixOk : MatrixSingular;
}

}  // namespace TlCalcurra
