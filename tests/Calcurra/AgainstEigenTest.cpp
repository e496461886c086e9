/*
 * Checks the matrix class against Eigen on random matrices, in two tests with fixed seeds.
 * Matrices are drawn as Eigen's type, converted by `Ours`, and both libraries' results are
 * compared element by element. Where only the sign of a factor is free, `Magnitudes` removes it
 * first.
 */
#include <Eigen/Dense>
#include <algorithm>

#include "tests/Calcurra/Matrices.h"

namespace {

constexpr double kTolerance = 1e-8;
constexpr int kLargestSize = 12;

// `TlMatrix` numbers its elements row by row, while Eigen stores columns first, so each index is
// split: in a 2x3 matrix, element 4 is row 1, column 1.
TlMatrix Ours(const Eigen::MatrixXd& theirs) {
  TlMatrix m(static_cast<int>(theirs.rows()), static_cast<int>(theirs.cols()));
  for (int i = 0; i < m.ElementNum(); ++i) m[i] = theirs(i / m.ColumnSize(), i % m.ColumnSize());
  return m;
}

// The added diagonal keeps the condition number small.
Eigen::MatrixXd WellConditioned(int rows, int columns, std::mt19937& random) {
  const TlMatrix drawn = RandomMatrix(rows, columns, random);
  Eigen::MatrixXd m(rows, columns);
  for (int i = 0; i < drawn.ElementNum(); ++i) m(i / columns, i % columns) = drawn[i];
  // The diagonal starts in the bottom left corner. The largest element of the first column is
  // therefore in the last row, so a square matrix from 2x2 up needs row exchanges in elimination.
  for (int i = 0; i < std::min(rows, columns); ++i) m(rows - 1 - i, i) += 4;
  return m;
}

// Factors are unique only up to signs.
TlMatrix Magnitudes(const TlMatrix& m) { return m.HadamardPower(2).HadamardPower(0.5); }

void ExpectSameFactors(const Eigen::MatrixXd& theirs) {
  const TlMatrix a = Ours(theirs);
  const Eigen::JacobiSVD<Eigen::MatrixXd, Eigen::HouseholderQRPreconditioner> svd(
      theirs, Eigen::ComputeThinU | Eigen::ComputeThinV);
  TlMatrix u;
  TlMatrix s;
  TlMatrix v;
  a.SubSVDDecomposition(u, s, v);
  // Eigen lists singular values in falling order, so this checks the order too.
  EXPECT_TRUE(Near(s, Ours(svd.singularValues().asDiagonal()), kTolerance));
  EXPECT_TRUE(Near(Magnitudes(u), Magnitudes(Ours(svd.matrixU())), kTolerance));
  EXPECT_TRUE(Near(Magnitudes(v), Magnitudes(Ours(svd.matrixV())), kTolerance));
  // Solving for the identity gives the pseudo-inverse, which also covers matrices that are not
  // square.
  EXPECT_TRUE(Near(a.Inv(),
                   Ours(svd.solve(Eigen::MatrixXd::Identity(theirs.rows(), theirs.rows()))),
                   kTolerance));
  EXPECT_NEAR(a.MatrixNorm(2), svd.singularValues()[0], kTolerance);

  // Eigen keeps its reflectors below the diagonal of the same matrix, and the view drops them.
  const Eigen::MatrixXd r = theirs.householderQr().matrixQR().triangularView<Eigen::Upper>();
  // The methods return R with different numbers of rows. Only the first min(rows, columns) are
  // comparable: rows 0 to 2 for a 5x3 matrix.
  const int last = s.RowSize() - 1;
  for (const auto method : {TlMatrix::GramSchmidt, TlMatrix::Householder, TlMatrix::Givens}) {
    a.QRDecomposition(u, v, method);
    EXPECT_TRUE(
        Near(Magnitudes(v.GetRow(0, last)), Magnitudes(Ours(r.topRows(last + 1))), kTolerance))
        << method;
  }
}

TEST(AgainstEigen, SingularValuesInverseAndQr) {
  std::mt19937 random(1);
  for (const int rows : {1, 2, 3, 5, 8, kLargestSize}) {
    for (const int columns : {1, 2, 3, 6, kLargestSize}) {
      SCOPED_TRACE(testing::Message() << rows << "x" << columns);
      ExpectSameFactors(WellConditioned(rows, columns, random));
    }
  }
}

TEST(AgainstEigen, DeterminantSolutionAndEigenvalues) {
  std::mt19937 random(2);
  for (int n = 1; n <= kLargestSize; ++n) {
    SCOPED_TRACE(n);
    const Eigen::MatrixXd a = WellConditioned(n, n, random);
    const Eigen::MatrixXd b = WellConditioned(n, 1, random);
    const Eigen::PartialPivLU<Eigen::MatrixXd> lu(a);
    TlMatrix x;
    TlMatrix u;
    // The determinant grows roughly as 4ⁿ, so the ratio is compared and not the difference.
    EXPECT_NEAR(Ours(a).Det() / lu.determinant(), 1, kTolerance);
    ASSERT_EQ(Ours(a).GaussElimination(Ours(b), x, u), MatrixOk);
    EXPECT_TRUE(Near(x, Ours(lu.solve(b)), kTolerance));

    const Eigen::MatrixXd symmetric = a + a.transpose();
    ASSERT_EQ(Ours(symmetric).EigenValues(x), MatrixOk);
    // `EigenValues` promises no order, while Eigen returns these values rising.
    std::sort(&x[0], &x[0] + n);
    EXPECT_TRUE(Near(x, Ours(symmetric.selfadjointView<Eigen::Lower>().eigenvalues()), kTolerance));
  }
}

}  // namespace
