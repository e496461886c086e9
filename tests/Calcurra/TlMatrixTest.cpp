#include <gmock/gmock.h>

#include <array>
#include <climits>
#include <limits>

#include "tests/Calcurra/Matrices.h"

namespace {

using testing::ElementsAre;

TEST(TlMatrix, IsBuiltRowByRow) {
  std::array<double, 6> values = {1, 2, 3, 4, 5, 6};
  TlMatrix copy(2, 3, values.data(), TlMatrix::CopyData);
  EXPECT_THAT(copy.ToVec(), ElementsAre(ElementsAre(1, 2, 3), ElementsAre(4, 5, 6)));
  EXPECT_EQ(&copy.at(1, 2), &copy[5]);
  // The first row sets the width, so the surplus 7 is dropped. In the same way a short row is
  // filled up with zeros further down.
  EXPECT_EQ(M({{1, 2, 3}, {4, 5, 6, 7}}), copy);
  // The write must not reach the array: CopyData gave the matrix its own storage, and DiagForm
  // below still reads 1 and 2 from the array.
  copy(0, 1) = 9;
  EXPECT_EQ(values[1], 2);

  EXPECT_EQ(M({{1, 2}, {3}}), M({{1, 2}, {3, 0}}));
  EXPECT_EQ(TlMatrix::DiagForm({1, 2}), M({{1, 0}, {0, 2}}));
  EXPECT_EQ(TlMatrix::DiagForm(2, values.data()), M({{1, 0}, {0, 2}}));
  EXPECT_EQ(TlMatrix::Identity(-1), TlMatrix());
}

TEST(TlMatrix, AWrappedArrayTakesEveryChangeThatKeepsItsShape) {
  std::array<double, 4> array = {1, 2, 3, 4};
  TlMatrix wrapped(2, 2, array.data(), TlMatrix::WrapData);
  // Source and destination are the same storage, so the product has to be complete before it is
  // written back. The first row is 1·1 + 2·3 = 7 and 1·2 + 2·4 = 10; storing the 7 early would
  // spoil the 10.
  wrapped *= wrapped;
  EXPECT_THAT(array, ElementsAre(7, 10, 15, 22));
  wrapped = M({{5, 6}, {7, 8}});

  // Neither a 3x3 value nor a 2x3 product fits four fixed elements, so both statements leave the
  // array alone.
  wrapped = TlMatrix(3, 3);
  wrapped *= TlMatrix(2, 3);
  // This row would fit by shape; it is refused because a wrapped array can't grow. The next call
  // shows that this refusal comes before any complaint about the indices.
  EXPECT_EQ(wrapped.AddRow(0, 0, TlMatrix(1, 2)), MatrixStorageFixed);
  EXPECT_EQ(wrapped.AddColumn(9, 9, TlMatrix()), MatrixStorageFixed);
  // Five eigenvalues can't be stored in the 2x2 array, yet the call reports MatrixOk and the array
  // keeps its contents.
  EXPECT_EQ(TlMatrix::Identity(5).EigenValues(wrapped), MatrixOk);
  // A copy of a wrapping matrix owns its elements, so this zero doesn't reach the array.
  TlMatrix(wrapped).at(0) = 0;
  EXPECT_THAT(array, ElementsAre(5, 6, 7, 8));
  EXPECT_EQ(wrapped.RowSize(), 2);
}

TEST(TlMatrix, SlicesOverwritesAndInsertsRowsAndColumns) {
  TlMatrix m = M({{1, 2, 3}, {4, 5, 6}});
  // Held as a reference to follow the row count: it must read 3 after AddRow. A count returned by
  // value would stay at 2.
  const int& rows = m.RowSize();
  EXPECT_EQ(m.GetRow(1, 1), M({{4, 5, 6}}));
  EXPECT_EQ(m.GetColumn(1, 2), M({{2, 3}, {5, 6}}));
  EXPECT_EQ(m.AddRow(1, 1, M({{7, 8, 9}})), MatrixOk);
  // Index 3 equals the column count at this point, so the two columns are appended.
  EXPECT_EQ(m.AddColumn(3, 4, M({{10, 11}, {12, 13}, {14, 15}})), MatrixOk);
  EXPECT_EQ(m.SetColumn(0, 0, Column({-1, -2, -3})), MatrixOk);
  EXPECT_EQ(m.SetRow(2, 2, m.GetRow(2, 2) * 10), MatrixOk);
  const TlMatrix expected = M({{-1, 2, 3, 10, 11}, {-2, 8, 9, 12, 13}, {-30, 50, 60, 140, 150}});
  EXPECT_EQ(m, expected);
  EXPECT_EQ(rows, 3);

  // For the 3x5 matrix these are ranges before the start, past the end, longer than the one line
  // supplied, reversed, and so wide that last - first + 1 overflows an int.
  for (const auto& [first, last] :
       {std::pair(-1, -1), {6, 6}, {0, 1}, {1, 0}, {INT_MIN, INT_MAX}}) {
    EXPECT_EQ(m.SetRow(first, last, TlMatrix(1, 5)), MatrixDimensionMismatch);
    EXPECT_EQ(m.AddRow(first, last, TlMatrix(1, 5)), MatrixDimensionMismatch);
    EXPECT_EQ(m.SetColumn(first, last, TlMatrix(3, 1)), MatrixDimensionMismatch);
    EXPECT_EQ(m.AddColumn(first, last, TlMatrix(3, 1)), MatrixDimensionMismatch);
  }
  EXPECT_EQ(m.SetColumn(0, 0, TlMatrix(2, 1)), MatrixDimensionMismatch);
  EXPECT_EQ(m.AddRow(0, 0, TlMatrix(1, 4)), MatrixDimensionMismatch);
  EXPECT_EQ(m, expected);
}

TEST(TlMatrix, Calculates) {
  const TlMatrix a = M({{1, 2}, {3, 4}});
  const TlMatrix b = M({{2, 8}, {-1, 4}});
  EXPECT_EQ(a + b, M({{3, 10}, {2, 8}}));
  EXPECT_EQ(a - b, M({{-1, -6}, {4, 0}}));
  EXPECT_EQ(a * Column({1, -2}), Column({-3, -5}));
  // The first element runs 1 + 3 = 4, 4 · 3 = 12, 12 - 1 = 11, 11 / 2 = 5.5. The compound
  // operators below repeat these steps, then add a and subtract b: 5.5 + 1 - 2 = 4.5.
  EXPECT_EQ(((a + 3) * 3 - 1) / 2, M({{5.5, 7}, {8.5, 10}}));
  EXPECT_EQ(a.HadamardProduct(b), M({{2, 16}, {-3, 16}}));
  EXPECT_EQ(a.HadamardDivision(b), M({{0.5, 0.25}, {-3, 1}}));
  EXPECT_EQ(a.HadamardPower(2).HadamardPower(0.5), a);

  TlMatrix c = a;
  c += 3;
  c *= 3;
  c -= 1;
  c /= 2;
  c += a;
  c -= b;
  EXPECT_EQ(c, M({{4.5, 1}, {12.5, 10}}));
}

TEST(TlMatrix, ShapesThatDoNotFitLeaveTheLeftOperand) {
  const TlMatrix a = Column({1, 2, 3});
  const TlMatrix b = M({{1, 2}, {3, 4}});
  TlMatrix changed = a;
  changed += b;
  changed -= b;
  changed *= b;
  for (const TlMatrix& result :
       {changed, a + b, a - b, a * b, a.HadamardProduct(b), a.HadamardDivision(b)}) {
    EXPECT_EQ(result, a);
  }
  // Equality needs the same shape as well as the same elements, and it allows no tolerance, as the
  // next line shows.
  EXPECT_NE(a, a.Transpose());
  EXPECT_NE(a, Column({1 + 1e-15, 2, 3}));
}

TEST(TlMatrix, FindsExtremesNormsAndTrace) {
  int index = -1;
  // The 7 stands at indices 1 and 2; the first one found is reported.
  EXPECT_EQ(M({{3, 7}, {7, 1}}).Max(index), 7);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(Column({2, 3, 1, 1}).Min(index), 1);
  EXPECT_EQ(index, 2);

  const TlMatrix m = M({{1, -2}, {3, 4}});
  EXPECT_EQ(m.MatrixInfiniteNorm(), 7);
  EXPECT_EQ(m.MatrixNorm(1), 6);
  // The largest singular value: the transpose times m is {{10, 10}, {10, 20}}, whose larger
  // eigenvalue is 15 + √125.
  EXPECT_DOUBLE_EQ(m.MatrixNorm(2), std::sqrt(15 + std::sqrt(125)));
  EXPECT_EQ(m.MatrixNorm(3), 0);
  EXPECT_EQ((m * -1).ElementWiseInfiniteNorm(), 4);
  EXPECT_DOUBLE_EQ(m.ElementWiseNorm(3), std::cbrt(100));
  EXPECT_EQ(m.Trace(), 5);
  EXPECT_EQ(m.GetRow(0, 0).Trace(), 0);
  // The overload with an argument gives the product of the elements, 1 · -2 · 3 · 4.
  EXPECT_EQ(TlMatrix().Det(m), -24);
  // The limit compares magnitudes and is exclusive: 9.99e-12 becomes zero, while 1e-11 stays with
  // either sign.
  EXPECT_EQ(Column({5e-12, -9.99e-12, 1e-11, -1e-11}).SmallElementToZero(),
            Column({0, 0, 1e-11, -1e-11}));
}

TEST(TlMatrix, RecognisesSpecialMatrices) {
  // Each matrix is paired with the complete list of type numbers it satisfies, so a type reported
  // wrongly fails as surely as one missed.
  const std::pair<TlMatrix, std::vector<int>> types_held[] = {
      {TlMatrix::Identity(2), {0, 1, 2, 3}}, {TlMatrix::Identity(2) * 0.5, {0, 1, 3}},
      {M({{0, -1}, {1, 0}}), {0, 1, 2}},     {M({{0, -1}, {1, 1}}), {0}},
      {M({{2, 1}, {1 + 1e-15, 2}}), {0, 1}}, {TlMatrix(2, 3), {}},
      {TlMatrix(), {0, 1, 2, 3, 4, 5}}};
  for (const auto& [m, expected] : types_held) {
    std::vector<int> held;
    for (int type = 0; type <= 6; ++type) {
      if (m.IsSpecialMatrix(static_cast<TlMatrix::MatrixType>(type))) held.push_back(type);
    }
    EXPECT_EQ(held, expected) << m;
  }
}

TEST(TlMatrix, RankTakesThePivotColumns) {
  // A basis consists of columns of the original matrix, not of the reduced one. In the first pair
  // column 1 is twice column 0, so columns 0 and 2 remain. In the 0.1 and 0.3 pair rounding leaves
  // a tiny remainder that must not count as a pivot.
  const std::pair<TlMatrix, TlMatrix> bases[] = {
      {M({{1, 2, 3}, {2, 4, 7}}), M({{1, 3}, {2, 7}})},
      {M({{1, 0, 1}, {0, 1, 0}}), TlMatrix::Identity(2)},
      {M({{0, 0, 1, 2}, {0, 0, 3, 4}}), M({{1, 2}, {3, 4}})},
      {M({{0, 1}, {0, 0}}), Column({1, 0})},
      {M({{0.1, 0.3}, {0.2, 0.6}, {0.7, 2.1}}), Column({0.1, 0.2, 0.7})},
      {TlMatrix(2, 2), TlMatrix(2, 0)}};
  for (const auto& [m, expected] : bases) {
    TlMatrix basis;
    EXPECT_EQ(m.Rank(basis), expected.ColumnSize()) << m;
    EXPECT_EQ(m.Rank(), expected.ColumnSize()) << m;
    EXPECT_EQ(basis, expected);
  }
}

TEST(TlMatrix, EliminatesAndSaysWhenASystemHasNoSingleSolution) {
  TlMatrix x;
  TlMatrix u;
  EXPECT_EQ(M({{2, 4}, {1, 3}}).GaussElimination(u), MatrixOk);
  EXPECT_EQ(u, M({{1, 2}, {0, 1}}));
  // Both diagonal positions are zero and have nothing below them to swap in, so the matrix comes
  // back unreduced, although Rank does find pivots in later columns.
  EXPECT_EQ(M({{0, 0, 2}, {0, 0, 4}}).GaussElimination(u), MatrixOk);
  EXPECT_EQ(u, M({{0, 0, 2}, {0, 0, 4}}));

  EXPECT_EQ(M({{2, 1}, {1, 3}}).GaussElimination(Column({3, 5}), x, u), MatrixOk);
  EXPECT_TRUE(Near(x, Column({0.8, 1.4})));
  EXPECT_EQ(u, M({{1, 0.5}, {0, 1}}));
  EXPECT_EQ(M({{1, 2}, {2, 4}}).GaussElimination(Column({1, 0}), x, u), MatrixSingular);
  EXPECT_EQ(M({{1, 2, 3}, {4, 5, 6}}).GaussElimination(Column({1, 1}), x, u), MatrixNotSquare);
  // A refused system leaves a zero column in x instead of the earlier solution.
  EXPECT_EQ(x, TlMatrix(2, 1));
  EXPECT_EQ(TlMatrix::Identity(2).GaussElimination(TlMatrix(3, 1), x, u), MatrixDimensionMismatch);

  EXPECT_EQ(M({{1, 2}, {2, 4}}).Det(), 0);
  // The true value is 1e-12, but so small a pivot counts as zero.
  EXPECT_EQ(M({{1, 0}, {0, 1e-12}}).Det(), 0);
  EXPECT_EQ(M({{1, 2}}).Det(), 0);
  EXPECT_EQ(TlMatrix().Det(), 1);
}

// Takes the matrix by value, so its writes stay local to one run. Most results are dropped; the
// calls have to return for any shape, including empty and non-square ones.
void RunEveryOperation(TlMatrix m) {
  TlMatrix a;
  TlMatrix b;
  TlMatrix c;
  for (const int index : {INT_MIN, -1, m.ElementNum(), INT_MAX}) {
    // A write outside the matrix is accepted and lost, and reading the same place gives NaN.
    m[index] = m(index, index) = 1;
    EXPECT_TRUE(std::isnan(m[index]));
    EXPECT_EQ(m.GetRow(index, index).ElementNum() + m.GetColumn(0, index).ElementNum(), 0);
  }
  for (const auto method : {TlMatrix::GramSchmidt, TlMatrix::Householder, TlMatrix::Givens}) {
    m.QRDecomposition(a, b, method);
  }
  m.Max();
  m.Det();
  m.Rank(a);
  m.MatrixNorm(2);
  m.GaussElimination(TlMatrix(m.RowSize(), 1), a, b);
  m.EigenValues(a);
  m.Eigen(a, b);
  m.BiDiagonalize(a, b, c);
  m.SVDDecomposition(a, b, c);
  // SVDDecomposition was the last call given b, so this checks the shape of its middle factor.
  EXPECT_TRUE(b.IsSameDimension(m));
  EXPECT_TRUE(m.Inv().IsSameDimension(m.Transpose()));
}

// The sanitizers watch the bounds.
TEST(TlMatrix, SurvivesEveryShapeIndexAndValue) {
  using Limits = std::numeric_limits<double>;
  // Squaring 1e300 overflows to infinity and squaring 1e-300 underflows to zero, which upsets
  // norms and pivots in opposite ways.
  for (const double value : {0.0, Limits::quiet_NaN(), Limits::infinity(), 1e300, 1e-300}) {
    for (int rows = 0; rows <= 3; ++rows) {
      for (int columns = 0; columns <= 3; ++columns) {
        TlMatrix m = TlMatrix(rows, columns) + 1;
        // For a shape without elements, index 0 is itself out of range and the write is dropped.
        m[0] = value;
        RunEveryOperation(m);
        RunEveryOperation(TlMatrix(rows, columns) + value);
      }
    }
  }
}

}  // namespace
