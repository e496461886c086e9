// A target that the user saved before a restart, found again in the monitor's true light.
#include "tests/Pellucor/Architecture/Controller/Targets/TargetsApp.h"

namespace {

constexpr Primaries kOwnPrimaries{{{0.655, 0.325}, {0.27, 0.64}, {0.152, 0.07}}};
constexpr double kWhiteTolerance = 0.001;
// The panel's black lies under every colour.
constexpr double kPrimaryTolerance = 0.004;

// Saves a changed copy of "sRGB", starts the program again and calibrates to it.
std::unique_ptr<TargetsApp> CalibrateTo(const std::function<void(const TargetsApp&)>& change) {
  {
    // This app ends with the block, before the next one is built, so "mine" can reach the second
    // app only through what the first one stored.
    const TargetsApp app;
    app.Select("sRGB");
    app.Add();
    change(app);
    app.SaveAs("mine");
  }
  // The app is returned still running, because its bench holds the monitor whose light the tests
  // read.
  auto p_app = std::make_unique<TargetsApp>();
  p_app->Select("mine");
  p_app->Calibrate();
  return p_app;
}

// Reads the primaries at full drive in the order red, green, blue, then white and a middle grey.
// The grey must keep the colour of white, but may miss it by twice as much.
void ExpectColors(const TargetsApp& app, const Primaries& primaries, const Xy& white) {
  EXPECT_THAT(app.Light(255, 0, 0), HasXyWithin(primaries[0], kPrimaryTolerance));
  EXPECT_THAT(app.Light(0, 255, 0), HasXyWithin(primaries[1], kPrimaryTolerance));
  EXPECT_THAT(app.Light(0, 0, 255), HasXyWithin(primaries[2], kPrimaryTolerance));
  EXPECT_THAT(app.Light(255, 255, 255), HasXyWithin(white, kWhiteTolerance));
  EXPECT_THAT(app.Light(128, 128, 128), HasXyWithin(white, 2 * kWhiteTolerance));
}

// Solves share = (level/255)^gamma for gamma. With gamma 2.45, level 128 gives 0.185 of white, and
// ln 0.185 / ln 0.502 is 2.45 again. Levels 0 and 255 cannot be used: the logarithm of 0 has no
// value, and that of 1 is 0 and would be the divisor.
void ExpectGamma(const TargetsApp& app, double gamma) {
  for (const int level : {96, 128, 192}) {
    const double share = app.Light(level, level, level).Y / app.Light(255, 255, 255).Y;
    EXPECT_NEAR(std::log(share) / std::log(level / 255.0), gamma, 0.02) << level;
  }
}

// DICOM PS3.14: the index of the just noticeable difference at a luminance.
double JndIndex(double luminance) {
  // Horner's scheme over the decimal logarithm of the luminance, with the coefficient of the
  // highest power first, so their order matters. At 1 cd/m² the logarithm is 0 and the index is
  // the last coefficient, 71.498. The luminance must be above 0.
  double index = 0;
  for (const double coefficient : {-0.017046845, 0.14710899, -0.18014349, -1.1878455, 0.28175407,
                                   9.8247004, 41.912053, 94.593053, 71.498068}) {
    index = index * std::log10(luminance) + coefficient;
  }
  return index;
}

TEST(CustomTargetRun, ReachesACctWhiteOwnPrimariesGammaAndLuminance) {
  const auto p_app = CalibrateTo([](const TargetsApp& app) {
    app.EnterPrimaries(kOwnPrimaries);
    app.Choose(app.ui.combobox_whitepoint, "CCT");
    // 5503 K is the temperature of D55 on the daylight locus, so the white can be compared with
    // the published one below.
    app.Enter(app.ui.spinbox_cct, 5503);
    app.Choose(app.ui.combobox_gamma, "Custom");
    app.Enter(app.ui.spinbox_gamma, 2.45);
    app.Choose(app.ui.combobox_luminance, "Custom");
    app.Enter(app.ui.spinbox_luminance, 140);
  });
  ExpectColors(*p_app, kOwnPrimaries, Published::kD55);
  ExpectGamma(*p_app, 2.45);
  EXPECT_NEAR(p_app->Light(255, 255, 255).Y, 140, 2);
}

TEST(CustomTargetRun, ReachesTheDicomCurve) {
  const auto p_app =
      CalibrateTo([](const TargetsApp& app) { app.Choose(app.ui.combobox_gamma, "DICOM GSDF"); });
  ExpectColors(*p_app, Published::kSrgb, Published::kD65);
  // On this curve equal steps of the level are equal steps of the index. Level 15 is 1/17 of 255,
  // so its index must lie 1/17 of the way from that of black to that of white, give or take 3.
  const auto index_of = [&](int level) { return JndIndex(p_app->Light(level, level, level).Y); };
  for (int level = 15; level < 255; level += 30) {
    EXPECT_NEAR(index_of(level), std::lerp(index_of(0), index_of(255), level / 255.0), 3) << level;
  }
  EXPECT_GT(p_app->Light(255, 255, 255).Y, 280);
}

TEST(CustomTargetRun, KeepsTheNativeWhiteAndGamut) {
  const auto p_app = CalibrateTo([](const TargetsApp& app) {
    app.Choose(app.ui.combobox_whitepoint, "Native");
    app.Choose(app.ui.combobox_gamut, "Native");
    app.Choose(app.ui.combobox_gamma, "1.8");
  });
  // The panel's own figures on the bench are the expected colours, since a native target must
  // leave them as they are.
  const Bench::PanelSettings& panel = p_app->bench.GetMonitor().Settings().panel;
  ExpectColors(*p_app, {panel.red, panel.green, panel.blue}, panel.white);
  ExpectGamma(*p_app, 1.8);
}

TEST(CustomTargetRun, KeepsTheNativeWhiteUnderOwnPrimaries) {
  const auto p_app = CalibrateTo([](const TargetsApp& app) {
    app.Choose(app.ui.combobox_whitepoint, "Native");
    app.EnterPrimaries(kOwnPrimaries);
  });
  ExpectColors(*p_app, kOwnPrimaries, p_app->bench.GetMonitor().Settings().panel.white);
}

TEST(CustomTargetRun, ShowsTheLastCalibrationOfTheSlotThatIsShown) {
  TargetsApp app;
  const QLabel& time = *app.ui.label_lastcalibration_value;
  app.Choose(app.ui.combobox_saveto, "Cal 2");
  app.Calibrate();
  // A copy, because time refers to the live label, whose text changes with the slot.
  const QString calibrated = time.text();
  EXPECT_THAT(calibrated.toStdString(), testing::MatchesRegex("20..-..-.. ..:.."));

  // Selecting a target puts the slot back to "Cal 1", which was not calibrated and so has no time.
  // Going back to "Cal 2" must bring the first time back.
  app.Select("sRGB");
  EXPECT_EQ(app.ui.combobox_saveto->currentText(), "Cal 1");
  EXPECT_EQ(time.text(), "");
  app.Choose(app.ui.combobox_saveto, "Cal 2");
  EXPECT_EQ(time.text(), calibrated);
}

}  // namespace
