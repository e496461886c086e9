// The matrices, against Eigen and the published sRGB matrix.
#include "Calibration/Color/Matrix.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <Eigen/LU>
#include <random>

#include "Calibration/Color/BandMatrix.h"
#include "Calibration/Color/RGBToXYZMatrix.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using Reference = Eigen::Matrix<double, 3, 3, Eigen::RowMajor>;

constexpr TL::xyz kRed{0.64, 0.33, 0.03};
constexpr TL::xyz kGreen{0.30, 0.60, 0.10};
constexpr TL::xyz kBlue{0.15, 0.06, 0.79};
constexpr TL::XYZ kD65{0.95047, 1.0, 1.08883};
constexpr std::array kSrgbToXyz{0.4124564, 0.3575761, 0.1804375, 0.2126729, 0.7151522,
                                0.0721750, 0.0193339, 0.1191920, 0.9503041};

// Eigen stores matrices by column unless told otherwise, so Reference has to be row-major to read
// the nine values in the order in which Matrix3x3 holds them.
Reference ToEigen(const Matrix3x3<double>& matrix) { return Reference(matrix.values.data()); }

TEST(Matrix3x3, InvertsAndMultipliesAsEigenDoesAtAnyScale) {
  std::mt19937 random(1);
  // At a scale of 1e-8 a sound matrix has a determinant of about 1e-24, so a fixed threshold for
  // singular matrices would wrongly refuse it.
  for (const double scale : {1e-8, 1.0, 1e6}) {
    std::uniform_real_distribution element(-scale, scale);
    Matrix3x3<double> a;
    Matrix3x3<double> b;
    for (double& value : a.values) value = element(random);
    for (double& value : b.values) value = element(random);
    EXPECT_TRUE(ToEigen(InverseMatrix3x3(a)).isApprox(ToEigen(a).inverse(), 1e-10));
    EXPECT_TRUE(ToEigen(MultiplyMatrix3x3(a, b)).isApprox(ToEigen(a) * ToEigen(b)));
  }
  const Matrix3x3<double> counting(1, 2, 3, 4, 5, 6, 7, 8, 9);
  // The vector puts each column into its own decimal place: the first row gives 1 + 20 + 300 =
  // 321, so swapped rows or columns would show.
  EXPECT_THAT(MultiplyMatrix3x3Vector(counting, {1, 10, 100}).values, ElementsAre(321, 654, 987));
  EXPECT_EQ(Matrix3x3ToVector(counting), (MatrixRows{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
}

TEST(Matrix3x3, FindsASingularMatrixWhoseDeterminantIsOnlyRounding) {
  testing::internal::CaptureStdout();
  // The first two rows are equal, so the true determinant is 0, though rounding can leave a small
  // rest. The caller gets a zero matrix, and the message goes to standard output.
  const auto inverse = InverseMatrix3x3({0.64, 0.33, 0.03, 0.64, 0.33, 0.03, 0.15, 0.06, 0.79});
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Singular Matrix \nreturn zero matirx \n");
  EXPECT_EQ(inverse, Matrix3x3<double>::Zero());
}

TEST(RGBToXYZMatrix, IsThePublishedSrgbMatrixWhateverThePrimariesScale) {
  // The primaries have the right chromaticities but arbitrary luminances. Method 0 rescales them
  // so that they add up to the white, method 1 uses them as they are, which leaves 5, 0.1 and 70
  // in the Y row, and method 2 gives the identity.
  const Gamut scaled(xyzToXYZ(kRed, 5.0), xyzToXYZ(kGreen, 0.1), xyzToXYZ(kBlue, 70.0), kD65, {});
  EXPECT_THAT(VectorToMatrix3x3(GetGamutRGBToXYZMatrix(scaled, 0)).values,
              Pointwise(DoubleNear(1e-7), kSrgbToXyz));
  EXPECT_THAT(GetGamutRGBToXYZMatrix(scaled, 1)[1], ElementsAre(5.0, 0.1, 70.0));
  EXPECT_EQ(VectorToMatrix3x3(GetGamutRGBToXYZMatrix(scaled, 2)), Matrix3x3<double>::Identity());

  // A gamut built from chromaticities is already scaled to its white, so even method 1 gives the
  // published matrix. Without a white there is nothing to scale to, and the gamut stays empty.
  const Gamut from_chromaticities(kRed, kGreen, kBlue, kD65, {});
  EXPECT_THAT(VectorToMatrix3x3(GetGamutRGBToXYZMatrix(from_chromaticities, 1)).values,
              Pointwise(DoubleNear(1e-7), kSrgbToXyz));
  EXPECT_EQ(Gamut(kRed, kGreen, kBlue, TL::XYZ(), {}), Gamut());
}

TEST(RGBToXYZMatrix, IsZeroForCollinearPrimaries) {
  // The second green is the midpoint of red and blue: (0.64 + 0.15) / 2 = 0.395 and (0.33 + 0.06)
  // / 2 = 0.195.
  for (const TL::xyz& green : {kRed, TL::xyz(0.395, 0.195, 0.41)}) {
    EXPECT_EQ(
        VectorToMatrix3x3(CalculateRGBToXYZMatrixFromChromaticities(kRed, green, kBlue, kD65)),
        Matrix3x3<double>::Zero());
  }
}

TEST(BandMatrix, SolvesATridiagonalSystem) {
  // Rows (2 1 0), (3 5 −1), (0 4 8), times (1, 2, 3).
  BandMatrix matrix(3);
  matrix(0, 0) = 2;
  matrix(0, 1) = 1;
  matrix(1, 0) = 3;
  matrix(1, 1) = 5;
  matrix(1, 2) = -1;
  matrix(2, 1) = 4;
  matrix(2, 2) = 8;
  // The right side follows from the rows, for example 3 · 1 + 5 · 2 − 1 · 3 = 10. A right side of
  // the wrong length gives an empty result.
  EXPECT_THAT(matrix.LuSolve({4, 10, 32}), Pointwise(DoubleNear(1e-12), {1.0, 2.0, 3.0}));
  EXPECT_THAT(matrix.LuSolve({4, 10}), ElementsAre());
  // A new matrix holds only zeros, so there is no pivot to divide by.
  EXPECT_FALSE(BandMatrix(2).LuDecompose());
}

TEST(Matrix, HasAtLeastOneElement) {
  EXPECT_EQ(Matrix().rows, MatrixRows{{0.0}});
  EXPECT_EQ(Matrix(2, 3).rows, (MatrixRows{{0, 0, 0}, {0, 0, 0}}));
  // Either dimension being 0 is refused, which keeps the first element of rows present.
  EXPECT_THROW(Matrix(0, 3), std::logic_error);
  EXPECT_THROW(Matrix(3, 0), std::logic_error);
}

}  // namespace
