// What reaches the engine, and what is refused before that.
#include "Pellucor/Data/RecordTarget.h"
#include "tests/Pellucor/Architecture/Delegate/DelegateTest.h"
#include "tests/support/ChromaticityMatchers.h"

namespace {

using namespace Published;
using Sender = SenderDialogController;

// What a run is expected to aim at, with the bench and the name it is started from. Custom
// expectations leave both strings empty, since ExpectAimsAt does not read them.
// light_at_half_signal is the decoded light for a signal of 0.5, which tells the gamma curves
// apart.
struct Preset {
  const char* bench;
  const char* name;
  Xy white;
  Primaries primaries;
  double light_at_half_signal;
  double luminance;
};

// 0.5 ^ 2.2, 0.5 ^ 2.6, and the sRGB curve at 0.5.
constexpr double kPower22 = 0.21764;
constexpr double kPower26 = 0.16494;
constexpr double kSrgbCurve = 0.21404;

constexpr Preset kPresets[] = {
    {"wide.ini", "AdobeRGB", kD65, kAdobeRgb, kPower22, 160},
    {"wide.ini", "sRGB", kD65, kSrgb, kSrgbCurve, 120},
    {"wide.ini", "DCI-P3", kD65, kP3, kPower26, 0},
    {"wide.ini", "photography", kD55, kSrgb, kPower22, 100},
    {"wide.ini", "web Design", kD65, kSrgb, kPower22, 80},
    {"wide.ini", "printing_AdobeRGB", kD50, kAdobeRgb, kPower22, 80},
    {"compact.ini", "printing", kD50, kSrgb, kPower22, 80},
    {"office.ini", "Software Calibration", kD65, kSrgb, kSrgbCurve, 120},
};

// Checks the gamma in two ways, by GetGamma and by the one that CreateTargetGamma gives. The
// tolerance of 1e-5 fits the five decimals of the constants, while the luminance has to match
// exactly.
void ExpectAimsAt(CalibrationTarget target, const Preset& preset) {
  EXPECT_THAT(target.GetUserTargetColorSpace().white, HasXy(preset.white));
  EXPECT_THAT(target.GetUserTargetColorSpace(), HasPrimaries(preset.primaries));
  EXPECT_NEAR(target.GetGamma()->Decode(0.5, 0), preset.light_at_half_signal, 1e-5);
  EXPECT_NEAR(target.CreateTargetGamma()->Decode(0.5, 0), preset.light_at_half_signal, 1e-5);
  EXPECT_EQ(target.GetTargetLuminance(), preset.luminance);
}

// Builds a record whose white, primaries, gamma and luminance are all custom. The primaries go in
// twice, as chromaticities and inside the Gamut, because the record has a field for each.
CalibrationData CustomTarget(const std::string& name, const Xy& white, const Primaries& primaries,
                             double gamma, int luminance) {
  // Completes z so that the three add up to 1: {0.3, 0.3} becomes (0.3, 0.3, 0.4).
  const auto xyz = [](const Xy& xy) { return TL::xyz(xy[0], xy[1], 1 - xy[0] - xy[1]); };
  CalibrationData record(name, LuminanceType::Custom, WhitePointType::Custom, GammaType::Custom,
                         GamutType::Custom, 0, CalModeType::Cal1, 0, 0, 0, 0, LuminanceType::Custom,
                         0, false);
  record.custom_white = xyz(white);
  record.custom_primaries = {xyz(primaries[0]), xyz(primaries[1]), xyz(primaries[2])};
  record.custom_gamut = Gamut(xyz(primaries[0]), xyz(primaries[1]), xyz(primaries[2]),
                              xyzToXYZ(xyz(white), 1), GammaValue());
  record.custom_gamma = gamma;
  record.custom_luminance = luminance;
  return record;
}

TEST(RunTarget, IsThePresetsOwnFromEitherWindow) {
  for (const Preset& preset : kPresets) {
    for (const Sender sender : {Sender::Advanced, Sender::Basic}) {
      SCOPED_TRACE(testing::Message() << preset.name << " from " << static_cast<int>(sender));
      Rig rig(ShippedBench(preset.bench));
      // The other window stands on something else altogether.
      ASSERT_TRUE(rig.targets.AddCustomData(CustomTarget("other", {0.3, 0.3}, kP3, 1.5, 55)));
      // Adding a target made it the Advanced window's current one, so after these two selections
      // the window that does not start the run is still on "other". A mix-up would show, for
      // example as a luminance of 55.
      rig.Select("other", Sender::Basic);
      rig.Select(preset.name, sender);
      if (sender == Sender::Basic) {
        // The two windows get different modes as well, so the 3 or 2 expected below also tells
        // whose mode was used.
        ASSERT_TRUE(rig.helper.ChangeCalModeBasicMode(CalModeType::Cal3));
      } else {
        rig.targets.GetCurrentData().calibration_mode = CalModeType::Cal2;
      }

      ASSERT_TRUE(rig.Calibrate(sender));
      const CalibrationTarget target = rig.CancelAndGetTarget();

      ExpectAimsAt(target, preset);
      EXPECT_EQ(target.calibration_mode_, sender == Sender::Basic ? 3 : 2);
      EXPECT_EQ(target.GetCalibrationType(),
                rig.monitor.Settings().hub ? CalibrationType::Hardware : CalibrationType::Software);
    }
  }
}

TEST(RunTarget, TakesCustomValuesFromTheRecordThatIsRun) {
  // 0.25 is 0.5 ^ 2, the light that the record's custom gamma of 2.0 gives at half signal.
  const Preset mine{"", "mine", {0.32, 0.335}, kAdobeRgb, 0.25, 140};
  Rig rig;
  ASSERT_TRUE(rig.targets.AddCustomData(CustomTarget("mine", mine.white, kAdobeRgb, 2.0, 140)));
  ASSERT_TRUE(rig.targets.AddCustomData(CustomTarget("other", {0.3, 0.3}, kP3, 1.5, 55)));
  rig.Select("mine", Sender::Basic);
  ASSERT_TRUE(rig.targets.SetCurrentVerIndex(rig.IndexOf("mine")));

  ASSERT_TRUE(rig.Calibrate(Sender::Basic));
  ExpectAimsAt(rig.CancelAndGetTarget(), mine);
  // The Advanced window was left on the target added last, "other"; its gamma of 1.5 gives 0.5 ^
  // 1.5 = 0.35355.
  ASSERT_TRUE(rig.Calibrate(Sender::Advanced));
  ExpectAimsAt(rig.CancelAndGetTarget(), {"", "other", {0.3, 0.3}, kP3, 0.35355, 55});
  ASSERT_TRUE(rig.Verify());
  ExpectAimsAt(rig.CancelAndGetTarget(), mine);

  const TargetGamutInfo drawn = rig.helper.GetTargetGamut(rig.targets.GetCurrentVerData());
  EXPECT_THAT(drawn.gamut, HasPrimaries(kAdobeRgb));
  EXPECT_THAT(xyzToXYZ(drawn.white, 1), HasXy(mine.white));
}

TEST(RunTarget, HasTheFurtherSettingsOnlyFromTheAdvancedWindow) {
  Rig rig;
  CalibrationData& record = rig.targets.GetCurrentData();
  std::tie(record.uniformity, record.test_pattern, record.chromatic_adaptation,
           record.icc_version) = std::tuple(3, 1, 1, 1);
  // Changes the luminance for the Basic window; the Advanced run below still aims at 160.
  ASSERT_TRUE(rig.helper.ChangeLuminanceBasicMode(LuminanceType::Cd250));
  const auto settings = [&](Sender sender) {
    EXPECT_TRUE(rig.Calibrate(sender));
    const CalibrationTarget target = rig.CancelAndGetTarget();
    return std::tuple(static_cast<int>(target.GetUniformityMode()),
                      target.GetVerificationPatternType(), target.chromatic_adaptation_method_,
                      target.GetIccVersion(), target.GetTargetLuminance());
  };
  EXPECT_EQ(settings(Sender::Advanced), std::tuple(0x0703, 1, CMCCAT2000, 40, 160));
  // The Basic run ignores the four settings written above: an icc_version of 1 gives 40 from the
  // Advanced window, but 22 here.
  EXPECT_EQ(settings(Sender::Basic), std::tuple(0, 0, Bradford, 22, 250));
}

TEST(RunTarget, OfABrowsedProfileComesFromTheVerificationStore) {
  Rig rig;
  VerificationDataCenter& store = *rig.p_verification_data;
  EXPECT_FALSE(rig.Verify(true)) << "nothing has been browsed";
  EXPECT_EQ(rig.patches.refused_settings_count, 1);

  // The red as a profile's fixed-point numbers give it, just outside the spectral locus.
  Primaries primaries = kP3;
  // Here z is 1 - 0.679999 - 0.320004 = -0.000003. A check that wanted z to be at least 0 would
  // refuse an ordinary P3 profile.
  primaries[0] = {0.679999, 0.320004};
  Gamut space = CustomTarget("", kD50, primaries, 0, 0).custom_gamut;
  store.SetGamut(space);
  store.SetGammaValue(2.6);
  store.SetLuminance(95);
  store.SetTestPattern(3);
  store.SetUniformityVerification(1);
  ASSERT_TRUE(rig.Verify(true));
  const CalibrationTarget target = rig.CancelAndGetTarget();
  ExpectAimsAt(target, {"", "", kD50, kP3, kPower26, 95});
  EXPECT_EQ(target.GetCalibrationType(), CalibrationType::Verification);
  EXPECT_EQ(target.GetVerificationPatternType(), 3);
  EXPECT_EQ(static_cast<int>(target.GetUniformityMode()), 0x0303);

  const std::vector<double> levels = {0, 0.5, 1};
  const std::vector<double> light = {0, 0.3, 1};
  space.gamma = GammaValue(GammaValue::kUserCurve, {levels, levels, levels}, {light, light, light});
  store.SetGamut(space);
  ASSERT_TRUE(rig.Verify(true));
  // The Gamut's own curve now takes the place of the store's 2.6, which would give 0.16494 here.
  EXPECT_NEAR(rig.CancelAndGetTarget().GetGamma()->Decode(0.5, 1), 0.3, 1e-9);
}

TEST(RunTarget, NamesTheSecondMonitorOfAModelByThatModel) {
  Bench::BenchFile file = ShippedBench("compact.ini");
  file.monitors.push_back(file.monitors[0]);
  file.monitors[1].serial = "SECOND";
  Rig rig(file);
  ASSERT_TRUE(rig.p_monitor_manager->SetCurrentMonitorBySN("SECOND"));

  ASSERT_TRUE(rig.Calibrate());
  const MonitorCalibrationInfo info = rig.CancelAndGetTarget().monitor_info_;

  EXPECT_EQ(info.model_name, "QX5102");
  EXPECT_EQ(info.serial_number, "SECOND");
  EXPECT_TRUE(info.is_series);
  EXPECT_EQ(std::pair(info.horizontal_resolution, info.vertical_resolution), std::pair(1920, 1080));
  // rig.monitor was taken when the rig was built, before the switch to the second monitor, so a
  // lock command there would mean that the run had gone to the wrong one.
  EXPECT_THAT(rig.monitor.Received(Bench::Command::OsdLock), testing::IsEmpty());
}

TEST(SettingsCheck, PassesOnlyRealColoursThatLieTwoFifthsInsideSrgb) {
  // The edge cases sit close together. The red of 0.681 and 0.321 has z = -0.002 and fails, where
  // P3's red has z = 0. At y = 0.5 the green-blue edge of sRGB lies at x = 0.272, so a white at
  // 0.28 is inside and one at 0.21 is not. The three points without area have x equal to y and are
  // exact in binary, so their area is truly 0.
  const struct {
    const char* what;
    Xy white;
    Primaries primaries;
    bool passes;
  } cases[] = {
      {"P3, whose red lies on the locus", kD65, kP3, true},
      {"a red beyond the allowance", kD65, {{{0.681, 0.321}, kP3[1], kP3[2]}}, false},
      {"an imaginary green", kD65, {{kSrgb[0], {0.2, 0.85}, kSrgb[2]}}, false},
      {"an imaginary blue", kD65, {{kSrgb[0], kSrgb[1], {0.1, 0.02}}}, false},
      {"an imaginary white", {0.6, 0.1}, kSrgb, false},
      {"a real white that the primaries cannot mix", {0.21, 0.5}, kSrgb, false},
      {"a white just inside the triangle", {0.28, 0.5}, kSrgb, true},
      {"a triangle beside sRGB", {0.15, 0.6}, {{{0.3, 0.55}, {0.1, 0.8}, {0.1, 0.4}}}, false},
      {"no area", {0.3, 0.3}, {{{0.25, 0.25}, {0.375, 0.375}, {0.3125, 0.3125}}}, false},
  };
  Rig rig;
  for (const auto& test : cases) {
    CalibrationData record = CustomTarget("", test.white, test.primaries, 2.2, 100);
    const auto& [red, green, blue] = record.custom_primaries;
    // This Gamut has an empty white, so the white of the case gets to the check through
    // custom_white.
    record.custom_gamut = Gamut(xyzToXYZ(red, 1), xyzToXYZ(green, 1), xyzToXYZ(blue, 1), {}, {});
    CalibrationTarget target;
    ApplyRecordToTarget(record, target);
    EXPECT_EQ(rig.delegate.CheckSettings(target), test.passes) << test.what;

    // With the native gamut the custom primaries no longer count, and all the cases pass, even the
    // imaginary white.
    record.gamut = GamutType::Native;
    ApplyRecordToTarget(record, target);
    EXPECT_TRUE(rig.delegate.CheckSettings(target)) << test.what;
  }
}

TEST(SettingsCheck, PassesEveryStandardGamutWithEveryStandardOrTheNativeWhite) {
  Rig rig;
  CalibrationData record = CustomTarget("", kD65, kP3, 2.2, 100);
  for (int gamut = 0; gamut <= static_cast<int>(GamutType::Custom); ++gamut) {
    for (int white = 0; white <= static_cast<int>(WhitePointType::Native); ++white) {
      // The casts rely on the enumerators running from 0 to the loop's bounds. A custom gamut or
      // white met on the way is P3 or D65 from the record above.
      record.gamut = GamutType{gamut};
      record.white_point = WhitePointType{white};
      CalibrationTarget target;
      ApplyRecordToTarget(record, target);
      EXPECT_TRUE(rig.delegate.CheckSettings(target)) << "gamut " << gamut << ", white " << white;
    }
  }
}

}  // namespace
