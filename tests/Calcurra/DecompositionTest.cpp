/*
 * Checks the decompositions by what defines them: the factors multiply back to the matrix, have
 * the right shape and are orthonormal. `Samples` supplies the matrices for most tests, and `Band`
 * and `ExpectOrthonormal` judge the factors. Two further tests pin down signs, the order of
 * results and refusals, after which the outputs must keep their earlier values.
 */
#include "tests/Calcurra/Matrices.h"

namespace {

// Wide, tall, singular and nearly degenerate matrices, with elements of about 1.
std::vector<TlMatrix> Samples() {
  // The braces below are evaluated from left to right, so a random sample inserted before others
  // changes those after it.
  std::mt19937 random(6);
  // The two products at the end have a rank of at most 2 and 3, below their shorter side of 4.
  return {M({{-2}}),
          M({{3, -1, 2}}),
          Column({0, 3, -4}),
          M({{0, 1}, {1, 0}}),
          M({{1, 0.01}, {0, 1}}),
          M({{1, 1e-7}, {0, 1 + 1e-9}}),
          M({{1, 1}, {1, 1.01}}),
          M({{1, 0, 1}, {0, 1, 0}}),
          M({{0, 0, 1, 2}, {0, 0, 3, 4}}),
          M({{1, 0.3}, {0.2, 2}, {1e-9, 3e-10}, {0, 2e-9}}),
          M({{1, 2, 3}, {2, 4, 6}, {1, 1, 1}}),
          M({{0, 1}, {0, 1}, {0, 0}}),
          TlMatrix(3, 5),
          RandomMatrix(2, 5, random),
          RandomMatrix(5, 2, random),
          RandomMatrix(4, 4, random),
          RandomMatrix(6, 2, random) * RandomMatrix(2, 4, random),
          RandomMatrix(4, 3, random) * RandomMatrix(3, 7, random)};
}

// The elements from the diagonal up to `width` places right of it; 0 elsewhere.
TlMatrix Band(TlMatrix m, int width) {
  // Width 0 keeps the diagonal and 1 a bidiagonal matrix. 99 exceeds the size of any sample and so
  // keeps the whole upper triangle.
  for (int i = 0; i < m.RowSize(); ++i) {
    for (int j = 0; j < m.ColumnSize(); ++j) {
      if (j < i || j > i + width) m(i, j) = 0;
    }
  }
  return m;
}

// `count` columns are orthonormal, and any others are zero.
void ExpectOrthonormal(const TlMatrix& q, int count, double tolerance) {
  const TlMatrix products = q.Transpose() * q;
  // Comparing with the squared diagonal forces the other elements to 0 and each diagonal element d
  // to equal d², so it is 0 or 1. The trace then counts the ones.
  EXPECT_TRUE(Near(products, Band(products.HadamardPower(2), 0), tolerance));
  EXPECT_NEAR(products.Trace(), count, tolerance);
}

TEST(Decomposition, QrGivesOrthonormalTimesUpperTriangular) {
  for (const TlMatrix& a : Samples()) {
    for (const auto method : {TlMatrix::GramSchmidt, TlMatrix::Householder, TlMatrix::Givens}) {
      SCOPED_TRACE(testing::Message() << a << " by method " << method);
      TlMatrix q;
      TlMatrix r;
      ASSERT_EQ(a.QRDecomposition(q, r, method), MatrixOk);
      EXPECT_TRUE(Near(q * r, a));
      // A reflector cannot clear what is below 1e-8 of the column's leading element.
      EXPECT_TRUE(Near(r, Band(r, 99), method == TlMatrix::Householder ? 1e-8 : 1e-12));
      // Householder and Givens give a square Q. Gram-Schmidt gives one column for each column of
      // `a`, and those that depend on earlier ones become zero, so only the rank is counted.
      const bool square = method != TlMatrix::GramSchmidt;
      EXPECT_EQ(q.ColumnSize(), square ? a.RowSize() : a.ColumnSize());
      ExpectOrthonormal(q, square ? a.RowSize() : a.Rank(), 1e-12);
    }
  }
}

TEST(Decomposition, QrMethodsHaveTheirOwnSignsAndRefusals) {
  const TlMatrix a = M({{2, 1}, {0, -3}});
  TlMatrix q;
  TlMatrix r;
  a.QRDecomposition(q, r, TlMatrix::Householder);
  EXPECT_EQ(r, M({{2, 1}, {0, 3}}));
  a.QRDecomposition(q, r, TlMatrix::Givens);
  // The matrix is already upper triangular, so Givens has nothing to rotate and keeps the sign of
  // -3, which Householder turns.
  EXPECT_EQ(r, a);
  EXPECT_EQ(a.QRDecomposition(q, r, static_cast<TlMatrix::QRMethod>(3)), MatrixUnknownQRMethod);
  EXPECT_EQ(TlMatrix().QRDecomposition(q, r, TlMatrix::GramSchmidt), MatrixQRRejected);
  // Neither refused call has touched the outputs.
  EXPECT_EQ(r, a);
}

TEST(Decomposition, EigenDiagonalisesASymmetricMatrixToRounding) {
  std::vector<TlMatrix> matrices = {M({{0, 1}, {1, 0}}), M({{2, 1}, {1, 2}}),
                                    M({{1, 1e-9}, {1e-9, 1}}),
                                    M({{0, 1, 0}, {1, 0, 1}, {0, 1, 0}})};
  // Mirrored elements of this product are sums of the same products, which gives the exact
  // symmetry that `Eigen` demands.
  for (const TlMatrix& a : Samples()) matrices.push_back(a.Transpose() * a);
  for (const TlMatrix& a : matrices) {
    SCOPED_TRACE(a);
    TlMatrix values;
    TlMatrix vectors;
    TlMatrix values_alone;
    ASSERT_EQ(a.Eigen(values, vectors), MatrixOk);
    EXPECT_TRUE(
        Near(a * vectors, vectors * TlMatrix::DiagForm(values.ElementNum(), &values[0]), 1e-11));
    ExpectOrthonormal(vectors, a.RowSize(), 1e-12);
    ASSERT_EQ(a.EigenValues(values_alone), MatrixOk);
    // Equal to the last bit and in the same order, with or without the vectors.
    EXPECT_EQ(values_alone, values);
  }
}

TEST(Decomposition, EigenvaluesAreUnsortedAndVectorsNeedExactSymmetry) {
  TlMatrix values;
  TlMatrix vectors;
  ASSERT_EQ(M({{-3}}).Eigen(values, vectors), MatrixOk);
  EXPECT_EQ(vectors, M({{-1}}));
  ASSERT_EQ(TlMatrix::DiagForm({1, 4}).Eigen(values, vectors), MatrixOk);
  // 1 + 3e-16 rounds to the next double after 1, so a single step of rounding is enough for a
  // refusal.
  EXPECT_EQ(M({{2, 1}, {1 + 3e-16, 2}}).Eigen(values, vectors), MatrixNotSymmetric);
  EXPECT_EQ(TlMatrix(3, 2).EigenValues(values), MatrixNotSquare);
  // Both still hold the results for the diagonal matrix.
  EXPECT_EQ(values, Column({1, 4}));
  EXPECT_EQ(vectors, TlMatrix::Identity(2));

  ASSERT_EQ(M({{4, 1}, {2, 3}}).EigenValues(values), MatrixOk);
  EXPECT_TRUE(Near(values, Column({5, 2}), 1e-6));
  // This rotation has the eigenvalues i and -i. The call reports success with zeros, so `MatrixOk`
  // does not tell that the eigenvalues are real.
  ASSERT_EQ(M({{0, 1}, {-1, 0}}).EigenValues(values), MatrixOk);
  EXPECT_TRUE(Near(values, Column({0, 0})));
}

TEST(Decomposition, SingularValuesFallAndRebuildTheMatrix) {
  for (const TlMatrix& a : Samples()) {
    SCOPED_TRACE(a);
    const bool tall = a.RowSize() > a.ColumnSize();
    const int shorter = std::min(a.RowSize(), a.ColumnSize());
    const int rank = a.Rank();
    TlMatrix u;
    TlMatrix s;
    TlMatrix v;
    ASSERT_EQ(a.SubSVDDecomposition(u, s, v), MatrixOk);
    EXPECT_TRUE(Near(u * s * v.Transpose(), a, 1e-10));
    ASSERT_EQ(Band(s, 0), s);
    ASSERT_EQ(s.RowSize(), shorter);
    for (int i = 0; i < shorter; ++i) {
      // Values beyond the rank must be exactly zero and not merely small.
      EXPECT_EQ(s(i, i) > 0, i < rank);
      EXPECT_TRUE(i == 0 || s(i, i) <= s(i - 1, i - 1));
    }
    // The factor of the shorter side is complete, while the other has only as many nonzero columns
    // as the rank. For the 6x4 sample of rank 2, `v` has four orthonormal columns and `u` has two,
    // and two of zeros.
    ExpectOrthonormal(tall ? v : u, shorter, 1e-12);
    ExpectOrthonormal(tall ? u : v, rank, 1e-9);

    ASSERT_EQ(a.SVDDecomposition(u, s, v), MatrixOk);
    EXPECT_TRUE(s.IsSameDimension(a));
    EXPECT_TRUE(Near(u * s * v.Transpose(), a, 1e-10));
    const TlMatrix& longer = tall ? u : v;
    // The full form completes the longer factor only at full rank: `u` of a 5x2 sample gets five
    // orthonormal columns, but the 6x4 sample of rank 2 still gets two.
    ExpectOrthonormal(longer, rank == shorter ? longer.RowSize() : rank, 1e-9);
  }
}

TEST(Decomposition, InvMeetsTheFourMoorePenroseConditions) {
  for (const TlMatrix& a : Samples()) {
    SCOPED_TRACE(a);
    const TlMatrix x = a.Inv();
    // Errors grow with the inverse. For {{1, 1}, {1, 1.01}} its elements are near 100, which
    // allows about 1e-8.
    const double tolerance = 1e-10 * std::max(1.0, x.ElementWiseInfiniteNorm());
    EXPECT_TRUE(Near(a * x * a, a, tolerance));
    EXPECT_TRUE(Near(x * a * x, x, tolerance));
    EXPECT_TRUE(Near((a * x).Transpose(), a * x, tolerance));
    EXPECT_TRUE(Near((x * a).Transpose(), x * a, tolerance));
  }
  // So small a value counts as zero, and the result is 0 instead of 1e12.
  EXPECT_EQ(M({{1e-12}}).Inv(), M({{0}}));
}

TEST(Decomposition, BiDiagonalizeGivesUTimesBTimesV) {
  for (const TlMatrix& a : Samples()) {
    SCOPED_TRACE(a);
    TlMatrix u;
    TlMatrix b;
    TlMatrix v;
    ASSERT_EQ(a.BiDiagonalize(u, b, v), MatrixOk);
    // `v` is multiplied as it stands here, not transposed as for the singular values.
    EXPECT_TRUE(Near(u * b * v, a));
    EXPECT_TRUE(Near(b, Band(b, 1), 1e-8));
    ExpectOrthonormal(u, a.RowSize(), 1e-12);
    ExpectOrthonormal(v, a.ColumnSize(), 1e-12);
    // The last row has nothing below it to clear, so its sign is free: of a 2x2 matrix only b(0,
    // 0) is checked, of a 5x2 matrix both elements. The bound lets a zero be off by rounding.
    for (int i = 0; i < std::min(a.RowSize() - 1, a.ColumnSize()); ++i) EXPECT_GT(b(i, i), -1e-11);
  }
}

}  // namespace
