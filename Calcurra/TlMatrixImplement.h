// The engine behind TlMatrix: shape, storage and every computation. It is not exported, and its
// operations are described at their TlMatrix counterparts.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "Calcurra/TlMatrixError.h"

inline namespace TlCalcurra {

inline bool IsNonZero(double value) { return std::abs(value) > MatrixZeroTolerance; }

class TlMatrixImplement {
 public:
  TlMatrixImplement() = default;
  TlMatrixImplement(int rows, int columns);
  // Works in the caller's array.
  TlMatrixImplement(int rows, int columns, double* external);
  // A copy always owns its storage.
  TlMatrixImplement(const TlMatrixImplement& other);
  TlMatrixImplement& operator=(const TlMatrixImplement& other);
  ~TlMatrixImplement() = default;

  static TlMatrixImplement Identity(int n);
  static TlMatrixImplement DiagForm(std::span<const double> values);
  std::vector<std::vector<double>> ToVec() const;

  const int& RowSize() const { return row_size_; }
  const int& ColumnSize() const { return column_size_; }
  const int& ElementNum() const { return element_num_; }
  bool IsSameDimension(const TlMatrixImplement& other) const;

  std::span<double> Elements() { return data_; }
  std::span<const double> Elements() const { return data_; }
  // Unchecked.
  double& operator()(int row, int column) { return data_[Position(row, column)]; }
  double operator()(int row, int column) const { return data_[Position(row, column)]; }
  // Checked: outside the matrix they refer to a NaN.
  double& At(int index);
  const double& At(int index) const;
  // The storage position of an element, or −1 outside the matrix.
  int IndexOf(int row, int column) const;

  double Max(int& index) const;
  double Min(int& index) const;

  TlMatrixImplement GetRow(int first, int last) const;
  TlMatrixImplement GetColumn(int first, int last) const;
  TlMatrixError SetRow(int first, int last, const TlMatrixImplement& rows);
  TlMatrixError SetColumn(int first, int last, const TlMatrixImplement& columns);
  TlMatrixError AddRow(int first, int last, const TlMatrixImplement& rows);
  TlMatrixError AddColumn(int first, int last, const TlMatrixImplement& columns);
  // The caller sees to it that the block lies inside the matrix.
  TlMatrixImplement Block(int top, int left, int rows, int columns) const;
  void SetBlock(int top, int left, const TlMatrixImplement& block);

  // Every element e becomes operation(e, scalar).
  template <typename Operation>
  TlMatrixImplement& Apply(Operation operation, double scalar) {
    for (double& element : data_) element = operation(element, scalar);
    return *this;
  }
  // Every element e becomes operation(e, its counterpart), provided that the shapes are the same.
  template <typename Operation>
  TlMatrixImplement& Apply(Operation operation, const TlMatrixImplement& other) {
    if (IsSameDimension(other))
      std::ranges::transform(data_, other.data_, data_.begin(), operation);
    return *this;
  }
  // Apply, on a copy.
  template <typename Operation, typename Operand>
  TlMatrixImplement Applied(Operation operation, const Operand& operand) const {
    TlMatrixImplement result(*this);
    result.Apply(operation, operand);
    return result;
  }

  TlMatrixImplement operator+(const TlMatrixImplement& other) const;
  TlMatrixImplement operator-(const TlMatrixImplement& other) const;
  TlMatrixImplement operator*(const TlMatrixImplement& other) const;
  TlMatrixImplement Scale(double factor) const;
  TlMatrixImplement Divide(double divisor) const;
  TlMatrixImplement HadamardPower(double exponent) const;
  TlMatrixImplement Transpose() const;
  bool operator==(const TlMatrixImplement& other) const;

  bool IsSquare() const { return row_size_ == column_size_; }
  bool IsEmptySquare() const { return IsSquare() && row_size_ == 0; }
  bool IsNormal() const;
  bool IsOrthogonal() const;
  bool IsSymmetric() const;
  double Trace() const;
  double Det() const;
  int Rank() const;
  int Rank(TlMatrixImplement& basis) const;
  double ElementWiseInfiniteNorm() const;
  double ElementWiseNorm(int p) const;
  double MatrixInfiniteNorm() const;
  TlMatrixError GaussElimination(TlMatrixImplement& eliminated) const;
  TlMatrixError GaussElimination(const TlMatrixImplement& b, TlMatrixImplement& x,
                                 TlMatrixImplement& u) const;

  // Gram–Schmidt, Householder and Givens.
  TlMatrixError QRDecomposition0(TlMatrixImplement& q, TlMatrixImplement& r) const;
  TlMatrixError QRDecomposition1(TlMatrixImplement& q, TlMatrixImplement& r) const;
  TlMatrixError QRDecomposition2(TlMatrixImplement& q, TlMatrixImplement& r) const;
  TlMatrixError EigenValues(TlMatrixImplement& values) const;
  TlMatrixError Eigen(TlMatrixImplement& values, TlMatrixImplement& vectors) const;
  TlMatrixError SubSVD(TlMatrixImplement& u, TlMatrixImplement& s, TlMatrixImplement& v) const;
  TlMatrixError SVD(TlMatrixImplement& u, TlMatrixImplement& s, TlMatrixImplement& v) const;
  TlMatrixError BiDiagonalize(TlMatrixImplement& u, TlMatrixImplement& b,
                              TlMatrixImplement& v) const;
  TlMatrixImplement Inv() const;
  double MatrixNorm(int p) const;

 private:
  std::size_t Position(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(column_size_) +
           static_cast<std::size_t>(column);
  }

  int row_size_ = 0;
  int column_size_ = 0;
  int element_num_ = 0;
  std::vector<double> owned_;
  std::span<double> data_;  // Over owned_, or over the caller's array.
  bool external_data_ = false;
  double outside_ = 0.0;  // Takes the writes that miss the matrix.
};

}  // namespace TlCalcurra
