// Conversions, colour differences and adaptation, against published figures and Little CMS.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <lcms2.h>

#include <QList>
#include <cmath>
#include <random>

#include "Calibration/Color/ChromaticAdaptation.h"
#include "Calibration/Color/ColorDifference.h"
#include "Calibration/Color/RGBToXYZMatrix.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Paths.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pointwise;
using testing::StartsWith;

constexpr TL::XYZ kD65{0.95047, 1.0, 1.08883};
constexpr TL::XYZ kD50{0.96422, 1.0, 0.82521};

// Matches the record types with three numeric fields, such as TL::XYZ and TL::Lab, field by field.
auto Near(double a, double b, double c, double tolerance) {
  return FieldsAre(DoubleNear(a, tolerance), DoubleNear(b, tolerance), DoubleNear(c, tolerance));
}

// Takes the method as an int so that a test can loop over the enumerators.
Matrix3x3<double> Adaptation(int method, const TL::XYZ& from, const TL::XYZ& to) {
  return ChromaticAdaptation::GetChromaticAdaptationMatrix(
      static_cast<ChromaticAdaptationMethod>(method), from, to);
}

TEST(ColorRecords, ConvertBetweenTristimulusAndChromaticity) {
  EXPECT_THAT(TL::xyz(TL::XYZ(20, 30, 50)), Near(0.2, 0.3, 0.5, 1e-15));
  EXPECT_THAT(XYZToYxy({20, 30, 50}), Near(30, 0.2, 0.3, 1e-15));
  // X = 0.2 · 30 / 0.3 = 20, and Z uses 1 - 0.2 - 0.3 = 0.5 to give 50.
  EXPECT_THAT(YxyToXYZ({30, 0.2, 0.3}), Near(20, 30, 50, 1e-12));
  // The stored z counts, not 1 − x − y.
  EXPECT_THAT(xyzToXYZ({0.2, 0.3, 0.6}, 30), Near(20, 30, 60, 1e-12));
  // The first two inputs are taken as x and y: u' = 4x / (-2x + 12y + 3) = 1.2508 / 6.3226 =
  // 0.19783, and v' has 9y over the same divisor.
  EXPECT_THAT(XYZToUpVp({0.3127, 0.3290, 0.0}),
              FieldsAre(100, 0, 0, DoubleNear(0.19783, 1e-5), DoubleNear(0.46832, 1e-5)));
}

TEST(ColorRecords, GiveTheLabOfLittleCmsOnBothSidesOfTheKnee) {
  const cmsCIEXYZ white{kD65.X, kD65.Y, kD65.Z};
  // Lab changes from a straight line to a cube root at a ratio of about 0.008856 to the white. For
  // Y and Z the values 0.0088 and 0.0097 lie on either side of it; for X, whose white is below 1,
  // the step from 0.001 to 0.0088 crosses it. 1.3 is brighter than the white.
  const std::array values{0.0, 0.001, 0.0088, 0.0097, 0.18, 0.5, 1.0, 1.3};
  for (const double x : values) {
    for (const double y : values) {
      for (const double z : values) {
        const cmsCIEXYZ color{x, y, z};
        cmsCIELab lab{};
        cmsXYZ2Lab(&white, &lab, &color);
        ASSERT_THAT(XYZToLab({x, y, z}, kD65), Near(lab.L, lab.a, lab.b, 1e-9));
      }
    }
  }
}

TEST(ColorDifference, GivesAllPublishedCiede2000PairsInBothDirections) {
  const QByteArray file = ReadFile(SourcePath("tests/Calibration/Color/data/ciede2000_pairs.csv"));
  // Trimming removes a final line break that would count as an extra row, and mid(1) skips the
  // heading.
  const QList<QByteArray> rows = file.trimmed().split('\n').mid(1);
  ASSERT_EQ(rows.size(), 34);
  for (const QByteArray& row : rows) {
    const auto field = [&](int i) { return row.split(',').at(i).toDouble(); };
    const TL::Lab first{field(1), field(2), field(3)};
    const TL::Lab second{field(4), field(5), field(6)};
    EXPECT_NEAR(CalculateDeltaE2000(first, second), field(7), 1e-4) << row.toStdString();
    // CIEDE2000 is symmetric, so swapping the colours must not change the figure; a wrong hue
    // average could break this.
    EXPECT_NEAR(CalculateDeltaE2000(second, first), field(7), 1e-4) << row.toStdString();
  }
}

TEST(ColorDifference, WeighsCie94ByTheReferencesChroma) {
  // The differences are 2, 3 and 6, and √(4 + 9 + 36) = 7.
  EXPECT_DOUBLE_EQ(CalculateDeltaE76({50, 1, -2}, {52, 4, 4}), 7.0);
  EXPECT_DOUBLE_EQ(CalculateDeltaE94({50, 0, 0}, {50, 10, 0}), 10.0);
  // The first argument is the reference. Its chroma of 10 gives the divisor 1 + 0.045 · 10 = 1.45,
  // while the neutral reference above divides by 1.
  EXPECT_DOUBLE_EQ(CalculateDeltaE94({50, 10, 0}, {50, 0, 0}), 10.0 / 1.45);
  // Lightness differs by 3 and chroma not at all, so the whole 10² + 10² = 200 is hue, divided by
  // 1 + 0.015 · 10 = 1.15 squared.
  EXPECT_DOUBLE_EQ(CalculateDeltaE94({50, 10, 0}, {53, 0, 10}), std::sqrt(9 + 200 / 1.15 / 1.15));
}

TEST(ColorDifference, IsNearZeroForColoursThatDifferOnlyByRounding) {
  std::mt19937 random(1);
  std::uniform_real_distribution axis(-100.0, 100.0);
  for (int i = 0; i < 1000; ++i) {
    const TL::Lab color{50, axis(random), axis(random)};
    // The neighbouring double is the smallest possible change. The squared hue difference is what
    // remains after subtracting chroma, and rounding can push it just below zero; its square root
    // would be NaN, which fails the comparison as well.
    const TL::Lab next{50, std::nextafter(color.a, 0.0), color.b};
    ASSERT_LT(CalculateDeltaE94(color, next), 1e-9);
    ASSERT_LT(CalculateDeltaE2000(color, next), 1e-9);
  }
}

TEST(ChromaticAdaptation, AdaptsByBradfordAsLittleCmsDoes) {
  const cmsCIEXYZ from{1.0985, 1.0, 0.35585};
  const cmsCIEXYZ to{kD65.X, kD65.Y, kD65.Z};
  const Matrix3x3<double> matrix = Adaptation(Bradford, {from.X, from.Y, from.Z}, kD65);
  // Adaptation is linear, so the three unit colours compare the three columns and with them the
  // whole matrix.
  for (const cmsCIEXYZ color : {cmsCIEXYZ{1, 0, 0}, cmsCIEXYZ{0, 1, 0}, cmsCIEXYZ{0, 0, 1}}) {
    cmsCIEXYZ expected{};
    ASSERT_TRUE(cmsAdaptToIlluminant(&expected, &from, &to, &color));
    EXPECT_THAT(VectorToXYZ(MultiplyMatrix3x3Vector(matrix, {color.X, color.Y, color.Z})),
                Near(expected.X, expected.Y, expected.Z, 1e-9));
  }
}

TEST(ChromaticAdaptation, GivesThePublishedMatricesFromD65ToD50) {
  const auto expect = [](int method, const std::array<double, 9>& values, double tolerance) {
    EXPECT_THAT(Adaptation(method, kD65, kD50).values, Pointwise(DoubleNear(tolerance), values));
  };
  expect(Bradford,
         {1.0478112, 0.0228866, -0.0501270, 0.0295424, 0.9904844, -0.0170491, -0.0092345, 0.0150436,
          0.7521316},
         1e-7);
  expect(CMCCAT2000,
         {1.0400963, 0.0239389, -0.0443589, 0.0222761, 0.9910397, -0.0112161, -0.0007729,
          -0.0055982, 0.7637030},
         1e-7);
  expect(VonKries,
         {1.0160803, 0.0552297, -0.0521326, 0.0060666, 0.9955661, -0.0012235, 0, 0, 0.7578869},
         1e-5);
  // Plain scaling divides the whites channel by channel: 0.96422 / 0.95047 = 1.0144665 and 0.82521
  // / 1.08883 = 0.7578869.
  expect(XYZScaling, {1.0144665, 0, 0, 0, 1, 0, 0, 0, 0.7578869}, 1e-7);
}

TEST(ChromaticAdaptation, CarriesTheWhiteOverByEveryMethodAndLeavesEqualWhitesAlone) {
  // Relies on the enumerators being consecutive, with Bradford first and XYZScaling last.
  for (int method = Bradford; method <= XYZScaling; ++method) {
    CapturedLog log;
    // Exact equality: equal whites must give the identity itself, not a product of a matrix and
    // its inverse that is off by rounding.
    EXPECT_EQ(Adaptation(method, kD65, kD65), Matrix3x3<double>::Identity());
    // The log is read before the next call, which would add messages of its own.
    EXPECT_THAT(log.Take(), ElementsAre("method = " + std::to_string(method),
                                        StartsWith("source_XYZ = \n"), StartsWith("target_XYZ")));
    const Matrix3x3<double> matrix = Adaptation(method, kD65, kD50);
    // Whatever the method, the source white has to land on the target white.
    EXPECT_THAT(VectorToXYZ(MultiplyMatrix3x3Vector(matrix, XYZToVector(kD65))),
                Near(kD50.X, kD50.Y, kD50.Z, 1e-12));
  }
}

}  // namespace
