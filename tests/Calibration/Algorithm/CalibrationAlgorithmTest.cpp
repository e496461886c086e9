/*
 * Checks the calibration arithmetic from measured light to correction data: the matrix and gains
 * that move a panel to a target, the measured gamut, the software ramp, the response curves and
 * the uniformity gains. The inputs are built backwards from a known answer, so a target is a panel
 * times a chosen mix and a ramp is judged by the light it would produce. Containers are often
 * filled with old values first, to show that results replace them. Unusable measurements must
 * leave stored curves as they were, and for a single inserted point the log must also name the
 * cause.
 */
#include "Calibration/Algorithm/CalibrationAlgorithm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/support/CapturedLog.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Pointwise;

// Each column is a primary from Measure divided by the white luminance of 200: red 100, 50, 0
// gives 0.5, 0.25, 0. The two must be changed together.
constexpr Matrix3x3<double> kPanel(0.5, 0.25, 0.2, 0.25, 0.7, 0.05, 0.0, 0.1, 1.0);

// The panel above with a white of 200 cd/m².
RGBWKMeasureData& Measure(RGBWKMeasureData& data) {
  // White is the exact sum of the primaries, for instance 100 + 50 + 40 = 190. The black reading
  // is present but isn't subtracted from the primaries: 100 / 200 gives the 0.5 in kPanel, where
  // 99 / 199 would not.
  data.p_white->xyz = {190, 200, 220};
  data.p_black->xyz = {1, 1, 1};
  data.p_red->xyz = {100, 50, 0};
  data.p_green->xyz = {50, 140, 20};
  data.p_blue->xyz = {40, 10, 200};
  return data;
}

// The target is the panel matrix times the mix, so the move matrix that the algorithm finds should
// be the mix itself.
CalculateMatrixMoveToTargetResult MoveBy(const Matrix3x3<double>& mix) {
  RGBWKMeasureData data;
  return CalibrationAlgorithm::CalculateMatrixMoveToTarget(Measure(data),
                                                           MultiplyMatrix3x3(kPanel, mix));
}

// Levels 51 and 255 above a black of 1 cd/m².
GammaRampRecord Ramp(double at_fifth, double at_top) {
  // The top luminance goes in twice, as the white reading of the context and as the last point.
  // Level 51 is 51 / 255 = 0.2 of full drive.
  return {.measure_context = {{0, at_top, 0}}, .points = {{51, at_fifth}, {255, at_top}}};
}

CurveTable PowerResponse(double exponent) {
  CurveTable curve;
  for (int i = 0; i <= 32; ++i) {
    curve.x.push_back(i / 32.0);
    curve.y.push_back(std::pow(i / 32.0, exponent));
  }
  return curve;
}

TEST(MatrixToTarget, FindsTheMixOfPanelPrimariesThatMakesTheTarget) {
  const Matrix3x3<double> mix(0.8, 0.15, 0.0, 0.03, 0.9, 0.02, -0.01, 0.06, 0.75);
  const CalculateMatrixMoveToTargetResult result = MoveBy(mix);
  EXPECT_THAT(result.panel_matrix.values, Pointwise(DoubleNear(1e-12), kPanel.values));
  EXPECT_THAT(result.move_matrix.values, Pointwise(DoubleNear(1e-12), mix.values));
  // Each gain is the sum of a row of the mix, the drive needed for white: 0.8 + 0.15 + 0 = 0.95
  // and -0.01 + 0.06 + 0.75 = 0.8.
  EXPECT_THAT(result.rgb_gain.values, Pointwise(DoubleNear(1e-12), {0.95, 0.95, 0.8}));
}

TEST(MatrixToTarget, SnapsTheGainsToOneOnlyWhenAllThreeAreClose) {
  constexpr double kClose = 1 + 0.5e-5;
  EXPECT_THAT(MoveBy(Matrix3x3<double>::Diagonal(kClose, kClose, kClose)).rgb_gain.values,
              ElementsAre(1.0, 1.0, 1.0));
  // One gain off by 2e-5 keeps all three unrounded. The tolerance must stay far below 0.5e-5, or a
  // gain snapped to 1 would pass too.
  EXPECT_NEAR(MoveBy(Matrix3x3<double>::Diagonal(kClose, kClose, 1 + 2e-5)).rgb_gain[0], kClose,
              1e-12);
}

TEST(MatrixToTarget, GivesZeroGainsWhenTwoPrimariesReadAlike) {
  RGBWKMeasureData data;
  // This green is 0.6 times the red reading, so the panel matrix has no inverse and no mix can be
  // solved for.
  Measure(data).p_green->xyz = {60, 30, 0};
  EXPECT_THAT(CalibrationAlgorithm::CalculateMatrixMoveToTarget(data, kPanel).rgb_gain.values,
              ElementsAre(0, 0, 0));
}

TEST(MeasuredGamut, TakesTheLastFullPatchesRelativeToTheWhite) {
  // The later white replaces the first one, and its luminance of 100 divides every primary,
  // including the red and blue read before it: 41 / 100 = 0.41. Yellow and the half-driven green
  // are no full primaries, so green keeps its default value.
  const Gamut gamut = CalibrationAlgorithm::GetMeasuredGamut({{{{50, 50, 50}, {1, 1, 1}}},
                                                              {{{41, 21, 2}, {1, 0, 0}}},
                                                              {{{18, 7, 95}, {0, 0, 1}}},
                                                              {{{95, 100, 108}, {1, 1, 1}}},
                                                              {{{77, 93, 14}, {1, 1, 0}}},
                                                              {{{8, 15, 3}, {0, 0.5, 0}}}});
  EXPECT_EQ(gamut, Gamut(TL::XYZ(0.41, 0.21, 0.02), TL::XYZ(), TL::XYZ(0.18, 0.07, 0.95),
                         TL::XYZ(0.95, 1.0, 1.08), GammaValue()));
}

TEST(SoftwareRamp, MakesAPowerLawPanelShowTheTargetCurveAtEachChannelsGain) {
  const std::array exponents{2.0, 2.4, 1.0};
  const Matrix3x1<double> gains(0.81, 0.9, 1.0);
  const GammaDataStorage storage{PowerResponse(2.0), PowerResponse(2.4), PowerResponse(1.0)};
  // The stale 7.0 must be gone afterwards; each channel has to end with exactly 256 entries.
  VcgtData vcgt{{7.0}};
  SoftwareGammaTable table(vcgt);
  CalibrationAlgorithm::NormalizeRGBGain(table, gains, &storage,
                                         std::make_shared<ExponentialGamma>(GammaValue()));
  // Copied only after the call, because the table writes its drives into the vcgt object it was
  // built on.
  const std::array drives{vcgt.red, vcgt.green, vcgt.blue};
  for (int channel = 0; channel < 3; ++channel) {
    ASSERT_EQ(drives[channel].size(), 256U);
    for (int input = 0; input < 256; ++input) {
      const double drive = drives[channel][input];
      // The drive is put through the panel's own power law and must give the gain times the 2.2
      // target. For red at full input the light is 0.81, so the drive is about 0.9. The tolerance
      // covers interpolation between the 33 curve samples.
      ASSERT_NEAR(std::pow(drive, exponents[channel]),
                  gains[channel] * std::pow(input / 255.0, 2.2), 2e-4);
      // Ramp entries are cut off, not rounded, and full drive is 65280 instead of 65535.
      ASSERT_EQ(table.ramp[channel][input], std::trunc(drive * 65280));
    }
  }
  EXPECT_EQ(table.ramp[2].front(), 0);
  EXPECT_EQ(table.ramp[2].back(), 65280);
}

TEST(ResponseCurves, RunFromBlackToEachRampsTopWithBlueGivenBeforeGreen) {
  GammaDataStorage storage;
  // The order is red, blue, green, white. With a black of 1, red gives (3 - 1) / (21 - 1) = 0.1,
  // blue 3 / 10 = 0.3 and green 16 / 80 = 0.2, so swapped channels would show. A point at 0 is put
  // in front of each curve.
  ASSERT_TRUE(CalibrationAlgorithm::CalculatePostGamma(storage, 1.0, 3, Ramp(3, 21), Ramp(4, 11),
                                                       Ramp(17, 81), {}));
  EXPECT_EQ(storage.red_curve, (CurveTable{{0, 0.2, 1}, {0, 0.1, 1}}));
  EXPECT_THAT(storage.green_curve.y, ElementsAre(0, 0.2, 1));
  EXPECT_THAT(storage.blue_curve.y, ElementsAre(0, 0.3, 1));
  EXPECT_EQ(storage.white_curve, CurveTable());

  // Default records leave their curves alone: only white is computed, (41 - 1) / 100 = 0.4, and
  // red keeps its earlier values.
  ASSERT_TRUE(CalibrationAlgorithm::CalculatePostGamma(storage, 1.0, 3, {}, {}, {}, Ramp(41, 101)));
  EXPECT_THAT(storage.white_curve.y, ElementsAre(0, 0.4, 1));
  EXPECT_THAT(storage.red_curve.y, ElementsAre(0, 0.1, 1));
}

TEST(ResponseCurves, AreNotStoredWhenAnyRampIsUnusable) {
  GammaRampRecord cut = Ramp(3, 21);
  cut.points.pop_back();
  // The top equals black, lies below black or isn't a number, the middle point isn't a number, or
  // the ramp stops before level 255.
  for (const GammaRampRecord& bad :
       {Ramp(1, 1), Ramp(1, 0.5), Ramp(3, std::nan("")), Ramp(std::nan(""), 21), cut}) {
    // One bad ramp in any of the four places must block the whole call, even when red itself is
    // good.
    for (int place = 0; place < 4; ++place) {
      std::vector ramps(4, Ramp(3, 21));
      ramps[place] = bad;
      GammaDataStorage storage;
      EXPECT_FALSE(CalibrationAlgorithm::CalculatePostGamma(storage, 1.0, 3, ramps[0], ramps[1],
                                                            ramps[2], ramps[3]));
      EXPECT_EQ(storage.red_curve, CurveTable());
    }
  }
}

TEST(ResponseCurves, TakeAFurtherPointWhereverItFitsBetweenItsNeighbours) {
  // White at 101 and black at 1 cd/m²; the first level above black reads as black.
  const CurveTable measured{{0, 0.1, 0.5, 1}, {0, 0, 0.25, 1}};
  struct Case {
    double x, luminance;
    std::string cause;  // Empty when the point is taken.
  };
  // Luminance becomes y = (L - 1) / 100, and y must lie strictly between its neighbours: 51 gives
  // 0.5, which fits between 0.25 and 1, while 21 gives 0.2, which doesn't. At 0.05 the y of 0
  // fails against both neighbours and the one before is named. Past the end, at 1.5, there is only
  // a point before.
  for (const Case& point :
       {Case{0.75, 51, ""}, Case{0.2, 6, ""}, Case{0.5, 30, "x is measured already"},
        Case{0.05, 1, "y is not above the point before, x:0 y:0"},
        Case{0.75, 21, "y is not above the point before, x:0.5 y:0.25"},
        Case{0.25, 30, "y is not below the point after, x:0.5 y:0.25"},
        Case{1.5, 91, "y is not above the point before, x:1 y:1"}}) {
    SCOPED_TRACE(point.x);
    CurveTable curve = measured;
    CapturedLog log;
    CalibrationAlgorithm::InsertPostGamma({101, 1, &curve, point.x, point.luminance});
    const double y = (point.luminance - 1) / 100;
    if (point.cause.empty()) {
      EXPECT_THAT(log.Take(), ElementsAre());
      ASSERT_EQ(curve.x.size(), 5U);
      EXPECT_TRUE(IsStrictlyIncreasing(curve.x));
      // The point is looked up by x, so a y stored beside the wrong x is caught.
      const auto place = std::ranges::find(curve.x, point.x) - curve.x.begin();
      EXPECT_EQ(curve.y.at(place), y);
    } else {
      EXPECT_EQ(curve, measured);
      EXPECT_THAT(log.Take(),
                  ElementsAre(QString("measure point not correct x:%1 y:%2. new x:%1 new y:%2; %3")
                                  .arg(point.x)
                                  .arg(y)
                                  .arg(QString::fromStdString(point.cause))
                                  .toStdString()));
    }
  }

  CapturedLog log;
  CurveTable curve = measured;
  // White equal to black leaves a range of zero, and dividing by it gives infinity.
  CalibrationAlgorithm::InsertPostGamma({1, 1, &curve, 0.75, 51});
  CurveTable empty;
  CalibrationAlgorithm::InsertPostGamma({101, 1, &empty, 0.75, 51});
  EXPECT_EQ(curve, measured);
  EXPECT_EQ(empty, CurveTable());
  EXPECT_THAT(log.Take(),
              ElementsAre(EndsWith("the point is not finite"), EndsWith("the curve is empty")));
}

TEST(UniformityGains, RunRowByRowAndAreLoweredButNeverRaisedToTheTarget) {
  Matrix blocks(2, 2);
  blocks.rows = {{0.9, 1.0}, {0.5, 0.25}};
  std::vector<double> red{7.0};
  std::vector<double> green;
  std::vector<double> blue;
  // The gain is scaled by target over measured luminance, 0.9 · 80 / 100 = 0.72. A target of 120
  // would raise it to 1.08, so there the factor stops at 1 and 0.9 stays.
  SplitRGBVector(CalibrationAlgorithm::FromUniformityAluMatrixToVector(blocks, 100, 80), red, green,
                 blue);
  EXPECT_THAT(red, Pointwise(DoubleNear(1e-12), {0.72, 0.8, 0.4, 0.2}));
  EXPECT_EQ(CalibrationAlgorithm::FromUniformityAluMatrixToVector(blocks, 100, 120).at(0),
            (TL::RGB{0.9, 0.9, 0.9}));

  // The channels still hold four values each from the split above; they must be replaced, not
  // extended.
  SplitRGBVector({{0.1, 0.2, 0.3}}, red, green, blue);
  EXPECT_EQ((MatrixRows{red, green, blue}), (MatrixRows{{0.1}, {0.2}, {0.3}}));
}

}  // namespace
