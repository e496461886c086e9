// The fixed-size matrices, complex numbers and the library's version.
#include <array>

#include "Calcurra/Calcurra.h"
#include "Calcurra/Complex.h"
#include "Calcurra/Matrix3x3.h"
#include "tests/Calcurra/Matrices.h"

namespace {

TEST(Matrix3x3, ClosedFormsAgreeWithTheGeneralMatrix) {
  std::mt19937 random(3);
  const TlMatrix a = RandomMatrix(3, 3, random);
  const TlMatrix b = RandomMatrix(3, 3, random);
  const Matrix3x3 fixed(&a[0]);
  const Matrix3x3 other(&b[0]);
  EXPECT_NEAR(static_cast<const TlMatrix&>(fixed).Det(), a.Det(), 1e-14);
  EXPECT_TRUE(Near(fixed.Inv(), a.Inv(), 1e-9));
  EXPECT_EQ(fixed.Transpose(), a.Transpose());
  // Exact equality requires the fixed-size code to add in the same order as the general one.
  EXPECT_EQ(fixed * other, a * b);
  EXPECT_EQ(fixed * Matrix3x1(1, 2, 3), a * Column({1, 2, 3}));
  EXPECT_EQ(fixed * b.GetColumn(0, 1), a * b.GetColumn(0, 1));
  EXPECT_EQ((fixed + other) * 2 - (other - fixed + 1) / 4 - 3, (a + b) * 2 - (b - a + 1) / 4 - 3);
  EXPECT_EQ(fixed.HadamardProduct(other).HadamardPower(3).HadamardDivision(fixed),
            a.HadamardProduct(b).HadamardPower(3).HadamardDivision(a));

  Matrix3x3 power = fixed;
  // Both operands are the same object, so no element may be overwritten while it is still needed.
  power *= power;
  EXPECT_EQ(power, a * a);
  // The square cubed is the sixth power.
  power ^= 3;
  EXPECT_TRUE(Near(power, a * a * a * a * a * a));
  // Exponents below 2 leave the matrix as it is: 0 gives no identity and -3 no inverse.
  for (const int exponent : {1, 0, -3}) EXPECT_EQ(fixed ^ exponent, a);
}

TEST(Matrix3x3, FallsBackOnThePseudoInverseOnlyAtADeterminantOfZero) {
  EXPECT_TRUE(Near(Matrix3x3(1, 2, 3, 2, 4, 6, 1, 1, 1).Inv(),
                   M({{-3, -6, 40}, {0, 0, 10}, {3, 6, -20}}) / 30));
  // The determinant is 1e-300, which is tiny but not zero, so the true inverse is expected. The
  // general `Inv` would treat such values as zero.
  EXPECT_DOUBLE_EQ((Matrix3x3::Identity() * 1e-100).Inv()(2, 2), 1e100);
  EXPECT_EQ(Matrix3x3(std::vector<double>(9, 7)).DiagFrom({1, 2, 3}),
            TlMatrix::DiagForm({1, 2, 3}));
}

TEST(Matrix3x1, RoundsHalfAwayFromZeroAndMeasuresDistance) {
  const Matrix3x1 v(2.5, -2.5, 1.234);
  EXPECT_EQ(v.Rounding(0), Matrix3x1(3, -3, 1));
  EXPECT_EQ(v.Rounding(2), Matrix3x1(2.5, -2.5, 1.23));
  EXPECT_EQ(v.Rounding(-1), v);
  // Negative places are ignored, and so are 400, for which the power of ten exceeds a double.
  EXPECT_EQ(v.Rounding(400), v);
  // The mean of 1, 25 and 49 is 25, and its root is 5.
  EXPECT_DOUBLE_EQ(Matrix3x1(1, 5, 7).RMSE(Matrix3x1()), 5);
  EXPECT_EQ(Matrix3x1(std::vector{4.0}), Matrix3x1(4, 0, 0));
}

TEST(Complex, Calculates) {
  Complex z(1, 2);
  EXPECT_EQ(z * Complex(3, 4), Complex(-5, 10));
  EXPECT_EQ(Complex(-5, 10) / Complex(3, 4), z);
  EXPECT_EQ(z + Complex(5, 5) - z.Conjugate(), Complex(5, 9));
  // Multiplying by itself must not use a real part that has already been replaced.
  EXPECT_EQ(z *= z, Complex(-3, 4));
  EXPECT_EQ(z.abs(), 5);
  // Division by zero gives NaN and no exception.
  EXPECT_TRUE(std::isnan((z / Complex()).GetImage()));
}

TEST(Calcurra, ReportsItsVersion) {
  std::array<int, 5> numbers = {9, 9, 9, 9, 9};
  Calcurra::Version(numbers.data());
  // Four numbers are written, and the fifth keeps its 9, so a caller needs room for four.
  EXPECT_EQ(numbers, (std::array{2, 2, 0, 1, 9}));
}

}  // namespace
