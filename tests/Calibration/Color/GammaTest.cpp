// The tone-curve objects and the evaluation of stored curves.
#include "Calibration/Color/Gamma.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>

#include "Calibration/Color/ToneCurve.h"

namespace {

// Channel 0 bends at 0.5, channel 1 is a straight line up to 0.5 and there is no channel 2, so a
// mixed-up or missing channel shows in the results.
const GammaValue kSampled(GammaValue::kUserCurve, {{0, 0.5, 1}, {0, 1}}, {{0, 0.25, 1}, {0, 0.5}});
const ExponentialGamma kPower{GammaValue()};
const Rec709Gamma kRec709(GammaValue::Formula(GammaValue::kRec709));
const sRGBGamma kSrgb(GammaValue::Formula(GammaValue::kSrgb));
const UserDefineCurveGamma kUser(kSampled);

DICOMGamma Dicom(double maximum, double minimum) {
  DICOMGamma curve(GammaValue::Formula(GammaValue::kDicom));
  curve.SetLuminanceRange(maximum, minimum);
  return curve;
}

TEST(Gamma, DecodesSrgbAsTheProfileOfLittleCms) {
  cmsHPROFILE profile = cmsCreate_sRGBProfile();
  // The curve belongs to the profile, so the profile may be closed only after the last evaluation.
  // The library evaluates in float, which the tolerance of 1e-6 allows for.
  const auto* p_curve = static_cast<cmsToneCurve*>(cmsReadTag(profile, cmsSigRedTRCTag));
  for (int code = 0; code <= 255; ++code) {
    const double level = code / 255.0;
    const double expected = cmsEvalToneCurveFloat(p_curve, static_cast<float>(level));
    EXPECT_NEAR(kSrgb.Decode(level, 0), expected, 1e-6);
    EXPECT_NEAR(EvaluateToneCurve(level, kSrgb.GetGammaValue(), 0), expected, 1e-6);
  }
  cmsCloseProfile(profile);
}

TEST(Gamma, EncodesWhatItDecodesAndIsUndefinedOutsideTheUnitRange) {
  const DICOMGamma dicom = Dicom(100, 0.5);
  // The two published DICOM fits are not exact inverses.
  const std::vector<std::pair<const Gamma*, double>> curves{
      {&kPower, 1e-12}, {&kRec709, 1e-12}, {&kSrgb, 1e-12}, {&kUser, 1e-7}, {&dicom, 3e-4}};
  for (const auto& [p_curve, tolerance] : curves) {
    SCOPED_TRACE(p_curve->GetGammaValue().GetType());
    // Level 0.02 lies on the linear part of both kRec709 and kSrgb. Level 0.06 is still below the
    // knee of kRec709 at 0.081 but already above that of kSrgb at 0.04045.
    for (const double level : {0.0, 0.02, 0.06, 0.3, 0.77, 0.999}) {
      EXPECT_NEAR(p_curve->Encode(p_curve->Decode(level, 0), 0), level, tolerance);
    }
    // NaN must be refused like the other two, although it compares neither as below 0 nor as above
    // 1.
    for (const double outside : {-0.0001, 1.0001, std::nan("")}) {
      EXPECT_EQ(p_curve->Encode(outside, 0), -1.0);
      EXPECT_EQ(p_curve->Decode(outside, 0), -1.0);
    }
  }
}

TEST(Gamma, GivesTheStandardsValuesAndTakesItsOwnSideAtEachKnee) {
  EXPECT_NEAR(kPower.Decode(0.5, 0), 0.217638, 1e-6);
  EXPECT_NEAR(EvaluateToneCurve(0.5, GammaValue(), 0), 0.217638, 1e-6);
  EXPECT_NEAR(kRec709.Decode(0.5, 0), 0.259589, 1e-6);
  // At its knee Encode takes the power side, 1.099 · 0.018^0.45 − 0.099 = 0.081248, where the
  // linear side would give 4.5 · 0.018 = 0.081. At 0.081 Decode takes the linear side but
  // EvaluateToneCurve the power side, so the two differ there by about 0.00006.
  EXPECT_NEAR(kRec709.Encode(0.018, 0), 0.081248, 1e-6);
  EXPECT_DOUBLE_EQ(kRec709.Decode(0.081, 0), 0.018);
  EXPECT_NEAR(EvaluateToneCurve(0.081, kRec709.GetGammaValue(), 0), 0.017945, 1e-6);
  // The sRGB curve takes the linear side at both knees, and the exact comparison would show a
  // change of side.
  EXPECT_EQ(kSrgb.Encode(0.0031308, 0), 12.92 * 0.0031308);
  EXPECT_EQ(kSrgb.Decode(0.04045, 0), 0.04045 / 12.92);
}

TEST(Gamma, FollowsTheDicomDisplayFunctionOverItsRange) {
  const DICOMGamma curve = Dicom(100, 0.5);
  EXPECT_EQ(curve.GetGammaValue(), GammaValue(GammaValue::kDicom, 100, 0.5, 8));
  EXPECT_NEAR(curve.LuminanceToJnd(0), 46.557826, 1e-6);
  EXPECT_NEAR(curve.LuminanceToJnd(1), 476.363773, 1e-6);
  // A level of 0.004 means 0.4 of the maximum of 100, which is below the minimum of 0.5, so it is
  // held at 0.
  EXPECT_EQ(curve.Encode(0.004, 0), 0.0);
  EXPECT_NEAR(curve.Decode(0, 0), 0.0050048, 1e-7);
  // Level 0.5 is half way in JND indices, at about 261.46, and not in luminance: the result stands
  // for about 16.1, where half the luminance range would be 50.25.
  EXPECT_NEAR(curve.Decode(0.5, 0), 0.1610807, 1e-7);
  EXPECT_NEAR(curve.Decode(1, 0), 0.9999479, 1e-7);
}

TEST(Gamma, RaisesADeepDicomBlackToTheStandardsLowestLuminance) {
  for (const double black : {0.04, 0.0, -0.01}) {
    for (const double level : {0.0, 0.01, 0.5}) {
      EXPECT_EQ(Dicom(100, black).Decode(level, 0), Dicom(100, 0.05).Decode(level, 0));
      // EvaluateDicomGsdf takes the minimum before the maximum, the reverse of Dicom above.
      EXPECT_EQ(EvaluateDicomGsdf(level, black, 100), EvaluateDicomGsdf(level, 0.05, 100));
    }
    EXPECT_NEAR(Dicom(100, black).Decode(0, 0), 0.0005, 1e-5);
  }
}

TEST(ToneCurve, EvaluatesDicomAtEightBitCodesFromTheMinimumUpToTheMaximum) {
  const GammaValue curve(GammaValue::kDicom, 100, 0.5, 8);
  EXPECT_NEAR(EvaluateToneCurve(0, curve, 0), 0.005, 1e-5);
  EXPECT_EQ(EvaluateToneCurve(1, curve, 0), 1.0);
  // The level is cut down to a whole code: 0.5 · 255 = 127.5 and 0.501 · 255 = 127.755 both become
  // 127, the code that the next line decodes.
  EXPECT_EQ(EvaluateToneCurve(0.5, curve, 0), EvaluateToneCurve(0.501, curve, 0));
  EXPECT_NEAR(EvaluateToneCurve(0.5, curve, 0), Dicom(100, 0.5).Decode(127 / 255.0, 0), 2e-5);
  EXPECT_EQ(EvaluateToneCurve(-0.0001, curve, 0), -1.0);
}

TEST(ToneCurve, InterpolatesEachChannelsSamplesLinearly) {
  for (const auto& [channel, expected] : {std::pair(0, 0.125), {1, 0.125}, {2, -1.0}}) {
    EXPECT_EQ(kUser.Decode(0.25, channel), expected);
    EXPECT_EQ(EvaluateToneCurve(0.25, kSampled, channel), expected);
  }
  // At 0.25 both channels give 0.125, so only this level tells them apart: channel 0 would give
  // 0.625.
  EXPECT_EQ(kUser.Decode(0.75, 1), 0.375);
  // Levels outside the samples take the end values, and NaN takes the last one.
  EXPECT_THAT(InterpolateSamples({0, 0.5, 1}, {0.125, 0.25, 1}, {-0.1, 0.75, 1.5, std::nan("")}),
              testing::ElementsAre(0.125, 0.625, 1, 1));
  // The repeated level 0.5 makes the whole table invalid, even for 0.9, whose own segment would
  // give 3.8.
  EXPECT_EQ(InterpolateToneCurveTable(0.9, {0, 0.5, 0.5, 1}, {1, 2, 3, 4}), 0.0);
}

TEST(ToneCurve, IsUndefinedForMissingSamplesAndThrowsForMissingParameters) {
  using Rows = GammaValue::Rows;
  // The rows in turn have levels without values, one empty channel, and two levels for a single
  // value.
  for (const auto& [levels, values] :
       {std::pair(Rows{{2.2, 0, 8}}, Rows{}), {Rows(1), Rows(1)}, {Rows{{0, 1}}, Rows{{0.5}}}}) {
    const GammaValue value(GammaValue::kUserCurve, levels, values);
    EXPECT_EQ(UserDefineCurveGamma(value).Decode(0.5, 0), -1.0);
    EXPECT_EQ(UserDefineCurveGamma(value).Encode(0.5, 0), -1.0);
    EXPECT_EQ(EvaluateToneCurve(0.5, value, 0), -1.0);
  }
  EXPECT_EQ(EvaluateToneCurve(0.5, GammaValue::Formula(6), 0), -1.0);
  EXPECT_EQ(kSrgb.GetGammaValue().GetExponent(), 0.0);
  // Parameters that are missing throw, unlike the missing samples above, which give −1. A DICOM
  // curve needs its minimum as well as its maximum.
  EXPECT_THROW(EvaluateToneCurve(0.5, {GammaValue::kPower, {}, {}}, 0), std::out_of_range);
  EXPECT_THROW(EvaluateToneCurve(0.5, {GammaValue::kDicom, {{100}}, {}}, 0), std::out_of_range);
}

}  // namespace
