// A run from its start to its end: the display, the windows, the result and its profile.
#include <QDir>

#include "Calibration/monitor/ProfileInstallerWin.h"
#include "tests/Pellucor/Architecture/Delegate/DelegateTest.h"
#include "tests/support/ChromaticityMatchers.h"
#include "tests/support/EventLoop.h"
#include "tests/support/Paths.h"

namespace {

using Bench::Command;
using Sender = SenderDialogController;

// Halves one channel and leaves the others linear, so a test can tell a ramp that was kept from
// one that was reset.
Platform::GammaRamp DimRamp() {
  Platform::GammaRamp ramp = Platform::LinearGammaRamp();
  for (auto& entry : ramp[1]) entry /= 2;
  return ramp;
}

// Saves the last run's profile and reads it back from disk; either failure gives nullopt. The path
// is fixed, so a second save goes to the same file.
std::optional<IccProfile> SavedProfile(Rig& rig, const QString& name) {
  const QString path = QDir::homePath() + "/saved.icc";
  IccProfile profile;
  if (rig.delegate.SaveICCProfile(path, name) != ErrorCode::Success ||
      profile.Read(path.toStdWString()) != ErrorCode::Success) {
    return std::nullopt;
  }
  return profile;
}

TEST(RunLife, ABasicCalibrationEndsInAResultPageAndACalibratedSlot) {
  Rig rig;
  rig.Select("photography", Sender::Basic);
  ASSERT_TRUE(rig.helper.ChangeCalModeBasicMode(CalModeType::Cal2));

  ASSERT_TRUE(rig.Calibrate(Sender::Basic));
  EXPECT_TRUE(rig.monitor.State().osd_locked);
  EXPECT_FALSE(rig.Calibrate(Sender::Advanced) || rig.Verify()) << "a second start";
  EXPECT_FALSE(rig.delegate.Start(Sender::Advanced, CalibrationType::Hardware, {}, false));
  // Choosing another target during the run must not reach it: the record below still says
  // photography.
  rig.Select("sRGB", Sender::Basic);
  ASSERT_TRUE(rig.WaitForRunEnd());

  const Bench::Xyz white = rig.monitor.TrueLight({255, 255, 255});
  EXPECT_THAT(white, HasXyWithin(Published::kD55, 0.002));
  EXPECT_NEAR(white.Y, 100, 4);
  // Cal2 was chosen above, and the calibration belongs in that slot.
  EXPECT_EQ(rig.monitor.State().slot, 2);
  EXPECT_FALSE(rig.monitor.State().osd_locked);

  ASSERT_TRUE(rig.result);
  EXPECT_EQ(rig.result->record.profile_name, "photography");
  EXPECT_EQ(rig.result->record.sensor_name, "Lumidex® Wheel");
  EXPECT_EQ(rig.result->record.sensor_sn, "KZR214600043");
  EXPECT_TRUE(rig.result->is_save_enabled && !rig.result->is_icc_saved);
  EXPECT_FALSE(rig.patches.is_open || rig.window.isVisible());
  EXPECT_NE(rig.delegate.GetOpenResultPage(), nullptr);
}

TEST(RunLife, TheProfileIsSavedUnderTheUsersNameInTheRunsVersion) {
  Rig rig;
  // With no run behind it the save has to fail without leaving a file.
  EXPECT_FALSE(SavedProfile(rig, "before any run"));
  EXPECT_FALSE(QFile::exists(QDir::homePath() + "/saved.icc"));

  ASSERT_TRUE(rig.Calibrate() && rig.WaitForRunEnd());
  const std::optional<IccProfile> version2 = SavedProfile(rig, "Büro 日𠮷");
  ASSERT_TRUE(version2);
  // The version 2 description is plain ASCII, so each other character becomes one question mark.
  // That holds for the last one too, which takes two UTF-16 units in the QString.
  EXPECT_EQ(version2->GetTagAs<TextDescriptionDataEntry>("desc")->GetDescription(), "B?ro ??");
  EXPECT_NE(rig.delegate.SaveICCProfile("/no/such/folder/a.icc", "a"), ErrorCode::Success);

  // An icc_version of 1 asks for a version 4 profile. The refused start that follows must leave
  // the finished run's profile available for saving.
  rig.targets.GetCurrentData().icc_version = 1;
  rig.patches.user_goes_on = false;
  ASSERT_FALSE(rig.Calibrate());
  EXPECT_TRUE(SavedProfile(rig, "a run that never started changes nothing"));

  rig.patches.user_goes_on = true;
  ASSERT_TRUE(rig.Calibrate() && rig.WaitForRunEnd());
  const std::optional<IccProfile> version4 = SavedProfile(rig, "Büro 日");
  ASSERT_TRUE(version4);
  const auto texts = version4->GetTagAs<MultiLocalizedUnicodeDataEntry>("desc")->GetRecords();
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_EQ(std::tuple(texts[0].language, texts[0].country, texts[0].text),
            std::tuple("en", "US", L"Büro 日"));
}

TEST(RunLife, AVerificationMeasuresThroughTheRampAndLeavesItThere) {
  Rig rig;
  ASSERT_TRUE(rig.monitor.SetGammaRamp(DimRamp()));
  ASSERT_TRUE(rig.targets.SetCurrentVerIndex(rig.IndexOf("web Design")));
  // Taken after the ramp is set, so the expected value already includes the dimming; a run that
  // reset the ramp would miss it by more than one percent.
  const double luminance = rig.monitor.TrueLight({255, 255, 255}).Y;

  ASSERT_TRUE(rig.Verify() && rig.WaitForRunEnd());

  EXPECT_EQ(rig.monitor.State().ramp, DimRamp());
  ASSERT_TRUE(rig.result);
  EXPECT_NEAR(rig.result->record.max_luminance, luminance, luminance / 100);
  EXPECT_EQ(rig.result->record.profile_name, "web Design");
  EXPECT_TRUE(rig.result->is_save_enabled && rig.result->is_icc_saved);

  // A custom gamma in the verified target still gives a result, but one that cannot be saved.
  rig.targets.GetCurrentVerData().gamma = GammaType::Custom;
  ASSERT_TRUE(rig.Verify() && rig.WaitForRunEnd());
  EXPECT_FALSE(rig.result->is_save_enabled);
}

TEST(RunLife, ACalibrationStartsFromALinearRampEvenWithoutAProfile) {
  for (const char* bench : {"wide.ini", "office.ini"}) {
    Rig rig(ShippedBench(bench));
    ASSERT_TRUE(rig.monitor.SetGammaRamp(DimRamp()));
    ASSERT_TRUE(rig.Calibrate());
    // Checked while the run is still going. The cancel then ends it before the rig is destroyed.
    EXPECT_EQ(rig.monitor.State().ramp, Platform::LinearGammaRamp()) << bench;
    rig.CancelAndGetTarget();
  }
}

TEST(RunLife, AProfileIsTakenOffOnlyWhenItsRampCannotBeReset) {
  Rig rig;
  // Stops each start at the prompt. The display has been prepared by then, so refused starts are
  // enough to see what happens to the profile.
  rig.patches.user_goes_on = false;
  std::wstring folder;
  ASSERT_TRUE(ProfileInstallerWin().GetColorDirectory(folder));
  const QString profile = QString::fromStdWString(folder) + "/old.icc";
  WriteFile(profile, "profile");
  ASSERT_TRUE(rig.monitor.AssociateProfile(profile));

  EXPECT_FALSE(rig.Calibrate());
  EXPECT_EQ(rig.monitor.State().profile, profile);
  rig.monitor.Fail(Command::GammaRamp);
  EXPECT_FALSE(rig.Calibrate());
  // With the ramp command failing, the association goes but the file stays in the color folder.
  EXPECT_EQ(rig.monitor.State().profile, "");
  EXPECT_TRUE(QFile::exists(profile));
}

TEST(RunLife, WhateverEndsARunEarlyLeavesTheWindowShownAndTheMenuUnlocked) {
  // The bool is what Calibrate returns: false where the start itself fails, true where the run
  // begins and is ended later.
  const std::tuple<const char*, bool, void (*)(Rig&)> cases[] = {
      {"bad settings", false,
       [](Rig& rig) {
         rig.targets.GetCurrentData().gamut = GamutType::Custom;
         rig.targets.GetCurrentData().custom_gamut = Gamut();
       }},
      {"no lock", false, [](Rig& rig) { rig.monitor.Fail(Command::OsdLock); }},
      {"no patch window", false, [](Rig& rig) { rig.patches.can_open = false; }},
      {"cancel at the prompt", false, [](Rig& rig) { rig.patches.user_goes_on = false; }},
      {"cancel in the run", true,
       [](Rig& rig) { rig.patches.before_reading = [&rig] { rig.delegate.Cancel(); }; }},
      {"failed write", true, [](Rig& rig) { rig.monitor.Fail(Command::Matrix); }},
  };
  for (const auto& [what, starts, arrange] : cases) {
    SCOPED_TRACE(what);
    Rig rig;
    int end_count = 0;
    QObject::connect(&rig.delegate, &CalibrationDelegate::SignalRunEnded, [&] { ++end_count; });
    arrange(rig);

    EXPECT_EQ(rig.Calibrate(), starts);
    // SignalRunEnded is awaited even where Calibrate returned false, so a refused start has to
    // announce its end as well.
    ASSERT_TRUE(RunEventsUntil([&] { return end_count > 0; }));

    EXPECT_FALSE(rig.delegate.IsRunning());
    EXPECT_TRUE(rig.window.isVisible());
    EXPECT_FALSE(rig.patches.is_open || rig.result || rig.monitor.State().osd_locked);
  }
}

TEST(RunLife, ShuttingDownEndsARunWithoutAnotherWindow) {
  // Without a uniformity grid the engine is measuring; with one it comes to wait for the user.
  for (const int uniformity : {0, 1}) {
    Rig rig;
    rig.targets.GetCurrentData().uniformity = uniformity;
    bool is_waiting = false;
    // A position of order 255 does not count as a wait for the user.
    QObject::connect(&rig.delegate, &CalibrationDelegate::DialogDrawUniformityPosition,
                     [&](auto position, auto) { is_waiting = position.order != 255; });
    ASSERT_TRUE(rig.Calibrate());
    ASSERT_TRUE(RunEventsUntil(
        [&] { return uniformity == 0 ? rig.patches.reading_count > 5 : is_waiting; }));

    rig.delegate.ShutDown();

    // Checked right after the call, so ShutDown must have finished the run when it returns. Unlike
    // the other early ends, it leaves the main window hidden.
    EXPECT_FALSE(rig.delegate.IsRunning() || rig.monitor.State().osd_locked);
    EXPECT_FALSE(rig.patches.is_open || rig.window.isVisible() || rig.result);
    EXPECT_THAT(rig.user.TakeMessages(), testing::IsEmpty());
    EXPECT_FALSE(rig.Calibrate());
  }
}

TEST(Patches, AreCutToEightBitsAndEveryWholeLevelComesBack) {
  Rig rig;
  std::vector<QColor> shown;
  QObject::connect(&rig.delegate, &CalibrationDelegate::SetColor,
                   [&](const QColor& color) { shown.push_back(color); });
  // Each level is given on a scale of 255 and must come back as itself; cutting a product that
  // fell just short would show one level less.
  for (int level = 0; level <= 255; ++level) {
    rig.delegate.MeasurePattern(RGBPattern(level, 255 - level, 0, 255));
    ASSERT_EQ(shown.back(), QColor(level, 255 - level, 0));
  }
  // Cut, not rounded: 0.5 * 255 = 127.5 gives 127, and 8 / 1023 * 255 = 1.99 gives 1.
  rig.delegate.MeasurePattern(RGBPattern(0.5, 8.0 / 1023, 1, 1));
  EXPECT_EQ(shown.back(), QColor(127, 1, 255));

  const auto readings = rig.delegate.MeasureUniformityPattern().measure_contexts;
  ASSERT_EQ(readings.size(), 3U);
  // The readings come in this order, full white first.
  for (int i = 0; const int level : {255, 127, 63}) {
    const double luminance = rig.monitor.TrueLight({level, level, level}).Y;
    EXPECT_NEAR(readings[i++].xyz.Y, luminance, luminance / 100);
  }
}

}  // namespace
