// Storage, element access, rows and columns, arithmetic.
#include "Calcurra/TlMatrixImplement.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <new>

inline namespace TlCalcurra {
namespace {

// Has static storage, so the const At can return a reference to it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The product arrives in 64 bits, so 50000 × 50000 = 2500000000 is caught here before it is
// narrowed to int. The exception is a kind of std::bad_alloc, like that of a failed allocation.
int CheckedSize(std::int64_t size) {
  if (size > std::numeric_limits<int>::max()) throw std::bad_array_new_length();
  return static_cast<int>(size);
}

bool IsRangeWithin(int first, int last, int size) {
  return 0 <= first && first <= last && last < size;
}

// Whether `rows` is exactly what rows first … last of a matrix of this shape hold.
bool FillsRows(const TlMatrixImplement& rows, int first, int last, int height, int width) {
  // The range is tested first, so the subtraction cannot overflow. As first ≤ last, an operand
  // without rows never fits.
  return IsRangeWithin(first, last, height) && last - first + 1 == rows.RowSize() &&
         rows.ColumnSize() == width;
}

// beats(x, y) means that x is preferred to y. min_element returns the first element that no other
// beats, so std::greater finds the maximum.
template <typename Beats>
double Extreme(std::span<const double> elements, Beats beats, int& index) {
  index = 0;
  if (elements.empty()) return kNaN;
  const auto best = std::ranges::min_element(elements, beats);
  index = static_cast<int>(best - elements.begin());
  return *best;
}

}  // namespace

TlMatrixImplement::TlMatrixImplement(int rows, int columns)
    : TlMatrixImplement(rows, columns, nullptr) {}

// Members are initialised in the order of their declaration, which must keep the sizes ahead of
// element_num_, and owned_ ahead of data_, which views it. A wrapped array leaves owned_ empty.
TlMatrixImplement::TlMatrixImplement(int rows, int columns, double* external)
    : row_size_(std::max(rows, 0)),
      column_size_(std::max(columns, 0)),
      element_num_(CheckedSize(std::int64_t{row_size_} * column_size_)),
      owned_(external != nullptr ? 0 : static_cast<std::size_t>(element_num_)),
      data_(external != nullptr ? external : owned_.data(), static_cast<std::size_t>(element_num_)),
      external_data_(external != nullptr) {}

// Copying member by member would leave data_ viewing the storage of other, so a fresh owning
// engine is sized and then filled.
TlMatrixImplement::TlMatrixImplement(const TlMatrixImplement& other)
    : TlMatrixImplement(other.row_size_, other.column_size_) {
  std::ranges::copy(other.data_, data_.begin());
}

TlMatrixImplement& TlMatrixImplement::operator=(const TlMatrixImplement& other) {
  if (this == &other) return *this;
  if (IsSameDimension(other)) {
    // Writing in place keeps the storage, which is the only change that a wrapped array allows.
    std::ranges::copy(other.data_, data_.begin());
  } else if (!external_data_) {
    owned_ = std::vector<double>(other.data_.begin(), other.data_.end());
    // The vector now has another buffer, so the view must be set again.
    data_ = owned_;
    row_size_ = other.row_size_;
    column_size_ = other.column_size_;
    element_num_ = other.element_num_;
  }
  return *this;
}

TlMatrixImplement TlMatrixImplement::Identity(int n) {
  TlMatrixImplement identity(n, n);
  for (int i = 0; i < n; ++i) identity(i, i) = 1.0;
  return identity;
}

TlMatrixImplement TlMatrixImplement::DiagForm(std::span<const double> values) {
  const int n = static_cast<int>(values.size());
  TlMatrixImplement diagonal(n, n);
  for (int i = 0; i < n; ++i) diagonal(i, i) = values[static_cast<std::size_t>(i)];
  return diagonal;
}

std::vector<std::vector<double>> TlMatrixImplement::ToVec() const {
  // Three rows of no columns give three empty vectors, but without rows the number of columns is
  // lost.
  std::vector<std::vector<double>> rows;
  for (int row = 0; row < row_size_; ++row) {
    const auto values = data_.subspan(Position(row, 0), static_cast<std::size_t>(column_size_));
    rows.emplace_back(values.begin(), values.end());
  }
  return rows;
}

bool TlMatrixImplement::IsSameDimension(const TlMatrixImplement& other) const {
  return row_size_ == other.row_size_ && column_size_ == other.column_size_;
}

double& TlMatrixImplement::At(int index) {
  if (IsRangeWithin(index, index, element_num_)) return data_[static_cast<std::size_t>(index)];
  // Reset on each access outside, so a value written there earlier is not read back.
  outside_ = kNaN;
  return outside_;
}

const double& TlMatrixImplement::At(int index) const {
  return IsRangeWithin(index, index, element_num_) ? data_[static_cast<std::size_t>(index)] : kNaN;
}

int TlMatrixImplement::IndexOf(int row, int column) const {
  // Row and column are tested separately: in a 2 × 3 matrix (0, 3) would otherwise become index 3,
  // which is (1, 0).
  const bool inside =
      IsRangeWithin(row, row, row_size_) && IsRangeWithin(column, column, column_size_);
  return inside ? row * column_size_ + column : -1;
}

double TlMatrixImplement::Max(int& index) const { return Extreme(data_, std::greater(), index); }

double TlMatrixImplement::Min(int& index) const { return Extreme(data_, std::less(), index); }

// The caller must keep the block inside the matrix. Zero rows are allowed, and AddRow relies on
// that when it inserts at either end.
TlMatrixImplement TlMatrixImplement::Block(int top, int left, int rows, int columns) const {
  TlMatrixImplement block(rows, columns);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) block(i, j) = (*this)(top + i, left + j);
  }
  return block;
}

void TlMatrixImplement::SetBlock(int top, int left, const TlMatrixImplement& block) {
  for (int i = 0; i < block.row_size_; ++i) {
    for (int j = 0; j < block.column_size_; ++j) (*this)(top + i, left + j) = block(i, j);
  }
}

TlMatrixImplement TlMatrixImplement::GetRow(int first, int last) const {
  if (!IsRangeWithin(first, last, row_size_)) return {};
  return Block(first, 0, last - first + 1, column_size_);
}

TlMatrixImplement TlMatrixImplement::GetColumn(int first, int last) const {
  if (!IsRangeWithin(first, last, column_size_)) return {};
  return Block(0, first, row_size_, last - first + 1);
}

TlMatrixError TlMatrixImplement::SetRow(int first, int last, const TlMatrixImplement& rows) {
  if (!FillsRows(rows, first, last, row_size_, column_size_)) return MatrixDimensionMismatch;
  SetBlock(first, 0, rows);
  return MatrixOk;
}

TlMatrixError TlMatrixImplement::SetColumn(int first, int last, const TlMatrixImplement& columns) {
  // Transposing lets the test for rows serve for columns: for columns 1 to 2 of a 3 × 4 matrix, a
  // 3 × 2 operand becomes 2 × 3 and is checked against height 4 and width 3.
  if (!FillsRows(columns.Transpose(), first, last, column_size_, row_size_)) {
    return MatrixDimensionMismatch;
  }
  SetBlock(0, first, columns);
  return MatrixOk;
}

TlMatrixError TlMatrixImplement::AddRow(int first, int last, const TlMatrixImplement& rows) {
  if (external_data_) return MatrixStorageFixed;
  const int height = CheckedSize(std::int64_t{row_size_} + rows.row_size_);
  if (!FillsRows(rows, first, last, height, column_size_)) return MatrixDimensionMismatch;
  // With 3 rows and 2 new ones for places 1 to 2, old row 0 stays, the new rows become 1 and 2,
  // and old rows 1 and 2 move to 3 and 4. FillsRows has ensured first ≤ row_size_, so no block
  // gets a negative height.
  TlMatrixImplement grown(height, column_size_);
  grown.SetBlock(0, 0, Block(0, 0, first, column_size_));
  grown.SetBlock(first, 0, rows);
  grown.SetBlock(last + 1, 0, Block(first, 0, row_size_ - first, column_size_));
  *this = grown;
  return MatrixOk;
}

TlMatrixError TlMatrixImplement::AddColumn(int first, int last, const TlMatrixImplement& columns) {
  // Tested here because the transposed copy owns its storage, so its AddRow would not refuse.
  if (external_data_) return MatrixStorageFixed;
  TlMatrixImplement transposed = Transpose();
  // On a mismatch AddRow changes nothing, and transposing back restores the same matrix.
  const TlMatrixError error = transposed.AddRow(first, last, columns.Transpose());
  *this = transposed.Transpose();
  return error;
}

TlMatrixImplement TlMatrixImplement::operator+(const TlMatrixImplement& other) const {
  return Applied(std::plus(), other);
}

TlMatrixImplement TlMatrixImplement::operator-(const TlMatrixImplement& other) const {
  return Applied(std::minus(), other);
}

// The fixed order of summation makes results reproducible and A·Aᵀ exactly symmetric.
TlMatrixImplement TlMatrixImplement::operator*(const TlMatrixImplement& other) const {
  if (column_size_ != other.row_size_) return *this;
  TlMatrixImplement product(row_size_, other.column_size_);
  for (int i = 0; i < row_size_; ++i) {
    for (int j = 0; j < other.column_size_; ++j) {
      // When column_size_ is 0 nothing is added, so n × 0 times 0 × m is an n × m matrix of zeros.
      double sum = 0.0;
      for (int k = 0; k < column_size_; ++k) sum += (*this)(i, k) * other(k, j);
      product(i, j) = sum;
    }
  }
  return product;
}

TlMatrixImplement TlMatrixImplement::Scale(double factor) const {
  return Applied(std::multiplies(), factor);
}

TlMatrixImplement TlMatrixImplement::Divide(double divisor) const {
  return Applied(std::divides(), divisor);
}

TlMatrixImplement TlMatrixImplement::HadamardPower(double exponent) const {
  // std::pow is overloaded and cannot be passed by name, hence the lambda. The element is the
  // base; a negative one with a fractional exponent gives NaN.
  return Applied([](double base, double power) { return std::pow(base, power); }, exponent);
}

TlMatrixImplement TlMatrixImplement::Transpose() const {
  TlMatrixImplement transposed(column_size_, row_size_);
  for (int i = 0; i < row_size_; ++i) {
    for (int j = 0; j < column_size_; ++j) transposed(j, i) = (*this)(i, j);
  }
  return transposed;
}

bool TlMatrixImplement::operator==(const TlMatrixImplement& other) const {
  // The shape must match too, since a 2 × 3 and a 3 × 2 matrix can hold the same six values in the
  // same order.
  return IsSameDimension(other) && std::ranges::equal(data_, other.data_);
}

}  // namespace TlCalcurra
