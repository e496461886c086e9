/*
 * Runs a verification against a scripted sensor and checks the results, the retries, the progress
 * and the report. The fixture inherits the script: a test replaces the light function to decide
 * what each patch returns, then reads the list of patches shown. Verification gets pointers to the
 * control, callback, target and data of the fixture, so its outcome is read from those objects.
 * The last test skips the measuring and formats results made by hand.
 */
#include "Calibration/Verification/Verification.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "Calibration/Color/GamutTable.h"
#include "Calibration/Tool/EventLog.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Engine/ScriptedSensor.h"

namespace {

using testing::HasSubstr;

const RGBPattern kDarkRed(128, 0, 0, 255);

struct VerificationTest : testing::Test, ScriptedSensor {
  VerificationTest() {
    target.SetUserTargetColorSpace(GamutTable::Instance().At(GamutTable::kSrgb));
    target.SetTargetGamma(ColorSupport::kGamma220, 0);
    target.SetVerificationPattern(PatternSet::kIec61966);
  }

  CapturedLog log;
  CalibrationTarget target;
  RecordMeasurementData data;
  MeasureContext white;
  // Declared last because it takes the addresses of members above it, which must outlive it.
  Verification verification{nullptr, &control, &callback, &target, &data};
};

TEST_F(VerificationTest, FindsNoErrorOnAnIdealMonitorAndReadsBlackOnlyBeforeAndAfter) {
  target.SetVerificationPattern(PatternSet::kIso12646);
  ASSERT_TRUE(verification.PureVerification(white));
  ASSERT_EQ(data.result.size(), 134U);
  for (const ResultData& result : data.result) EXPECT_LT(result.delta_e_2000, 0.02);
  // Black is read once at each end, and the black patch in the set causes no further reading.
  EXPECT_EQ(std::ranges::count(shown, RGBPattern(0, 0, 0)), 2);
  EXPECT_NEAR(target.GetMeasuredWhiteLuminance(), 100, 1e-3);
  EXPECT_NEAR(TL::xyz(target.GetActualTargetColorSpace().red).x, 0.64, 1e-4);
  EXPECT_EQ(progress.front(), 6);
  EXPECT_EQ(progress.back(), 100);
  EXPECT_THAT(log.Take(), testing::Not(testing::Contains(HasSubstr("nan"))));
}

TEST_F(VerificationTest, ReadsABadPatchTwentyTimesMoreAndThenLetsItStand) {
  light = [](const RGBPattern& patch) {
    // Dark red is answered with green light, an error that no retry can cure.
    return IdealLight(patch == kDarkRed ? RGBPattern(0, 0.5, 0) : patch);
  };
  ASSERT_TRUE(verification.SWCalibrationVerification(white));
  // One first reading and twenty retries. The clock shows 20 seconds, which is one second per
  // retry.
  EXPECT_EQ(std::ranges::count(shown, kDarkRed), 21);
  EXPECT_EQ(Platform::GetClock()->Now(), std::chrono::seconds(20));
  // The bad result is kept and the verification still succeeds. Index 8 is the place of dark red
  // in this patch set.
  EXPECT_GT(data.result.at(8).delta_e_2000, 5);
  EXPECT_EQ(progress.front(), 71);
  EXPECT_THAT(log.Take(), testing::Contains(HasSubstr("total retry times:20 elapsed:")));
}

TEST_F(VerificationTest, MakesNoRetryAfterACancelAndDropsThatPatch) {
  light = [this](const RGBPattern& patch) {
    if (patch != kDarkRed) return IdealLight(patch);
    // The cancel arrives in the middle of a reading. The eight patches before it keep their
    // results, the interrupted one gets none.
    control.SetCancel(true);
    return TL::XYZ();
  };
  EXPECT_FALSE(verification.Verify(white));
  EXPECT_EQ(shown.back(), kDarkRed);
  EXPECT_EQ(std::ranges::count(shown, kDarkRed), 1);
  EXPECT_EQ(data.result.size(), 8U);
}

TEST_F(VerificationTest, FailsWhereNoDifferenceCanBeComputed) {
  // Not a number can come from white, from black or from a patch in the set, and each case must
  // end the run.
  for (const RGBPattern& unreadable : {RGBPattern(1, 1, 1), RGBPattern(0, 0, 0), kDarkRed}) {
    // Starts from another status, so that the expected one must have been set by this run.
    control.calibration_status_ = CalibrationStatus::kCancelled;
    light = [&](const RGBPattern& patch) {
      return patch == unreadable ? TL::XYZ(NAN, 1, 1) : IdealLight(patch);
    };
    EXPECT_FALSE(verification.Verify(white));
    EXPECT_EQ(control.calibration_status_, CalibrationStatus::kNoUsableLight);
  }
}

TEST_F(VerificationTest, ReportsEachPatchAndTheLastOfTheWorst) {
  const ResultData first{
      .measure_context = {{1, 2, 3}, {0, 0, 1}}, .delta_e_2000 = 3, .delta_lv = 1};
  const ResultData second{.measure_context = {{4, 5, 6}, {1, 0.5, 0}},
                          .target_xyz = {0.1, 0.2, 0.3},
                          .delta_e_2000 = 3,
                          .delta_lv = 2,
                          .delta_lv_ratio = 0.0123};
  // The second argument scales the relative targets: 0.1 × 200 is printed as 20. Patch values are
  // multiplied by 255, so 0.5 becomes 127.5.
  clsEventLog::WriteLog("text\n", 200, {first, second, ResultData{}});
  const std::string report = log.Take().at(0);
  EXPECT_THAT(report, testing::StartsWith("[Write log]\nPattern R: 0 "));
  EXPECT_THAT(report, HasSubstr("Pattern R: 255          G: 127.5        B: 0           \n"
                                "measure X: 4            Y: 5            Z: 6           \n"
                                " target X: 20           Y: 40           Z: 60          \n"));
  EXPECT_THAT(report, HasSubstr("Delta Lv: 2. Delta Lv percentage: 1.23%\ndeltaE00: 3\n\n"));
  EXPECT_THAT(report,
              HasSubstr("text\nPattern count: 3 average deltaE00= 2\nmax= 3( 1, 0.5, 0) min= 0\n"
                        "Total Delta Lv : 3 Average Delta Lv Percentage : 0.41 %\n"));
}

}  // namespace
