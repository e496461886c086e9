// Whole runs that finish, on their real thread.
#include <QCoreApplication>
#include <QThread>
#include <algorithm>

#include "Calibration/Algorithm/UniformityGrid.h"
#include "Calibration/Color/ToneCurve.h"
#include "tests/Calibration/Flow/ObservedRun.h"

namespace {

using namespace testing;
using Bench::Command;
using enum CalibrationEnum::UniformityMode;

// Asks the bench's monitor for its light directly, past the sensor and the engine's record, so
// that it can check what a run believes it has reached.
double Luminance(const Bench::Monitor& monitor, int level, Bench::Position position = {}) {
  return monitor.TrueLight({level, level, level}, position).Y;
}

TEST(HardwareRun, LocksTheMonitorCorrectsItAndLeavesARecordAndAProfile) {
  ObservedRun run;
  run.on_reading = [&](MeasureContext&) {
    EXPECT_TRUE(run.Monitor().State().osd_locked);
    EXPECT_TRUE(run.bench.IsKeptAwake());
  };
  // Counted inside the handler of the finish signal, because the record has to be complete when
  // the application hears of the end and not just once Run has returned.
  std::size_t results_at_finish = 0;
  QObject::connect(run.p_engine.get(), &CalibrationManager::SignalFinishCalibration, &run.observer,
                   [&] { results_at_finish = run.Record().detail.measurement_data.result.size(); });
  CalibrationTarget target = kHardwareRun.ToTarget();
  target.SetCalibrationMode(3);
  ASSERT_TRUE(run.Run(target));

  EXPECT_THAT(run.ending, ElementsAre("finish"));
  run.ExpectReleased();
  EXPECT_TRUE(std::ranges::is_sorted(run.progress));
  EXPECT_THAT(run.progress,
              IsSupersetOf({1, 5, 11, 15, 16, 17, 21, 22, 23, 55, 66, 67, 68, 69, 70, 71, 100}));
  EXPECT_EQ(run.Monitor().State().slot, 3);
  EXPECT_TRUE(run.Monitor().State().calibrated);
  EXPECT_EQ(results_at_finish, 32U);
  EXPECT_EQ(run.Record().target.GetBrightness(), run.Monitor().State().brightness);
  EXPECT_NEAR(run.Record().target.GetMeasuredWhiteLuminance(), Luminance(run.Monitor(), 255), 0.5);
  EXPECT_EQ(run.Record().detail.scalar_data.green_gamma.size(), 2182U);
  EXPECT_TRUE(run.p_engine->GetIccProfile().GetTag("rXYZ"));
  EXPECT_FALSE(run.p_engine->GetIccProfile().GetTag("vcgt"));
}

TEST(HardwareRun, KeepsWhatIsLeftNativeAndTheUsersToneCurve) {
  for (const bool is_native_gamut : {false, true}) {
    ObservedRun run;
    CalibrationTarget target = RunSettings{.gamma = 2.6, .luminance = 0}.ToTarget();
    const Gamut srgb = target.GetUserTargetColorSpace();
    // Only the gamma stays in this colour space; the sRGB primaries go in separately, as
    // chromaticities for the native white point. The gamma has to come out of the record unchanged
    // at the end.
    target.SetUserTargetColorSpace({TL::XYZ(), TL::XYZ(), TL::XYZ(), TL::XYZ(), srgb.gamma});
    target.SetSpecialColorSpaceForNativeWhitePoint(
        {TL::xyz(srgb.red), TL::xyz(srgb.green), TL::xyz(srgb.blue)});
    target.SetWhitePointType(CalibrationTarget::kNative);
    if (is_native_gamut) target.SetGamutType(CalibrationTarget::kNative);
    ASSERT_TRUE(run.Run(target));

    const auto x_of = [&](Bench::Signal signal) {
      const Bench::Xyz light = run.Monitor().TrueLight(signal);
      return light.X / (light.X + light.Y + light.Z);
    };
    EXPECT_NEAR(x_of({255, 255, 255}), 0.303, 0.002);
    // Red is the witness for the gamut: its x stays at the panel's 0.685 if the gamut is native
    // and is pulled to sRGB's 0.64 otherwise, while the white has x 0.303 in both cases.
    EXPECT_NEAR(x_of({255, 0, 0}), is_native_gamut ? 0.685 : 0.64, 0.005);
    EXPECT_NEAR(Luminance(run.Monitor(), 255), 320, 6);
    // The curve is relative to the native white: (128 / 255)^2.6 is about 0.167, so level 128
    // gives near 53 of 320 cd/m².
    EXPECT_NEAR(Luminance(run.Monitor(), 128) / Luminance(run.Monitor(), 255),
                std::pow(128 / 255.0, 2.6), 0.003);
    EXPECT_EQ(run.Record().target.GetUserTargetColorSpace().gamma, srgb.gamma);
  }
}

TEST(Calibrations, FollowTheDicomCurveOverTheMeasuredRange) {
  for (const RunSettings& settings : {kHardwareRun, kSoftwareRun}) {
    ObservedRun run;
    CalibrationTarget target = settings.ToTarget();
    target.SetTargetGamma(ColorSupport::kGammaDicom, 0);
    ASSERT_TRUE(run.Run(target));
    for (const int level : {64, 128, 192}) {
      // The DICOM curve depends on the absolute black and white, so the expected ratio is built
      // from the range that this run recorded.
      const double wanted =
          EvaluateDicomGsdf(level / 255.0, run.Record().min_luminance, run.Record().max_luminance);
      EXPECT_NEAR(Luminance(run.Monitor(), level) / Luminance(run.Monitor(), 255), wanted, 0.008);
    }
  }
}

TEST(HardwareRun, EvensOutEachGridAlthoughTheUserStepsBack) {
  for (const auto grid : {Grid3x3, Grid5x5, Grid7x3}) {
    // With only 1080 lines the rows of the 5 × 5 grid would share blocks, and so their gains.
    Bench::BenchFile file = ShippedBench("wide.ini");
    file.monitors[0].pixels = {3840, 2160};
    ObservedRun run(file);
    std::vector<int> orders;
    run.on_position = [&](int order) {
      // The number of zeros so far tells whether to step back. The first 0 makes it odd, so order
      // 1 goes back; the second 0 makes it even, so the next 1 goes on. The second walk opens with
      // the third 0 and repeats this.
      orders.push_back(order);
      // Once back to the centre in each walk.
      if (order == 1 && std::ranges::count(orders, 0) % 2 == 1) run.p_engine->Previous();
      run.p_engine->SetResume(true);
    };
    ASSERT_TRUE(run.Run(WithGrid(kHardwareRun, grid)));

    const auto positions = GetUniformityPositions(grid);
    const int count = static_cast<int>(positions.size());
    std::vector<int> walk{0, 1};
    for (int order = 0; order < count; ++order) walk.push_back(order);
    // Each walk is two stops longer than the grid because of the step back: 11 entries for the
    // nine positions of 3 × 3, and 22 in all. The second range runs to the end, so a third walk
    // would fail here.
    EXPECT_THAT(std::vector(orders.begin(), orders.begin() + count + 2), walk);
    EXPECT_THAT(std::vector(orders.begin() + count + 2, orders.end()), walk);
    EXPECT_EQ(std::ranges::count(run.log.Take(), "======= [Verification] Start Verify ======="), 1);

    const Accuracy accuracy = MeasureAccuracy(run.Monitor(), WithGrid(kHardwareRun, grid));
    EXPECT_LT(accuracy.uniformity_percent, 2);
    EXPECT_NEAR(accuracy.luminance, 120, 2);
    const RecordMeasurementData& data = run.Record().detail.measurement_data;
    const auto& before = data.uniformity_measure.fogra_measure_data_vector_;
    // The walk begins at the centre, but this vector holds the centre in its middle: index 4 of 9,
    // 12 of 25 or 10 of 21. The check after it proves that the panel was uneven to begin with.
    EXPECT_EQ(before.at(count / 2), data.uniformity_measure.reference_measure_data_);
    EXPECT_LT(before.at(0).measure_contexts[0].xyz.Y,
              0.9 * before.at(count / 2).measure_contexts[0].xyz.Y);
    EXPECT_EQ(data.uniformity_result.compare_result_vector_.size(), positions.size());
  }
}

TEST(HardwareRun, ImprovesAGridThatIsTooFineForThePanelAndReportsWhatRemains) {
  ObservedRun run;
  const RunSettings settings = WithGrid(kHardwareRun, Grid5x5);
  const double before = MeasureAccuracy(run.Monitor(), settings).uniformity_percent;
  ASSERT_TRUE(run.Run(settings));
  const double after = MeasureAccuracy(run.Monitor(), settings).uniformity_percent;
  EXPECT_LT(after, before / 2);

  const UniformityResultData& verified = run.Record().detail.measurement_data.uniformity_result;
  const double centre = verified.reference_measure_data_.measure_contexts.at(0).xyz.Y;
  double reported = 0;
  for (const FograMeasurementData& position : verified.fogra_measure_data_vector_) {
    // Keeps the largest relative distance from the centre; 114 against 120 gives 0.05. The bench's
    // own figure is in percent, hence the factor 100 below.
    reported = std::max(reported, std::abs(position.measure_contexts.at(0).xyz.Y / centre - 1));
  }
  EXPECT_NEAR(100 * reported, after, 0.5);
}

// The worker must stay where it is, however long this takes; a slow machine only weakens the check.
void ExpectNoReadings(ObservedRun& run) {
  const int count = run.reading_count;
  for (int i = 0; i < 20; ++i) {
    // The pause is requested anew in each pass, and events are handled so that a worker waiting on
    // the blocking progress signal is let go. What holds it must be the pause and not this thread.
    run.p_engine->SetResume(false);
    QThread::msleep(1);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(run.reading_count, count);
}

TEST(HardwareRun, StaysPausedUntilItIsResumed) {
  for (const int reading : {30, 100}) {  // Among the ramps, and among the verification's patches.
    ObservedRun run;
    run.on_reading = [&](MeasureContext&) {
      if (run.reading_count == reading) run.p_engine->SetResume(false);
    };
    run.Start(kHardwareRun.ToTarget());
    while (run.reading_count < reading)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ExpectNoReadings(run);
    // A paused run still occupies the engine, so a second Start has to be refused without
    // disturbing the first, which then finishes.
    EXPECT_FALSE(run.p_engine->Start(kHardwareRun.ToTarget(), run.p_monitors, nullptr));
    run.p_engine->SetResume(true);
    EXPECT_TRUE(run.Wait());
  }
}

TEST(UniformityWalk, TakesNoConfirmationFromBeforeAPositionWasShown) {
  ObservedRun run;
  int shown_order = -1;
  // Each reading gives a confirmation too early. If the engine kept it, the next position would
  // count as confirmed at once and the walk would run on without the user.
  run.on_reading = [&](MeasureContext&) { run.p_engine->SetResume(true); };
  run.on_position = [&](int order) { shown_order = order; };
  run.Start(WithGrid(kHardwareRun).ToTarget());
  for (int order = 0; order < 3; ++order) {
    while (shown_order < order) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const int count = run.reading_count;
    // Time in which a leftover confirmation would show itself by a further position or reading.
    // Only the SetResume below may move the walk on.
    QThread::msleep(20);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown_order, order);
    EXPECT_EQ(run.reading_count, count);
    run.p_engine->SetResume(true);
  }
  run.p_engine->Cancel();
  EXPECT_FALSE(run.Wait());
}

TEST(HardwareRun, FinishesAlthoughTheMonitorRefusesTheLesserCommands) {
  ObservedRun run;
  for (const Command command : {Command::OsdLock, Command::EnergySaving, Command::Firmware,
                                Command::ReadMatrix, Command::SetTime}) {
    run.Monitor().Fail(command);
  }
  // The first belongs to the slot's initialisation.
  run.Monitor().Fail(Command::Brightness, {.after = 1});
  ASSERT_TRUE(run.Run(kHardwareRun));
  EXPECT_LT(MeasureAccuracy(run.Monitor(), kHardwareRun).mean_de, 0.6);
  // The record has to name the brightness that the monitor really holds, even though brightness
  // commands were refused on the way.
  EXPECT_EQ(run.Record().target.GetBrightness(), run.Monitor().State().brightness);
}

TEST(SoftwareRun, CorrectsThroughTheRampAndRecordsNothingForTheScaler) {
  ObservedRun run(ShippedBench("office.ini"));
  // ExpectReleased wants this status gone after the run, so here it has to be present at each
  // reading.
  run.on_reading = [&](MeasureContext&) { EXPECT_EQ(run.Monitor().State().osd_status, 8); };
  ASSERT_TRUE(run.Run(kSoftwareRun));
  run.ExpectReleased();
  EXPECT_EQ(run.Record().detail.scalar_data, ScalarCalibrationData());
  // A table value of 1 corresponds to 65280, which is 255 × 256, in the monitor's ramp. Index 2 is
  // blue, and one count is left for rounding.
  EXPECT_NEAR(run.Record().detail.vcgt_data.blue.at(200) * 65280,
              run.Monitor().State().ramp[2][200], 1);
  EXPECT_TRUE(run.p_engine->GetIccProfile().GetTag("vcgt"));
  // Measured at the tuned brightness, not at the 260 cd/m² of the search's upper end.
  EXPECT_THAT(run.Record().max_luminance, AllOf(Gt(120), Lt(145)));
}

TEST(SoftwareRun, FinishesOnAMonitorWithoutDdc) {
  for (const double noise : {0.0, 0.0005}) {
    Bench::BenchFile file = ShippedBench("office.ini");
    file.monitors[0].ddc = false;
    file.sensors[0].noise = noise;
    ObservedRun run(file);
    ASSERT_TRUE(run.Run(kSoftwareRun));
    EXPECT_LT(MeasureAccuracy(run.Monitor(), kSoftwareRun).mean_de, 1.0);
  }
}

// Without a monitor control, or without a monitor in it, the ramp still corrects the colours.
TEST(SoftwareRun, FinishesWithoutAnyRoadToTheMonitorsControls) {
  for (const bool has_monitor_manager : {false, true}) {
    ObservedRun run(ShippedBench("office.ini"));
    run.Monitor().ClearReceived();
    // The engine is started directly because the manager handed to it is what varies here, and Run
    // takes none. Start only begins the run, so Wait has to follow.
    ASSERT_TRUE(run.p_engine->Start(
        kSoftwareRun.ToTarget(), has_monitor_manager ? std::make_shared<MonitorManager>() : nullptr,
        run.p_installer));
    ASSERT_TRUE(run.Wait());
    EXPECT_THAT(run.ending, ElementsAre("finish"));
    run.ExpectReleased();
    EXPECT_THAT(run.Monitor().Received(Command::Brightness), IsEmpty());
    EXPECT_NEAR(run.Record().detail.vcgt_data.blue.at(200) * 65280,
                run.Monitor().State().ramp[2][200], 1);
    EXPECT_LT(MeasureAccuracy(run.Monitor(), kSoftwareRun).mean_de, 1.0);
  }
}

TEST(SoftwareRun, CorrectsTowardsATableCurve) {
  ObservedRun run(ShippedBench("office.ini"));
  CalibrationTarget target = kSoftwareRun.ToTarget();
  // Level 102 is 102 / 255 = 0.4, exactly the middle row of the table, so the expected 0.3 does
  // not depend on the interpolation. A power curve of 2.2 would give about 0.13 there.
  target.user_target_color_space_.gamma = GammaValue(
      GammaValue::kUserCurve, GammaValue::Rows(3, {0, 0.4, 1}), GammaValue::Rows(3, {0, 0.3, 1}));
  ASSERT_TRUE(run.Run(target));
  EXPECT_NEAR(Luminance(run.Monitor(), 102) / Luminance(run.Monitor(), 255), 0.3, 0.01);
}

TEST(VerificationRun, TellsACalibratedMonitorFromARawOneWithoutTouchingIt) {
  ObservedRun run;
  // Reads the record anew at each call, so it speaks of the latest run. The results must not be
  // empty, since the maximum of an empty range is undefined.
  const auto worst = [&] {
    return std::ranges::max(run.Record().detail.measurement_data.result, {},
                            &ResultData::delta_e_2000)
        .delta_e_2000;
  };
  // Forgets earlier commands, so that the empty list afterwards means that the verification itself
  // sent none.
  run.Monitor().ClearReceived();
  ASSERT_TRUE(run.Run(WithGrid(kVerificationRun)));
  EXPECT_THAT(run.Monitor().Received(), IsEmpty());
  EXPECT_GT(worst(), 5);
  EXPECT_EQ(
      run.Record().detail.measurement_data.uniformity_result.fogra_measure_data_vector_.size(), 9U);

  // The bench keeps its corrected state from this run, and that is what the next verification
  // measures.
  ASSERT_TRUE(run.Run(kHardwareRun));
  ASSERT_TRUE(run.Run(kVerificationRun));
  EXPECT_LT(worst(), 2);
  EXPECT_NEAR(run.Record().max_luminance, 120, 2);
}

}  // namespace
