// The QR, eigenvalue, singular value and bidiagonal decompositions, and what rests on them.
// Outputs are assigned last, so that one of them may be the matrix itself.
#include <limits>
#include <utility>

#include "Calcurra/TlMatrixImplement.h"

inline namespace TlCalcurra {
namespace {

using Matrix = TlMatrixImplement;

constexpr int kMaxQrSteps = 99;
// Jacobi's method converges quadratically; about ten sweeps serve any finite matrix.
constexpr int kMaxJacobiSweeps = 64;
// An eigenvalue of a Gram matrix up to this share of the largest is rounding residue.
constexpr double kGramResidue = 1e-13;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The identity, with the reflector in its lower right corner that maps `column` from row `top`
// down onto +‖x‖·e₀. There is no sign choice, so that the element produced is never negative.
Matrix Reflector(const Matrix& column, int top) {
  const int length = column.RowSize() - top;
  Matrix v = column.Block(top, 0, length, 1);
  v(0, 0) -= v.ElementWiseNorm(2);
  const double norm = v.ElementWiseNorm(2);
  Matrix reflector = Matrix::Identity(column.RowSize());
  if (IsNonZero(norm)) {
    const Matrix u = v.Divide(norm);
    reflector.SetBlock(top, top, Matrix::Identity(length) - (u * u.Transpose()).Scale(2.0));
  }
  return reflector;
}

// Clears column i of `reduced` below the diagonal, keeping the product basis · reduced.
void ReflectColumn(int i, Matrix& basis, Matrix& reduced) {
  const Matrix reflector = Reflector(reduced.GetColumn(i, i), i);
  reduced = reflector * reduced;
  basis = basis * reflector;
}

// Clears row i of `reduced` right of the superdiagonal, keeping the product reduced · basis.
void ReflectRow(int i, Matrix& reduced, Matrix& basis) {
  const Matrix reflector = Reflector(reduced.GetRow(i, i).Transpose(), i + 1);
  reduced = reduced * reflector;
  basis = reflector * basis;
}

// Columns i and j become c·i + s·j and c·j − s·i.
void RotateColumns(Matrix& matrix, int i, int j, double c, double s) {
  for (int row = 0; row < matrix.RowSize(); ++row) {
    const double a = matrix(row, i);
    const double b = matrix(row, j);
    matrix(row, i) = c * a + s * b;
    matrix(row, j) = c * b - s * a;
  }
}

void RotateRows(Matrix& matrix, int i, int j, double c, double s) {
  Matrix transposed = matrix.Transpose();
  RotateColumns(transposed, i, j, c, s);
  matrix = transposed.Transpose();
}

// The last row of a wide matrix has nothing below it to clear.
int QrStepCount(const Matrix& a) {
  return a.RowSize() >= a.ColumnSize() ? a.ColumnSize() : a.RowSize() - 1;
}

// Classical Gram–Schmidt: `vector` less its projections on the first `count` columns of `basis`.
Matrix Remainder(const Matrix& vector, const Matrix& basis, int count) {
  Matrix projections(vector.RowSize(), 1);
  for (int i = 0; i < count; ++i) {
    const Matrix axis = basis.GetColumn(i, i);
    projections = projections + axis.Scale((vector.Transpose() * axis)(0, 0));
  }
  return vector - projections;
}

bool IsUpperTriangular(const Matrix& matrix) {
  for (int row = 1; row < matrix.RowSize(); ++row) {
    if (IsNonZero(matrix.Block(row, 0, 1, row).ElementWiseInfiniteNorm())) return false;
  }
  return true;
}

// The smaller of the two rotations that clear the pair (i, j), so that the diagonal keeps its
// order.
void JacobiRotate(Matrix& a, Matrix& vectors, int i, int j) {
  const double theta = (a(i, i) - a(j, j)) / (2.0 * a(i, j));
  const double t = std::copysign(1.0, theta) / (std::abs(theta) + std::hypot(theta, 1.0));
  const double c = 1.0 / std::hypot(t, 1.0);
  RotateColumns(a, i, j, c, t * c);
  RotateRows(a, i, j, c, t * c);
  RotateColumns(vectors, i, j, c, t * c);
  a(i, j) = 0.0;
  a(j, i) = 0.0;
}

// Unshifted QR steps crawl where eigenvalues lie close in magnitude, and stall near 1e-8 where
// the reflector cancels. Jacobi sweeps take a symmetric iterate the rest of the way.
void Diagonalize(Matrix& a, Matrix& vectors) {
  a = a.Scale(0.5) + a.Transpose().Scale(0.5);
  const double negligible = kEpsilon * kEpsilon * a.ElementWiseInfiniteNorm();
  bool rotated = true;
  for (int sweep = 0; rotated && sweep < kMaxJacobiSweeps; ++sweep) {
    rotated = false;
    for (int i = 0; i < a.RowSize(); ++i) {
      for (int j = i + 1; j < a.RowSize(); ++j) {
        if (!(std::abs(a(i, j)) > negligible)) continue;
        JacobiRotate(a, vectors, i, j);
        rotated = true;
      }
    }
  }
}

struct EigenSystem {
  Matrix values;
  Matrix vectors;
};

EigenSystem SolveEigenSystem(const Matrix& square) {
  const int n = square.RowSize();
  EigenSystem system{Matrix(n, 1), Matrix::Identity(n)};
  Matrix iterate(square);
  Matrix q;
  Matrix r;
  for (int step = 0; step < kMaxQrSteps; ++step) {
    iterate.QRDecomposition1(q, r);
    system.vectors = system.vectors * q;
    iterate = r * q;
    if (IsUpperTriangular(iterate)) break;
  }
  if (square.IsSymmetric()) Diagonalize(iterate, system.vectors);
  for (int i = 0; i < n; ++i) system.values(i, 0) = iterate(i, i);
  return system;
}

// The eigen system of a Gram matrix with falling values; NaN throughout unless it is finite.
EigenSystem OrderedEigenSystem(const Matrix& gram) {
  const int k = gram.RowSize();
  if (!std::ranges::all_of(gram.Elements(), [](double value) { return std::isfinite(value); })) {
    return {Matrix(k, 1).Scale(kNaN), Matrix(k, k).Scale(kNaN)};
  }
  EigenSystem system = SolveEigenSystem(gram);
  for (int i = 0; i < k; ++i) {
    for (int j = i + 1; j < k; ++j) {
      if (!(system.values(j, 0) > system.values(i, 0))) continue;
      std::swap(system.values(i, 0), system.values(j, 0));
      for (int row = 0; row < k; ++row) std::swap(system.vectors(row, i), system.vectors(row, j));
    }
  }
  return system;
}

// The diagonal matrix of reciprocals, with 0 for a value in the zero band.
Matrix InvertDiagonal(const Matrix& diagonal) {
  Matrix inverse(diagonal.RowSize(), diagonal.RowSize());
  for (int i = 0; i < diagonal.RowSize(); ++i) {
    if (IsNonZero(diagonal(i, i))) inverse(i, i) = 1.0 / diagonal(i, i);
  }
  return inverse;
}

struct SingularSystem {
  Matrix u;
  Matrix s;
  Matrix v;
};

// The vectors of the shorter side are the eigenvectors W of the smaller Gram matrix; those of the
// longer side follow as A·W·S⁺, or Aᵀ·W·S⁺ for a matrix that is not tall.
SingularSystem ReducedSingularSystem(const Matrix& a) {
  const bool tall = a.RowSize() > a.ColumnSize();
  const EigenSystem eigen = OrderedEigenSystem(tall ? a.Transpose() * a : a * a.Transpose());
  const int k = eigen.values.RowSize();
  Matrix s(k, k);
  for (int i = 0; i < k; ++i) {
    const double lambda = eigen.values(i, 0);
    s(i, i) = lambda <= kGramResidue * eigen.values(0, 0) ? 0.0 : std::sqrt(lambda);
  }
  const Matrix& w = eigen.vectors;
  if (tall) return {a * w * InvertDiagonal(s), s, w};
  return {w, s, (InvertDiagonal(s) * w.Transpose() * a).Transpose()};
}

// Widens orthonormal columns to a square with what is left of the unit vectors. A zero column
// among them makes every candidate fail the rank test, and the new columns stay zero as well.
Matrix CompleteBasis(const Matrix& columns) {
  const int size = columns.RowSize();
  Matrix basis(size, size);
  basis.SetBlock(0, 0, columns);
  int filled = columns.ColumnSize();
  for (int candidate = 0; candidate < size && filled < size; ++candidate) {
    Matrix unit(size, 1);
    unit(candidate, 0) = 1.0;
    Matrix trial = basis.GetColumn(0, filled);
    trial.SetBlock(0, filled, unit);
    if (trial.Rank() != filled + 1) continue;
    // Twice, since a small remainder consists largely of the first pass's rounding errors.
    const Matrix remainder = Remainder(Remainder(unit, basis, filled), basis, filled);
    basis.SetBlock(0, filled++, remainder.Divide(remainder.ElementWiseNorm(2)));
  }
  return basis;
}

}  // namespace

TlMatrixError TlMatrixImplement::QRDecomposition0(Matrix& q, Matrix& r) const {
  if (IsEmptySquare()) return MatrixQRRejected;
  Matrix basis(row_size_, column_size_);
  for (int j = 0; j < column_size_; ++j) {
    const Matrix remainder = Remainder(GetColumn(j, j), basis, j);
    const double norm = remainder.ElementWiseNorm(2);
    if (IsNonZero(norm)) basis.SetBlock(0, j, remainder.Divide(norm));
  }
  r = basis.Transpose() * *this;
  q = basis;
  return MatrixOk;
}

TlMatrixError TlMatrixImplement::QRDecomposition1(Matrix& q, Matrix& r) const {
  Matrix basis = Identity(row_size_);
  Matrix reduced(*this);
  for (int i = 0; i < QrStepCount(*this); ++i) ReflectColumn(i, basis, reduced);
  q = basis;
  r = reduced;
  return MatrixOk;
}

TlMatrixError TlMatrixImplement::QRDecomposition2(Matrix& q, Matrix& r) const {
  Matrix basis = Identity(row_size_);
  Matrix reduced(*this);
  for (int i = 0; i < QrStepCount(*this); ++i) {
    for (int j = i + 1; j < row_size_; ++j) {
      const double a = reduced(i, i);
      const double b = reduced(j, i);
      if (b == 0.0) continue;
      const double radius = std::hypot(a, b);
      RotateRows(reduced, i, j, a / radius, b / radius);
      RotateColumns(basis, i, j, a / radius, b / radius);
    }
  }
  q = basis;
  r = reduced;
  return MatrixOk;
}

TlMatrixError TlMatrixImplement::EigenValues(Matrix& values) const {
  if (!IsSquare()) return MatrixNotSquare;
  values = SolveEigenSystem(*this).values;
  return MatrixOk;
}

TlMatrixError TlMatrixImplement::Eigen(Matrix& values, Matrix& vectors) const {
  if (!IsSymmetric()) return MatrixNotSymmetric;
  const EigenSystem system = SolveEigenSystem(*this);
  values = system.values;
  vectors = system.vectors;
  return MatrixOk;
}

TlMatrixError TlMatrixImplement::SubSVD(Matrix& u, Matrix& s, Matrix& v) const {
  const SingularSystem system = ReducedSingularSystem(*this);
  u = system.u;
  s = system.s;
  v = system.v;
  return MatrixOk;
}

TlMatrixError TlMatrixImplement::SVD(Matrix& u, Matrix& s, Matrix& v) const {
  const SingularSystem system = ReducedSingularSystem(*this);
  Matrix oblong(row_size_, column_size_);
  oblong.SetBlock(0, 0, system.s);
  u = CompleteBasis(system.u);
  s = oblong;
  v = CompleteBasis(system.v);
  return MatrixOk;
}

TlMatrixError TlMatrixImplement::BiDiagonalize(Matrix& u, Matrix& b, Matrix& v) const {
  Matrix left = Identity(row_size_);
  Matrix reduced(*this);
  Matrix right = Identity(column_size_);
  for (int i = 0; i < std::min(row_size_, column_size_); ++i) {
    if (i + 1 < row_size_) ReflectColumn(i, left, reduced);
    if (i + 2 < column_size_) ReflectRow(i, reduced, right);
  }
  u = left;
  b = reduced;
  v = right;
  return MatrixOk;
}

TlMatrixImplement TlMatrixImplement::Inv() const {
  const SingularSystem system = ReducedSingularSystem(*this);
  return system.v * InvertDiagonal(system.s) * system.u.Transpose();
}

double TlMatrixImplement::MatrixNorm(int p) const {
  if (p == 1) return Transpose().MatrixInfiniteNorm();
  if (p == 2 && element_num_ > 0) return ReducedSingularSystem(*this).s(0, 0);
  return 0.0;
}

}  // namespace TlCalcurra
