// A dense matrix of doubles of any shape, stored row by row. Nothing here throws but a failed
// allocation: operands whose shapes do not fit give a copy of the left operand, or change nothing.
#pragma once

#include <memory>
#include <vector>

#include "Calcurra/Export.h"
#include "Calcurra/TlMatrixError.h"

inline namespace TlCalcurra {

class TlMatrixImplement;

class TL_CALCURRA_API TlMatrix {
 public:
  enum CopyType : int {
    CopyData = 0,
    // The caller's array is the storage. It must outlive the matrix, whose shape never changes.
    WrapData = 1,
  };
  enum MatrixType : int {
    Square = 0,
    Normal = 1,
    Orthogonal = 2,
    Symmetric = 3,
    // These two hold for the 0 × 0 matrix only.
    Reserved4 = 4,
    Reserved5 = 5,
  };
  enum QRMethod : int { GramSchmidt = 0, Householder = 1, Givens = 2 };

  // A negative size counts as 0, and values that a source lacks are 0.
  TlMatrix();
  TlMatrix(int rows, int columns);
  TlMatrix(int rows, int columns, double* array, CopyType mode);
  // The first row sets the number of columns.
  explicit TlMatrix(const std::vector<std::vector<double>>& rows);
  TlMatrix(const TlMatrix& other);
  // A wrapped array takes a matrix of its own shape only; any other leaves it unchanged.
  TlMatrix& operator=(const TlMatrix& other);
  virtual ~TlMatrix();

  static TlMatrix Identity(int n);
  static TlMatrix DiagForm(int n, const double* values);
  static TlMatrix DiagForm(const std::vector<double>& values);
  std::vector<std::vector<double>> ToVec() const;

  // Outside the matrix these read NaN, and a write is lost.
  double& at(int index);
  const double& at(int index) const;
  double& at(int row, int column);
  const double& at(int row, int column) const;
  double& operator[](int index) { return at(index); }
  const double& operator[](int index) const { return at(index); }
  double& operator()(int row, int column) { return at(row, column); }
  const double& operator()(int row, int column) const { return at(row, column); }

  // The references follow later changes of the shape.
  const int& RowSize() const;
  const int& ColumnSize() const;
  const int& ElementNum() const;
  bool IsSameDimension(const TlMatrix& other) const;

  // The first of equal extremes wins. Without elements the value is NaN and the index 0.
  virtual double Max(int& index) const;
  virtual double Max() const;
  virtual double Min(int& index) const;
  virtual double Min() const;

  // Ranges include both ends. A range outside the matrix gives the empty matrix.
  TlMatrix GetRow(int first, int last) const;
  TlMatrix GetColumn(int first, int last) const;
  TlMatrixError SetRow(int first, int last, const TlMatrix& rows);
  TlMatrixError SetColumn(int first, int last, const TlMatrix& columns);
  // The range is the place that the new rows or columns take in the grown matrix.
  TlMatrixError AddRow(int first, int last, const TlMatrix& rows);
  TlMatrixError AddColumn(int first, int last, const TlMatrix& columns);

  TlMatrix operator+(const TlMatrix& other) const;
  TlMatrix operator-(const TlMatrix& other) const;
  TlMatrix operator*(const TlMatrix& other) const;
  const TlMatrix& operator+=(const TlMatrix& other);
  const TlMatrix& operator-=(const TlMatrix& other);
  const TlMatrix& operator*=(const TlMatrix& other);
  TlMatrix operator+(double scalar) const;
  TlMatrix operator-(double scalar) const;
  TlMatrix operator*(double scalar) const;
  TlMatrix operator/(double scalar) const;
  const TlMatrix& operator+=(double scalar);
  const TlMatrix& operator-=(double scalar);
  const TlMatrix& operator*=(double scalar);
  const TlMatrix& operator/=(double scalar);
  // Exact: there is no tolerance, and NaN equals nothing.
  bool operator==(const TlMatrix& other) const;
  bool operator!=(const TlMatrix& other) const { return !(*this == other); }

  TlMatrix Transpose() const;
  TlMatrix HadamardProduct(const TlMatrix& other) const;
  TlMatrix HadamardDivision(const TlMatrix& other) const;
  TlMatrix HadamardPower(int exponent) const;
  TlMatrix HadamardPower(double exponent) const;
  // Sets every element of a magnitude below MatrixZeroTolerance to 0.
  const TlMatrix& SmallElementToZero();

  bool IsSpecialMatrix(MatrixType type) const;
  // Trace and determinant are 0 for a matrix that is not square.
  double Trace() const;
  virtual double Det() const;
  // The product of all elements of `factors`; this matrix takes no part.
  double Det(const TlMatrix& factors) const;
  int Rank() const;
  // `basis` receives the independent columns.
  int Rank(TlMatrix& basis) const;

  double ElementWiseInfiniteNorm() const;
  double ElementWiseNorm(int p) const;
  double MatrixInfiniteNorm() const;
  // The induced norm for p = 1 or 2; 0 for any other p.
  double MatrixNorm(int p) const;

  // Row echelon form with unit pivots, sought in the first min(rows, columns) columns.
  TlMatrixError GaussElimination(TlMatrix& eliminated) const;
  // Solves this · x = b for one column b; u receives the eliminated matrix. With MatrixSingular
  // both are filled, but x need not be a solution.
  TlMatrixError GaussElimination(const TlMatrix& b, TlMatrix& x, TlMatrix& u) const;
  // The inverse, or for a singular or oblong matrix the Moore–Penrose pseudo-inverse.
  TlMatrix Inv() const;

  // this = Q·R. Gram–Schmidt gives Q the shape of this matrix; the other methods make it square.
  TlMatrixError QRDecomposition(TlMatrix& q, TlMatrix& r, QRMethod method) const;
  // Unsorted. Those of a symmetric matrix are exact to rounding; for any other they are the
  // diagonal after at most 99 QR steps, converged or not.
  TlMatrixError EigenValues(TlMatrix& values) const;
  // For exactly symmetric matrices. Column i of `vectors` belongs to values[i].
  TlMatrixError Eigen(TlMatrix& values, TlMatrix& vectors) const;
  // this = U·S·Vᵀ with falling singular values; S is square in the reduced form. On the longer
  // side, the vector of a singular value 0 is zero. NaN or infinity in the matrix gives NaN.
  TlMatrixError SubSVDDecomposition(TlMatrix& u, TlMatrix& s, TlMatrix& v) const;
  TlMatrixError SVDDecomposition(TlMatrix& u, TlMatrix& s, TlMatrix& v) const;
  // this = U·B·V (V itself, not its transpose) with B upper bidiagonal.
  TlMatrixError BiDiagonalize(TlMatrix& u, TlMatrix& b, TlMatrix& v) const;

 private:
  explicit TlMatrix(const TlMatrixImplement& engine);

  std::unique_ptr<TlMatrixImplement> p_implement_;
};

}  // namespace TlCalcurra
