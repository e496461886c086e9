/*
 * Checks curves held as points: evaluation by straight lines and by a natural spline, the inverse
 * that finds the level for a value, and the insertion and spreading of points. The evaluation and
 * inverse tests share the constant kBent, while the others build their own curves, so the order of
 * the tests does not matter. Refusals are checked as closely as results: they show as a false
 * return, an empty list or a 0, and must leave a curve that is already held as it was.
 */
#include "Calibration/Color/CurveTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

const CurveTable kBent{{0, 0.5, 1}, {0, 0.25, 1}};

TEST(CurveTable, InterpolatesLinearlyAndIsFlatOutsideItsPoints) {
  // At 0.75 the value is half way from 0.25 to 1, which is 0.625. The levels −1 and 2 take the
  // values of the end points.
  for (const auto& [x, y] :
       {std::pair(-1.0, 0.0), {0.25, 0.125}, {0.5, 0.25}, {0.75, 0.625}, {1.0, 1.0}, {2.0, 1.0}}) {
    EXPECT_EQ(InterpolateLinear(kBent, x), y) << x;
  }
  CurveTable curve = kBent;
  EXPECT_FALSE(curve.Set({0, 1}, {0}));
  EXPECT_EQ(curve, kBent);
}

TEST(CubicSpline, GivesTheHandComputedArchAndContinuesInStraightLines) {
  CubicSpline spline;
  ASSERT_TRUE(spline.SetPoints({0, 1, 2}, {0, 1, 0}));
  // Neither refusal may disturb the arch set above: the first has only two points, the second more
  // levels than values.
  EXPECT_FALSE(spline.SetPoints({0, 1}, {5, 5}));
  EXPECT_FALSE(spline.SetPoints({0, 1, 2}, {5, 5}));
  // Up to x = 1 the arch is 1.5x − 0.5x³, so 0.5 gives 0.75 − 0.0625 = 0.6875. Its end slopes of
  // 1.5 and −1.5 lead to −1.5 at −1 and to −3 at 4.
  for (const auto& [x, y] :
       {std::pair(-1.0, -1.5), {0.5, 0.6875}, {1.0, 1.0}, {1.5, 0.6875}, {4.0, -3.0}}) {
    EXPECT_NEAR(spline.Evaluate(x), y, 1e-12) << x;
  }
}

// A sum of truncated cubics whose second derivative is 0 at both ends is its own natural spline.
TEST(CubicSpline, ReproducesANaturalSplineFromUnevenKnots) {
  const auto exact = [](double x) {
    const auto cubic = [x](double knot) { return std::pow(std::max(x - knot, 0.0), 3); };
    return 1 + 2 * x + 3 * cubic(0) - 4 * cubic(1) + cubic(4);
  };
  // The knots must include 0, 1 and 4, where the third derivative of the sum jumps. Its second
  // derivative at 4 is 72 − 72 + 0 = 0, and the loop below runs past both ends to cover the
  // straight continuation.
  const std::vector knots{0.0, 0.3, 1.0, 2.5, 2.6, 4.0};
  std::vector<double> values;
  std::ranges::transform(knots, std::back_inserter(values), exact);
  CubicSpline spline;
  ASSERT_TRUE(spline.SetPoints(knots, values));
  for (int i = -10; i <= 50; ++i) EXPECT_NEAR(spline.Evaluate(i / 10.0), exact(i / 10.0), 1e-10);
}

TEST(CubicSpline, FallsBackToLinearInterpolationWhenItsPointsCarryNoSpline) {
  for (const auto& [curve, at_half] : {std::pair(CurveTable{}, 0.0),
                                       {{{0.2}, {0.7}}, 0.7},
                                       {{{0, 1}, {0, 3}}, 1.5},
                                       {{{0, 1, 1}, {0, 2, 5}}, 1.0}}) {
    // Each row needs a new spline: one that holds no spline yet interpolates the refused points
    // linearly, whereas one that holds a spline keeps it. The last row is refused because level 1
    // occurs twice.
    CubicSpline spline;
    EXPECT_FALSE(spline.SetPoints(curve.x, curve.y));
    EXPECT_EQ(spline.Evaluate(0.5), at_half);
    EXPECT_EQ(CurveInterpolator(curve, kSplineInterpolation).Evaluate(0.5), at_half);
  }
}

TEST(CurveInverse, FindsTheLevelByEitherMethodAndStaysWithinTheCurve) {
  EXPECT_EQ(SolveCurveInverse(kBent, 0.125, kLinearInterpolation), 0.25);
  // The spline through these points is x / 4 + x³ up to 0.5.
  EXPECT_NEAR(SolveCurveInverse(kBent, 0.102, kSplineInterpolation), 0.3, 1e-7);
  for (const int method : {kLinearInterpolation, kSplineInterpolation}) {
    EXPECT_EQ(SolveCurveInverse(kBent, 0.0, method), 0.0);
    EXPECT_EQ(SolveCurveInverse(kBent, 1.0, method), 1.0);
    // Values beyond the curve lead to the level of the nearer end.
    EXPECT_NEAR(SolveCurveInverse(kBent, 7.0, method), 1.0, 1e-12);
    EXPECT_NEAR(SolveCurveInverse(kBent, -7.0, method), 0.0, 1e-12);
    EXPECT_EQ(SolveCurveInverse({}, 0.5, method), 0.0);
  }
  // A method number other than the two known ones gives 0, although 0.125 is on the curve.
  EXPECT_EQ(SolveCurveInverse(kBent, 0.125, 2), 0.0);
}

TEST(CurvePoints, AreInsertedOnlyWhereTheCurveKeepsRising) {
  CurveTable curve{{0, 0.5}, {0, 0.25}};
  // The refused points equal the value of the right neighbour, then of the left one, repeat the
  // level 0.5, and equal the value of the last and of the first point.
  for (const auto& [x, y] :
       {std::pair(0.25, 0.25), {0.25, 0.0}, {0.5, 0.2}, {0.75, 0.25}, {-0.1, 0.0}}) {
    EXPECT_FALSE(InsertCurvePoint(curve.x, curve.y, x, y)) << x << ' ' << y;
  }
  for (const auto& [x, y] : {std::pair(0.25, 0.1), {0.75, 0.3}, {-0.1, -0.2}}) {
    EXPECT_TRUE(InsertCurvePoint(curve.x, curve.y, x, y));
  }
  EXPECT_EQ(curve, (CurveTable{{-0.1, 0, 0.25, 0.5, 0.75}, {-0.2, 0, 0.1, 0.25, 0.3}}));
  CurveTable empty;
  EXPECT_FALSE(InsertCurvePoint(empty.x, empty.y, 0.5, 0.5));
}

TEST(CurvePoints, AreSpreadWhereEqualAndRefusedWhereFalling) {
  // Equal values move up in steps of 0.001 from the first of them, so 1, 1, 1 becomes 1, 1.001,
  // 1.002.
  EXPECT_THAT(MakeStrictlyIncreasing({0, 1, 1, 1, 2}, 0.001),
              Pointwise(DoubleNear(1e-12), {0.0, 1.0, 1.001, 1.002, 2.0}));
  EXPECT_THAT(MakeStrictlyIncreasing({0, 2, 1}, 0.001), ElementsAre());
}

}  // namespace
