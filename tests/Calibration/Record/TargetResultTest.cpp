/*
 * Checks how a colour reading is turned into errors against its target, and how a list of readings
 * becomes a tone curve. CalculateTargetResultData gets the target, one reading with its patch, and
 * the white and black luminance, and works relative to white. MakeMeasuredToneCurve picks readings
 * by channel number and divides them by the one at full drive.
 */
#include "Calibration/Record/TargetResult.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/Record/SampleRecord.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(TargetResult, ComparesAReadingWithTheTargetsColourAtTheWhiteLuminance) {
  CalibrationTarget target = SampleTarget();
  target.SetTargetGamma(ColorSupport::kGamma200, 0.0);
  // A quarter of white is asked for; the reading is 27 % of it.
  const MeasureContext grey{{0.9505 * 54, 54, 1.089 * 54}, {0.5, 0.5, 0.5}};
  const ResultData result = CalculateTargetResultData(true, target, grey, 200.0, 0.2);
  EXPECT_NEAR(result.target_xyz.Y, 0.25, 1e-9);
  EXPECT_NEAR(result.target_lab.L, 57.0754, 1e-4);
  EXPECT_NEAR(result.measure_lab.L, 58.9743, 1e-4);
  EXPECT_NEAR(result.delta_e_1976, 1.8989, 1e-4);
  EXPECT_NEAR(result.delta_e_2000, 1.7184, 1e-3);
  EXPECT_NEAR(result.delta_lv, 4.0, 1e-9);
  EXPECT_NEAR(result.delta_lv_ratio, 0.08, 1e-9);

  const ResultData red = CalculateTargetResultData(true, target, {{}, {1, 0, 0}}, 200.0, 0.2);
  EXPECT_NEAR(red.target_xyz.X, 0.4124, 1e-9);
  EXPECT_NEAR(red.target_xyz.Z, 0.0193, 1e-9);
  // A black patch has a target of zero, for which the ratio is 0 and not a division by zero.
  EXPECT_EQ(CalculateTargetResultData(true, target, {{0.2, 0.2, 0.2}, {}}, 200, 0.2).delta_lv_ratio,
            0.0);
}

TEST(TargetResult, GivesADicomCurveItsRangeWhateverTheColourSpacesOwnCurve) {
  CalibrationTarget target = SampleTarget();
  target.SetTargetGamma(ColorSupport::kGammaDicom, 0.0);
  const MeasureContext grey{{}, {0.5, 0.5, 0.5}};
  EXPECT_NEAR(CalculateTargetResultData(true, target, grey, 100.0, 0.5).target_xyz.Y, 0.16108,
              1e-5);
}

TEST(TargetResult, InterpolatesEachChannelsOwnTableInAVerification) {
  CalibrationTarget target = SampleTarget();
  // Each channel has its own signals, then its own light values. At 0.5 red gives 0.5 and green
  // 0.2; blue lies a third of the way from 0.25 to 1, so 0.1 + 0.9 / 3 = 0.4.
  target.user_target_color_space_.gamma = {GammaValue::kUserCurve,
                                           {{0, 1}, {0, 0.5, 1}, {0, 0.25, 1}},
                                           {{0, 1}, {0, 0.2, 1}, {0, 0.1, 1}}};
  const MeasureContext grey{{}, {0.5, 0.5, 0.5}};
  EXPECT_NEAR(CalculateTargetResultData(true, target, grey, 100.0, 0.1).target_xyz.Y,
              0.2126 * 0.5 + 0.7152 * 0.2 + 0.0722 * 0.4, 1e-9);
  // With false the tables are ignored and the target's own gamma counts: 0.5 to the power 2.2.
  EXPECT_NEAR(CalculateTargetResultData(false, target, grey, 100.0, 0.1).target_xyz.Y, 0.21764,
              1e-5);
}

TEST(MeasuredToneCurve, TakesAChannelsOwnPatchesAndBlackRelativeToFullDrive) {
  const auto reading = [](RGBPattern patch, double luminance) {
    return ResultData{.measure_context = {{0, luminance, 0}, patch}};
  };
  const std::vector results{reading({1, 1, 1}, 100),      reading({0.5, 0.5, 0.5}, 25),
                            reading({0, 0, 0}, 1),        reading({0, 1, 0}, 50),
                            reading({0, 0.25, 0}, 5),     reading({0.5, 0, 0}, 4),
                            reading({0.25, 0.75, 0}, 33), reading({0, 0, 1}, 8)};
  // Grey divides by 100, green by 50 and blue by 8, so the one black reading of 1 becomes 0.01,
  // 0.02 and 0.125.
  EXPECT_THAT(MakeMeasuredToneCurve(results, 0),
              ElementsAre(Pair(0, 0.01), Pair(0.5, 0.25), Pair(1, 1)));
  // Red has a half patch but none at full drive, so there is nothing to divide by. The mixed patch
  // belongs to no channel.
  EXPECT_THAT(MakeMeasuredToneCurve(results, 1), IsEmpty());
  EXPECT_THAT(MakeMeasuredToneCurve(results, 2),
              ElementsAre(Pair(0, 0.02), Pair(0.25, 0.1), Pair(1, 1)));
  EXPECT_THAT(MakeMeasuredToneCurve(results, 3), ElementsAre(Pair(0, 0.125), Pair(1, 1)));
  EXPECT_THAT(MakeMeasuredToneCurve(results, 4), IsEmpty());
}

}  // namespace
