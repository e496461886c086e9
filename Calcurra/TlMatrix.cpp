/*
 * Forwards matrix operations to a TlMatrixImplement engine, which holds the elements and does the
 * numerical work. A TlMatrix owns one engine from construction to destruction. Operations that
 * return a matrix wrap the engine's result through the private constructor, which copies it; those
 * that return an error code let the engine fill existing matrices. What remains here is mainly the
 * reading of raw arrays and nested vectors and the choice of an engine method by enum value.
 */
#include "Calcurra/TlMatrix.h"

#include <functional>
#include <numeric>
#include <utility>

#include "Calcurra/TlMatrixImplement.h"

inline namespace TlCalcurra {

TlMatrix::TlMatrix() : TlMatrix(0, 0) {}

// The null array selects zeroed storage owned by the engine, so there is nothing to copy.
TlMatrix::TlMatrix(int rows, int columns) : TlMatrix(rows, columns, nullptr, CopyData) {}

// Only WrapData hands the array to the engine; with a null array even that mode gets zeroed
// storage of its own.
TlMatrix::TlMatrix(int rows, int columns, double* array, CopyType mode)
    : p_implement_(
          std::make_unique<TlMatrixImplement>(rows, columns, mode == WrapData ? array : nullptr)) {
  // ElementNum() already counts negative sizes as 0, so −1 rows read nothing. Otherwise the array
  // must hold at least rows · columns values.
  if (mode != WrapData && array != nullptr)
    std::copy_n(array, ElementNum(), p_implement_->Elements().begin());
}

TlMatrix::TlMatrix(const std::vector<std::vector<double>>& rows)
    : TlMatrix(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size())) {
  auto target = p_implement_->Elements().begin();
  for (const std::vector<double>& row : rows) {
    // Longer rows are cut and shorter ones keep zeros: {{1, 2}, {3}, {4, 5, 6}} becomes 1 2, 3 0,
    // 4 5. So target moves on by the full width, however few values were copied.
    std::copy_n(row.begin(), std::min(row.size(), rows[0].size()), target);
    target += ColumnSize();
  }
}

// The copy owns its elements even when other wraps an array. As the class declares no move, moving
// from a matrix copies too, and p_implement_ is never null.
TlMatrix::TlMatrix(const TlMatrix& other) : TlMatrix(*other.p_implement_) {}

TlMatrix::TlMatrix(const TlMatrixImplement& engine)
    : p_implement_(std::make_unique<TlMatrixImplement>(engine)) {}

// The engine is overwritten, not exchanged, so references from RowSize() stay valid and a wrapped
// array stays the storage.
TlMatrix& TlMatrix::operator=(const TlMatrix& other) {
  if (this != &other) *p_implement_ = *other.p_implement_;
  return *this;
}

// Defined here because unique_ptr needs the complete TlMatrixImplement to delete it, and the
// header only declares that class.
TlMatrix::~TlMatrix() = default;

TlMatrix TlMatrix::Identity(int n) { return TlMatrix(TlMatrixImplement::Identity(n)); }

TlMatrix TlMatrix::DiagForm(int n, const double* values) {
  // A null array with n = 3 gives a 3 × 3 matrix of zeros. The test on n also keeps a negative
  // count from turning into a huge std::size_t below.
  if (n <= 0 || values == nullptr) return {n, n};
  return TlMatrix(TlMatrixImplement::DiagForm({values, static_cast<std::size_t>(n)}));
}

TlMatrix TlMatrix::DiagForm(const std::vector<double>& values) {
  return TlMatrix(TlMatrixImplement::DiagForm(values));
}

std::vector<std::vector<double>> TlMatrix::ToVec() const { return p_implement_->ToVec(); }

double& TlMatrix::at(int index) { return p_implement_->At(index); }

// unique_ptr does not pass constness on to the engine, so as_const is needed to pick the const
// overload of At.
const double& TlMatrix::at(int index) const { return std::as_const(*p_implement_).At(index); }

// IndexOf gives −1 for a position outside, which at(int) then treats like any other bad index.
double& TlMatrix::at(int row, int column) { return at(p_implement_->IndexOf(row, column)); }

const double& TlMatrix::at(int row, int column) const {
  return at(p_implement_->IndexOf(row, column));
}

const int& TlMatrix::RowSize() const { return p_implement_->RowSize(); }

const int& TlMatrix::ColumnSize() const { return p_implement_->ColumnSize(); }

const int& TlMatrix::ElementNum() const { return p_implement_->ElementNum(); }

bool TlMatrix::IsSameDimension(const TlMatrix& other) const {
  return p_implement_->IsSameDimension(*other.p_implement_);
}

double TlMatrix::Max(int& index) const { return p_implement_->Max(index); }

// Goes through the virtual overload, so a class that overrides Max(int&) changes this result as
// well.
double TlMatrix::Max() const {
  int index = 0;
  return Max(index);
}

double TlMatrix::Min(int& index) const { return p_implement_->Min(index); }

double TlMatrix::Min() const {
  int index = 0;
  return Min(index);
}

TlMatrix TlMatrix::GetRow(int first, int last) const {
  return TlMatrix(p_implement_->GetRow(first, last));
}

TlMatrix TlMatrix::GetColumn(int first, int last) const {
  return TlMatrix(p_implement_->GetColumn(first, last));
}

TlMatrixError TlMatrix::SetRow(int first, int last, const TlMatrix& rows) {
  return p_implement_->SetRow(first, last, *rows.p_implement_);
}

TlMatrixError TlMatrix::SetColumn(int first, int last, const TlMatrix& columns) {
  return p_implement_->SetColumn(first, last, *columns.p_implement_);
}

TlMatrixError TlMatrix::AddRow(int first, int last, const TlMatrix& rows) {
  return p_implement_->AddRow(first, last, *rows.p_implement_);
}

TlMatrixError TlMatrix::AddColumn(int first, int last, const TlMatrix& columns) {
  return p_implement_->AddColumn(first, last, *columns.p_implement_);
}

TlMatrix TlMatrix::operator+(const TlMatrix& other) const {
  return TlMatrix(*p_implement_ + *other.p_implement_);
}

TlMatrix TlMatrix::operator-(const TlMatrix& other) const {
  return TlMatrix(*p_implement_ - *other.p_implement_);
}

TlMatrix TlMatrix::operator*(const TlMatrix& other) const {
  return TlMatrix(*p_implement_ * *other.p_implement_);
}

const TlMatrix& TlMatrix::operator+=(const TlMatrix& other) {
  p_implement_->Apply(std::plus(), *other.p_implement_);
  return *this;
}

const TlMatrix& TlMatrix::operator-=(const TlMatrix& other) {
  p_implement_->Apply(std::minus(), *other.p_implement_);
  return *this;
}

// The product is finished before the assignment, so other may be this same matrix. The shape may
// change: 2 × 3 times 3 × 4 leaves 2 × 4, unless the matrix wraps an array, which then keeps its
// old contents.
const TlMatrix& TlMatrix::operator*=(const TlMatrix& other) { return *this = *this * other; }

TlMatrix TlMatrix::operator+(double scalar) const {
  return TlMatrix(p_implement_->Applied(std::plus(), scalar));
}

TlMatrix TlMatrix::operator-(double scalar) const {
  return TlMatrix(p_implement_->Applied(std::minus(), scalar));
}

TlMatrix TlMatrix::operator*(double scalar) const {
  return TlMatrix(p_implement_->Applied(std::multiplies(), scalar));
}

TlMatrix TlMatrix::operator/(double scalar) const {
  return TlMatrix(p_implement_->Applied(std::divides(), scalar));
}

const TlMatrix& TlMatrix::operator+=(double scalar) {
  p_implement_->Apply(std::plus(), scalar);
  return *this;
}

const TlMatrix& TlMatrix::operator-=(double scalar) {
  p_implement_->Apply(std::minus(), scalar);
  return *this;
}

const TlMatrix& TlMatrix::operator*=(double scalar) {
  p_implement_->Apply(std::multiplies(), scalar);
  return *this;
}

const TlMatrix& TlMatrix::operator/=(double scalar) {
  p_implement_->Apply(std::divides(), scalar);
  return *this;
}

bool TlMatrix::operator==(const TlMatrix& other) const {
  return *p_implement_ == *other.p_implement_;
}

TlMatrix TlMatrix::Transpose() const { return TlMatrix(p_implement_->Transpose()); }

TlMatrix TlMatrix::HadamardProduct(const TlMatrix& other) const {
  return TlMatrix(p_implement_->Applied(std::multiplies(), *other.p_implement_));
}

TlMatrix TlMatrix::HadamardDivision(const TlMatrix& other) const {
  return TlMatrix(p_implement_->Applied(std::divides(), *other.p_implement_));
}

TlMatrix TlMatrix::HadamardPower(int exponent) const {
  // The cast selects the double overload; without it the method would call itself endlessly.
  return HadamardPower(static_cast<double>(exponent));
}

TlMatrix TlMatrix::HadamardPower(double exponent) const {
  return TlMatrix(p_implement_->HadamardPower(exponent));
}

const TlMatrix& TlMatrix::SmallElementToZero() {
  for (double& element : p_implement_->Elements()) {
    // The comparison is strict: 5e-12 becomes 0, while 1e-11 itself and NaN stay.
    if (std::abs(element) < MatrixZeroTolerance) element = 0.0;
  }
  return *this;
}

bool TlMatrix::IsSpecialMatrix(MatrixType type) const {
  switch (type) {
    case Square:
      return p_implement_->IsSquare();
    case Normal:
      return p_implement_->IsNormal();
    case Orthogonal:
      return p_implement_->IsOrthogonal();
    case Symmetric:
      return p_implement_->IsSymmetric();
    case Reserved4:
    case Reserved5:
      return p_implement_->IsEmptySquare();
  }
  // Reached only for a number cast to MatrixType that matches no enumerator.
  return false;
}

double TlMatrix::Trace() const { return p_implement_->Trace(); }

double TlMatrix::Det() const { return p_implement_->Det(); }

double TlMatrix::Det(const TlMatrix& factors) const {
  const auto elements = factors.p_implement_->Elements();
  // Zeros count too: the elements 2, 3, 4 give 24, but a 2 × 2 diagonal matrix of 2 and 3 gives 0.
  // Without elements the result is 1. The start value must be a double, or each partial product
  // would be cut to an int.
  return std::accumulate(elements.begin(), elements.end(), 1.0, std::multiplies());
}

int TlMatrix::Rank() const { return p_implement_->Rank(); }

int TlMatrix::Rank(TlMatrix& basis) const { return p_implement_->Rank(*basis.p_implement_); }

double TlMatrix::ElementWiseInfiniteNorm() const { return p_implement_->ElementWiseInfiniteNorm(); }

double TlMatrix::ElementWiseNorm(int p) const { return p_implement_->ElementWiseNorm(p); }

double TlMatrix::MatrixInfiniteNorm() const { return p_implement_->MatrixInfiniteNorm(); }

double TlMatrix::MatrixNorm(int p) const { return p_implement_->MatrixNorm(p); }

TlMatrixError TlMatrix::GaussElimination(TlMatrix& eliminated) const {
  return p_implement_->GaussElimination(*eliminated.p_implement_);
}

TlMatrixError TlMatrix::GaussElimination(const TlMatrix& b, TlMatrix& x, TlMatrix& u) const {
  return p_implement_->GaussElimination(*b.p_implement_, *x.p_implement_, *u.p_implement_);
}

TlMatrix TlMatrix::Inv() const { return TlMatrix(p_implement_->Inv()); }

TlMatrixError TlMatrix::QRDecomposition(TlMatrix& q, TlMatrix& r, QRMethod method) const {
  switch (method) {
    case GramSchmidt:
      return p_implement_->QRDecomposition0(*q.p_implement_, *r.p_implement_);
    case Householder:
      return p_implement_->QRDecomposition1(*q.p_implement_, *r.p_implement_);
    case Givens:
      return p_implement_->QRDecomposition2(*q.p_implement_, *r.p_implement_);
  }
  // An unknown method leaves q and r untouched.
  return MatrixUnknownQRMethod;
}

TlMatrixError TlMatrix::EigenValues(TlMatrix& values) const {
  return p_implement_->EigenValues(*values.p_implement_);
}

TlMatrixError TlMatrix::Eigen(TlMatrix& values, TlMatrix& vectors) const {
  return p_implement_->Eigen(*values.p_implement_, *vectors.p_implement_);
}

// The results go straight into the engines of the caller's matrices, without the copy that a
// returned TlMatrix costs.
TlMatrixError TlMatrix::SubSVDDecomposition(TlMatrix& u, TlMatrix& s, TlMatrix& v) const {
  return p_implement_->SubSVD(*u.p_implement_, *s.p_implement_, *v.p_implement_);
}

TlMatrixError TlMatrix::SVDDecomposition(TlMatrix& u, TlMatrix& s, TlMatrix& v) const {
  return p_implement_->SVD(*u.p_implement_, *s.p_implement_, *v.p_implement_);
}

TlMatrixError TlMatrix::BiDiagonalize(TlMatrix& u, TlMatrix& b, TlMatrix& v) const {
  return p_implement_->BiDiagonalize(*u.p_implement_, *b.p_implement_, *v.p_implement_);
}

}  // namespace TlCalcurra
