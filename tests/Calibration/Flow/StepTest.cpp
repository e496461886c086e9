// Single steps of a calibration, against arithmetic done by hand.
#include <gmock/gmock.h>

#include "Calibration/Flow/RGBGammaMeasurement.h"
#include "Calibration/Flow/RGBWKMeasurement.h"
#include "Calibration/Flow/RefinePostGamma.h"
#include "tests/Calibration/Flow/ObservedRun.h"
#include "tests/support/Engine/ScriptedSensor.h"

namespace {

using namespace testing;

struct StepTest : Test, ScriptedSensor {
  StepTest() {
    patterns.FillRGBWKPatterns();
    patterns.FillGammaPatterns();
  }

  CalibrationPatternData patterns;
  // A step can write its findings into this object, as the overlap test shows, so a test sets the
  // target up before it builds the step.
  CalibrationTarget target = kHardwareRun.ToTarget();
};

// A real monitor control, under a sensor that sees any function of the brightness.
struct BrightnessSearch : StepTest {
  // Each reading notes the brightness that the monitor has at that moment and answers with the
  // luminance for it, whatever the patch. So the list holds brightnesses that were measured; one
  // that was only written leaves no trace in it.
  void See(const std::function<double(int)>& luminance) {
    light = [this, luminance](const RGBPattern&) {
      seen.push_back(run.Monitor().State().brightness);
      return TL::XYZ(0, luminance(seen.back()), 0);
    };
  }

  ObservedRun run{ShippedBench("office.ini")};
  std::vector<int> seen;
  // Declared after run, because members are initialised in this order and the initialiser needs
  // run.p_monitors.
  RGBWKMeasurement panel{nullptr, &control, &callback, target, &patterns, false, run.p_monitors};
};

TEST_F(BrightnessSearch, TakesFullStepsAndThenHalfStepsOnABentControl) {
  // Gradient 2 predicts 50; the errors there and after are −20, +12 and +2.
  See([](int b) {
    // The ends give (220 − 20) / 100 = 2 cd/m² per step, so 120 is expected at (120 − 20) / 2 =
    // 50. The −20 there is met with a full step of 10, to 60, and the +12 with half of 6, to 57,
    // where the search ends. A brightness that is not in the map would read 0.
    return std::map<int, double>{{0, 20}, {100, 220}, {50, 100}, {60, 132}, {57, 122}}[b];
  });
  ASSERT_TRUE(panel.EstimateTargetBrightness({1, 1, 1}));
  EXPECT_THAT(seen, ElementsAre(0, 100, 50, 60, 57));
  EXPECT_EQ(panel.last_found_brightness_, 57);
}

TEST_F(BrightnessSearch, WritesItsPredictionWhenTheLastSearchLeftNoError) {
  See([](int b) { return 0.5 + 2.5 * b; });
  ASSERT_TRUE(panel.EstimateTargetBrightness({1, 1, 1}));
  ASSERT_TRUE(panel.EstimateTargetBrightness({0.9, 1.25, 1}));
  // First (120 − 0.5) / 2.5 = 47.8 becomes 48, which is measured. The largest gain then raises the
  // wanted luminance to 120 × 1.25 = 150, and (150 − 0.5) / 2.5 = 59.8 becomes 60. That 60 is
  // absent here because it is written without a reading.
  EXPECT_THAT(seen, ElementsAre(0, 100, 48, 0, 100));
  EXPECT_EQ(run.Monitor().State().brightness, 60);
}

TEST_F(BrightnessSearch, EndsItsFineTuningBetweenTwoValuesOrAfterThirtyPasses) {
  // No whole value gives 120: 57 falls 3 short and 58 is 4 over, so the search must settle on the
  // nearer 57 and not swing between the two.
  See([](int b) { return b <= 57 ? 117.0 : 124.0; });
  panel.SetMonitorBrightness(57);
  ASSERT_TRUE(panel.FineTuneLastBrightness(57));
  EXPECT_THAT(seen, ElementsAre(57, 57, 58, 57));

  seen.clear();
  // A light that ignores the brightness can never satisfy the search, so only the limit ends it,
  // after one reading more than the thirty passes. The remembered brightness must still be the one
  // in the monitor.
  See([](int) { return 300.0; });
  ASSERT_TRUE(panel.FineTuneLastBrightness(57));
  EXPECT_EQ(seen.size(), 31U);
  EXPECT_EQ(panel.last_found_brightness_, run.Monitor().State().brightness);
}

TEST_F(StepTest, LimitsATargetThatIsWiderThanThePanelToWhatBothShare) {
  target = RunSettings{.gamut = GamutTable::kAdobeRgb}.ToTarget();
  const Gamut wanted = target.GetUserTargetColorSpace();
  RGBWKMeasurement panel(nullptr, &control, &callback, target, &patterns, true, nullptr);
  ASSERT_TRUE(panel.Measure());
  ASSERT_TRUE(panel.ComputeActualTarget());
  EXPECT_TRUE(target.is_overlap_);
  EXPECT_EQ(target.GetUserTargetColorSpace(), wanted);
  // Adobe RGB shares red and blue with sRGB and differs in green, with x 0.21 against 0.30. The
  // ideal panel has the sRGB primaries, so the actual target falls back to that green while the
  // user's target stays as requested.
  EXPECT_NEAR(TL::xyz(target.GetActualTargetColorSpace().green).x, 0.30, 1e-3);
  EXPECT_NEAR(panel.target_gamut_matrix_(1, 1), 0.7152, 1e-3);
}

TEST_F(StepTest, TopsOfTheRampsReplaceThePanelsReadingsOnlyWithATargetLuminance) {
  for (const double luminance : {0.0, 120.0}) {
    RGBWKMeasureData panel;
    for (MeasureContext* p_slot : {panel.p_red, panel.p_green, panel.p_blue}) p_slot->xyz.Y = 50;
    RGBGammaMeasurement ramps(nullptr, &control, &callback, &patterns, luminance, &panel);
    ASSERT_TRUE(ramps.Measure());
    const auto& points = ramps.Ramp(PatternColorType::Green).points;
    EXPECT_EQ(points.at(0).level, 1);
    // Without a target luminance the ramp's top takes over the panel's 50; with one, the ramp's
    // own reading stands and is written back to the panel. Either way the two agree afterwards.
    EXPECT_NEAR(points.at(18).luminance, luminance == 0 ? 50 : 71.515, 1e-3);
    EXPECT_EQ(panel.p_green->xyz.Y, points.at(18).luminance);
  }
}

TEST_F(StepTest, RefinementFilesEachReadingUnderTheLevelThatWasShown) {
  CurveTable curve;
  for (const int level : {0, 43, 95, 147, 195, 255}) {
    curve.x.push_back(level / 255.0);
    curve.y.push_back(std::pow(level / 255.0, 2.2));
  }
  RefinePostGamma refinement(nullptr, &callback, target, nullptr, {21.26729, 0, 0}, 0);
  const int position = refinement.FindGainPosition(PatternColorType::Red, curve, 0.8);
  EXPECT_NEAR(position, std::pow(0.8, 1 / 2.2) * 16368, 3);
  ASSERT_GT(curve.x.size(), 6U);
  // The search has added its readings to the curve, and each must lie on the panel's power of 2.2.
  // The light of level 230 filed under 231 would miss it by about 0.008.
  for (std::size_t i = 0; i < curve.x.size(); ++i) {
    EXPECT_NEAR(curve.y[i], std::pow(curve.x[i], 2.2), 1e-9);
  }
}

TEST_F(StepTest, RefinementTakesItsPointsWhenTheFirstLevelOfTheRampReadsAsBlack) {
  // Whole counts of 0.01 cd/m²: level 1 of 255 gives 0.0001 cd/m² of red and reads as black.
  light = [](const RGBPattern& patch) {
    return TL::XYZ(0, std::round(IdealLight(patch).Y * 100) / 100, 0);
  };
  const double top = light({1, 0, 0}).Y;
  CurveTable curve;
  for (const int level : {0, 1, 43, 95, 147, 195, 255}) {
    curve.x.push_back(level / 255.0);
    curve.y.push_back(light({level / 255.0, 0, 0}).Y / top);
  }
  ASSERT_EQ(curve.y[1], 0.0);
  const double unrefined = SolveCurveInverse(curve, 0.8, kSplineInterpolation) * 16368;
  const double truth = std::pow(0.8, 1 / 2.2) * 16368;
  // Makes sure that the case is hard enough: without refinement the position is off by more than
  // 50, so the tolerance of 3 below cannot be met by the unrefined curve.
  ASSERT_GT(std::abs(unrefined - truth), 50);

  CapturedLog log;
  RefinePostGamma refinement(nullptr, &callback, target, nullptr, {top, 0, 0}, 0);
  EXPECT_NEAR(refinement.FindGainPosition(PatternColorType::Red, curve, 0.8), truth, 3);
  ASSERT_EQ(shown.size(), 2U);
  EXPECT_EQ(curve.x.size(), 9U);
  for (const RGBPattern& patch : shown) {
    const auto place = std::ranges::find(curve.x, std::trunc(patch.r * 255) / 255);
    ASSERT_NE(place, curve.x.end());
    EXPECT_EQ(curve.y[place - curve.x.begin()], light(patch).Y / top);
  }
  EXPECT_THAT(log.Take(), Not(Contains(StartsWith("measure point not correct"))));
}

TEST_F(StepTest, RefinementJudgesTheWhiteAtTheDrivesOfTheScalerAndNotAtTheLevelsShown) {
  // The ideal panel's green and blue reach these gains halfway between two 8-bit levels, which
  // the window cannot show.
  const Matrix3x1<double> gains(1, std::pow(200.5 / 255, 2.2), std::pow(150.5 / 255, 2.2));
  const Matrix3x3<double> srgb(0.4124564, 0.3575761, 0.1804375, 0.2126729, 0.7151522, 0.072175,
                               0.0193339, 0.119192, 0.9503041);
  GammaDataStorage measured_curves;
  for (CurveTable* p_curve :
       {&measured_curves.red_curve, &measured_curves.green_curve, &measured_curves.blue_curve}) {
    for (const int level : {0, 1, 5, 11, 23, 43, 67, 95, 123, 147, 171, 195, 215, 231, 243, 255}) {
      p_curve->x.push_back(level / 255.0);
      p_curve->y.push_back(std::pow(level / 255.0, 2.2));
    }
  }
  // A contrast of 20 to 1: the light that the window adds in the scaler's place lies above the
  // black, which every reading holds as well, so the black must change nothing.
  std::vector<std::array<double, 3>> corrections;
  for (const double black : {0.0, 5.0}) {
    const TL::XYZ black_light(0.95047 * black, black, 1.08883 * black);
    light = [&](const RGBPattern& patch) {
      const TL::XYZ ideal = IdealLight(patch);
      return TL::XYZ(ideal.X + black_light.X, ideal.Y + black_light.Y, ideal.Z + black_light.Z);
    };
    // The gains give the target white exactly, so the matrix needs no correction.
    const Matrix3x1<double> white = MultiplyMatrix3x3Vector(srgb, gains);
    // Black is added to the target white and, below, to the tops of the ramps, just as the
    // readings contain it: with a black of 5, red's top is 26.26729.
    target.user_target_color_space_.white = {100 * white[0] + black_light.X,
                                             100 * white[1] + black_light.Y,
                                             100 * white[2] + black_light.Z};
    // A fresh copy for each black, since the refinement gets the curves by pointer and can add
    // points to them.
    GammaDataStorage curves = measured_curves;
    RefinePostGamma refinement(nullptr, &callback, target, &curves,
                               {21.26729 + black, 71.51522 + black, 7.2175 + black}, black);
    ASSERT_TRUE(refinement.CalculateRefineMatrix(
        Matrix3x3<double>::Diagonal(gains[0], gains[1], gains[2]), gains, srgb));
    corrections.push_back(MultiplyMatrix3x3Vector(refinement.refine_matrix_, {1, 1, 1}).values);
    // Green's gain is (200.5 / 255)^2.2, about 0.5892, while level 200 gives 0.5860. Judging the
    // white by the level shown would bring in an error of about 0.003, some thirty times this
    // tolerance.
    EXPECT_THAT(corrections.back(), Pointwise(DoubleNear(1e-4), gains.values)) << black;
  }
  EXPECT_THAT(corrections[1], Pointwise(DoubleNear(1e-5), corrections[0]));
}

}  // namespace
