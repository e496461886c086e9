/*
 * Covers the choices a calibration target keeps, namely its tone curve and patch set, and the
 * verdict on a monitor's model and firmware. Setting a code stores the code and, if it is known,
 * the object that belongs to it; the tests check both halves, since they can differ after an
 * unknown code. Copies of a target share one curve object, while CreateTargetGamma builds a
 * separate one.
 */
#include "Calibration/Setting/CalibrationTarget.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/CapturedLog.h"

namespace {

TEST(CalibrationTarget, BuildsTheCurveOfEachCode) {
  // The code, the exponent kept, and the light at half signal.
  for (const auto& [code, exponent, light] : {std::tuple(100, 1.0, 0.5),
                                              {160, 1.6, 0.329877},
                                              {180, 1.8, 0.287175},
                                              {200, 2.0, 0.25},
                                              {220, 2.2, 0.217638},
                                              {235, 2.35, 0.196146},
                                              {240, 2.4, 0.189465},
                                              {260, 2.6, 0.164938},
                                              {-1, 3.0, 0.125},
                                              {900, 0.0, 0.214041},
                                              {910, 0.0, 0.259589}}) {
    SCOPED_TRACE(code);
    CalibrationTarget target;
    // No row expects 1.5, so an exponent left over from before would be noticed.
    target.SetGammaValue(1.5);
    ASSERT_TRUE(target.SetTargetGamma(code, 3.0));
    EXPECT_EQ(target.GetGammaValue(), exponent);
    EXPECT_NEAR(target.GetGamma()->Decode(0.5, 0), light, 1e-6);
    EXPECT_NEAR(target.CreateTargetGamma()->Decode(0.5, 0), light, 1e-6);
  }
}

TEST(CalibrationTarget, KeepsItsCurveButStoresTheCodeThatItRefuses) {
  CalibrationTarget target;
  target.SetTargetGamma(220, 0.0);
  const std::shared_ptr<Gamma> p_before = target.GetGamma();
  CapturedLog log;
  // Neither the curve nor the exponent 2.2 changes, and 2.5 is dropped; only the type now reads
  // 912. The return value tells a caller that the two no longer belong together.
  EXPECT_FALSE(target.SetTargetGamma(912, 2.5));
  EXPECT_THAT(log.Take(), testing::ElementsAre("Unsupported gamma: 912"));
  EXPECT_EQ(target.GetGamma(), p_before);
  EXPECT_EQ(target.GetGammaValue(), 2.2);
  EXPECT_EQ(target.GetGammaType(), 912);
}

TEST(CalibrationTarget, GivesACopyAFreshCurveWithoutTouchingTheSources) {
  CalibrationTarget source;
  source.SetTargetGamma(ColorSupport::kGammaDicom, 0.0);
  // The range is set on the curve object itself. The cast to a reference throws if the curve is of
  // another class.
  dynamic_cast<DICOMGamma&>(*source.GetGamma()).SetLuminanceRange(100, 0.5);
  CalibrationTarget copy = source;
  EXPECT_EQ(copy.GetGamma(), source.GetGamma());
  // The new curve has the default DICOM values, not the range of 100 to 0.5 that was set on the
  // shared one.
  EXPECT_EQ(copy.CreateTargetGamma()->GetGammaValue(), GammaValue(GammaValue::kDicom, 2.2, 0, 8));
  EXPECT_NEAR(source.GetGamma()->Decode(0.5, 0), 0.1610807, 1e-7);
}

TEST(CalibrationTarget, HasAPatchSetOnlyForAKnownCode) {
  CalibrationTarget target;
  EXPECT_FALSE(target.p_verification_pattern_);
  target.SetVerificationPattern(1);
  EXPECT_EQ(target.p_verification_pattern_->patterns.size(), 134U);
  // An unknown code clears the earlier set but is still stored as the type.
  target.SetVerificationPattern(5);
  EXPECT_FALSE(target.p_verification_pattern_);
  EXPECT_EQ(target.GetVerificationPatternType(), 5);
}

TEST(MonitorCalibrationInfo, JudgesWholeModelNamesOfAnyCaseAndTheirFirmware) {
  // Answer 1 is a known model with sufficient firmware, 4 a known model whose firmware is too old
  // or not a number, and 2 an unknown model. QX5102 needs 2.0, so 1.9 gives 4. Plain QX5106 is
  // only the start of known names and does not match.
  for (const auto& [model, firmware, answer] : {std::tuple("qx5102", 2.0, 1),
                                                {"QX5102", 1.9, 4},
                                                {"QX5102", std::nan(""), 4},
                                                {"qx5106 series", 6.1, 1},
                                                {"QX5106A-4K", 0.0, 1},
                                                {"QX5108", 254.9, 4},
                                                {"QX5101", 9.0, 2},
                                                {"QX5112-4K", 9.0, 2},
                                                {"QX5106", 300.0, 2},
                                                {"", 300.0, 2}}) {
    SCOPED_TRACE(model);
    MonitorCalibrationInfo info;
    info.model_name = model;
    info.firmware_version = firmware;
    // Until is_series is set the answer is 3, whatever the model and firmware.
    EXPECT_EQ(info.CheckFirmwareSupport(), 3);
    info.is_series = true;
    EXPECT_EQ(info.CheckFirmwareSupport(), answer);
    // Stays true for firmware that is too old, as it speaks of the model alone.
    EXPECT_EQ(info.supported, answer != 2);
  }
}

TEST(MonitorCalibrationInfo, FindsAModelsRow) {
  const MonitorCalibrationInfo info;
  EXPECT_EQ(info.model_names.size(), 26U);
  EXPECT_THAT(info.FindSupportedModel("qx5109"), testing::FieldsAre("QX5109", 0.0, 1, true));
  EXPECT_THAT(info.FindSupportedModel("QX5110-2k"), testing::FieldsAre("QX5110-2K", 1.0, 2, true));
  // An unknown name gives a row with an empty name and the firmware 256.0. The 300.0 in the test
  // above exceeds even that, and the model still counts as unknown.
  EXPECT_THAT(info.FindSupportedModel("QX51"), testing::FieldsAre("", 256.0, 0, false));
}

}  // namespace
