/*
 * Turns stored calibration records into calibration targets and checks what those targets report.
 * A test fills a CalibrationData, sets one choice at a time, and lets TargetOf run
 * ApplyRecordToTarget on a new target whose codes, white, primaries, gamma and luminance are then
 * compared. The custom fields stay filled with values of their own while the choice varies, so a
 * preset that read a custom field by mistake would show. The last test covers two of the maps
 * between list choices and codes.
 */
#include "Pellucor/Data/RecordTarget.h"

#include "Pellucor/Data/CalibrationDataHelper.h"
#include "Pellucor/Data/SettingValueMaps.h"
#include "tests/support/ChromaticityMatchers.h"

namespace {

CalibrationTarget TargetOf(const CalibrationData& record) {
  CalibrationTarget target;
  ApplyRecordToTarget(record, target);
  return target;
}

// Packs the three primaries into a Gamut so that HasPrimaries can judge them too. The Y of 1 is
// arbitrary, since scaling a color leaves its x and y alone; white and gamma stay empty because
// they are not compared.
Gamut SpecialColorSpace(const CalibrationTarget& target) {
  const auto [red, green, blue] = target.GetSpecialColorSpaceForNativeWhitePoint();
  return {xyzToXYZ(red, 1), xyzToXYZ(green, 1), xyzToXYZ(blue, 1), {}, {}};
}

TEST(RecordTarget, HasTheChosenWhiteWithEveryGamut) {
  using enum WhitePointType;
  const std::tuple<WhitePointType, int, Xy> cases[] = {
      {D50, 50, Published::kD50}, {D55, 55, Published::kD55},  {D63, 63, {0.314, 0.351}},
      {D65, 65, Published::kD65}, {D75, 75, {0.2990, 0.3149}}, {D93, 93, {0.2831, 0.2971}},
      {Custom, -1, {0.33, 0.34}}, {Cct, 255, {0.29, 0.31}},
  };
  CalibrationData record;
  // The third coordinate completes the sum to 1. This white differs from the next one, so mixing
  // up Custom and Cct fails.
  record.custom_white = {0.33, 0.34, 0.33};
  record.cct_white = {0.29, 0.31, 0.40};
  for (const auto& [choice, code, white] : cases) {
    for (const GamutType gamut : {GamutType::Srgb, GamutType::Native, GamutType::Custom}) {
      record.white_point = choice;
      record.gamut = gamut;
      const CalibrationTarget target = TargetOf(record);
      EXPECT_EQ(target.GetWhitePointType(), code);
      EXPECT_THAT(target.GetUserTargetColorSpace().white, HasXy(white)) << code;
      EXPECT_DOUBLE_EQ(target.GetUserTargetColorSpace().white.Y, 1.0) << code;
    }
  }
}

TEST(RecordTarget, HasTheChosenPrimariesAlsoWithTheNativeWhite) {
  using enum GamutType;
  const std::tuple<GamutType, int, Primaries> cases[] = {
      {Srgb, 1, Published::kSrgb},
      {AdobeRgb, 14, Published::kAdobeRgb},
      {Ebu, 15, {{{0.64, 0.33}, {0.29, 0.60}, {0.15, 0.06}}}},
      {Rec709, 17, Published::kSrgb},
      {SmpteC, 16, {{{0.63, 0.34}, {0.31, 0.595}, {0.155, 0.07}}}},
      {DciP3, 19, Published::kP3},
      {Custom, -1, {{{0.6, 0.35}, {0.25, 0.65}, {0.16, 0.08}}}},
  };
  const TL::xyz red(0.6, 0.35, 0.05), green(0.25, 0.65, 0.1), blue(0.16, 0.08, 0.76);
  CalibrationData record;
  record.custom_primaries = {red, green, blue};
  for (const auto& [choice, code, primaries] : cases) {
    SCOPED_TRACE(code);
    record.gamut = choice;
    record.white_point = WhitePointType::D50;
    record.custom_gamut = Gamut(red, green, blue, TL::XYZ(0.96, 1, 0.82), GammaValue());
    EXPECT_EQ(TargetOf(record).GetGamutType(), code);
    EXPECT_THAT(TargetOf(record).GetUserTargetColorSpace(), HasPrimaries(primaries));

    // Scaled to a native white, which is zero, a custom gamut is all zeros.
    record.white_point = WhitePointType::Native;
    // Without any color in custom_gamut, the Custom row can find its primaries only in
    // custom_primaries.
    record.custom_gamut = Gamut();
    const CalibrationTarget target = TargetOf(record);
    EXPECT_EQ(target.GetWhitePointType(), 0);
    EXPECT_THAT(SpecialColorSpace(target), HasPrimaries(primaries));
    EXPECT_THAT(target.GetUserTargetColorSpace(), HasPrimaries(primaries));
    EXPECT_GT(target.GetUserTargetColorSpace().white.Y, 0);
  }
  // The white point is still Native from the last pass, so both choices are native here.
  record.gamut = Native;
  EXPECT_EQ(TargetOf(record).GetGamutType(), 0);
  EXPECT_GT(TargetOf(record).GetUserTargetColorSpace().white.Y, 0);
}

TEST(RecordTarget, UsesTheCustomGammaOnlyWhenItIsChosen) {
  const std::pair<int, double> powers[] = {{160, 1.6},  {180, 1.8}, {200, 2.0}, {220, 2.2},
                                           {235, 2.35}, {240, 2.4}, {260, 2.6}};
  CalibrationData record;
  record.custom_gamma = 1.23;
  // Leaves the choice in the captured record, which the ToGammaValue check in the loop below
  // relies on. The tolerance of 1e-4 is fine enough to tell similar curves apart: at 0.5 a power
  // of 2.2 gives 0.2176 and sRGB 0.2140.
  const auto expect_curve = [&](GammaType choice, int code, int type, double light_at_half) {
    record.gamma = choice;
    CalibrationTarget target = TargetOf(record);
    EXPECT_EQ(target.GetGammaType(), code);
    EXPECT_EQ(target.GetUserTargetColorSpace().gamma.GetType(), type) << code;
    // The engine builds the curve anew from the stored code and exponent.
    EXPECT_NEAR(target.CreateTargetGamma()->Decode(0.5, 0), light_at_half, 1e-4) << code;
  };
  for (int row = 0; const auto& [code, exponent] : powers) {
    expect_curve(GammaType{row++}, code, GammaValue::kPower, std::pow(0.5, exponent));
    EXPECT_EQ(CalibrationDataHelper::ToGammaValue(record.gamma, record).exponent, exponent);
  }
  expect_curve(GammaType::Srgb, 900, GammaValue::kSrgb, 0.21404);
  expect_curve(GammaType::Rec709, 910, GammaValue::kRec709, 0.25959);
  expect_curve(GammaType::Custom, -1, GammaValue::kPower, std::pow(0.5, 1.23));

  record.gamma = GammaType::Dicom;
  EXPECT_EQ(TargetOf(record).GetGammaType(), 911);
  EXPECT_EQ(CalibrationDataHelper::ToGammaValue(record.gamma, record).kind,
            GammaChoiceValue::Kind::Other);
}

TEST(RecordTarget, HasTheChosenLuminance) {
  CalibrationData record;
  record.custom_luminance = 137;
  // The list follows the enum's order: row 0 gives 80, row 6 gives 0 although custom_luminance is
  // 137, and only row 7 reads that field.
  for (int row = 0; const double luminance : {80, 100, 120, 160, 200, 250, 0, 137}) {
    record.luminance = LuminanceType{row++};
    EXPECT_EQ(TargetOf(record).GetTargetLuminance(), luminance);
  }
}

TEST(SettingValueMaps, ListTheAdaptationsInTheOrderOfTheirComboBox) {
  using SettingValueMaps::ChromaticAdaptationChoiceMap;
  // Entries 1 and 3 are crossed, so a choice must not be used as its own code.
  EXPECT_EQ(ChromaticAdaptationChoiceMap,
            (std::map<int, int>{{0, 0}, {1, 3}, {2, 2}, {3, 1}, {4, 4}, {5, 5}}));
  // Even a choice as far out as 99 has to yield a code.
  EXPECT_EQ(SettingValueMaps::ToCode(SettingValueMaps::IccVersionChoiceMap, 99), 22);
}

}  // namespace
