// However a run is stopped, it ends in the same way.
#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <random>
#include <utility>

#include "Calibration/monitor/Timing.h"
#include "tests/Calibration/Flow/ObservedRun.h"

namespace {

using namespace testing;
using Bench::Command;

// Begins with a finished run, whose result every stopped run must leave alone.
struct StoppedRun : Test, ObservedRun {
  // Completes a real run first and keeps copies of its result and profile tags. Without them, a
  // stopped run that wiped everything could not be told from one that changed nothing.
  StoppedRun() {
    EXPECT_TRUE(ObservedRun::Run(kHardwareRun));
    earlier_results = Record().detail.measurement_data.result;
    earlier_tags = p_engine->GetIccProfile().GetTags();
  }

  // Makes one run that has to fail and checks how it ended: the cancel, its message and the end of
  // the thread in this order, with the progress back at 0. The received commands are cleared
  // first, because CancelText looks at them after the run and must see only those of this run.
  void ExpectStopped(const CalibrationTarget& target, const char* text = kCancelledText) {
    Monitor().ClearReceived();
    EXPECT_FALSE(ObservedRun::Run(target));
    EXPECT_THAT(ending, ElementsAre("cancel", CancelText(text), "thread end"));
    EXPECT_EQ(progress.back(), 0);
    ExpectNothingLost();
    log.Take();
  }
  void ExpectStopped(const RunSettings& settings, const char* text = kCancelledText) {
    ExpectStopped(settings.ToTarget(), text);
  }
  // The first run that initialises the slot, even in vain, wipes the earlier run's calibration,
  // which was never saved, so nothing can give it back; the runs after it find nothing to lose.
  Matcher<std::string> CancelText(const char* text) {
    // Either sign is enough. An Initialize that was refused may leave the calibration in place,
    // while a handler that clears the received commands in the middle of a run can remove the
    // trace of one that worked.
    const bool has_initialised =
        !Monitor().Received(Command::Initialize).empty() || !Monitor().State().calibrated;
    // The exchange is reached only if the slot was initialised, so runs that stop earlier do not
    // use up the flag. The first run that gets here finds true and expects the longer text. Later
    // ones find false and expect the plain text, although the slot still counts as not calibrated.
    if (!has_initialised || !std::exchange(holds_earlier, false)) return Eq(text);
    // The two ends of the text are matched, and whatever stands between them is left open.
    return AllOf(StartsWith(std::string(text) + "\n\nCal 1 no longer holds its calibration of 20"),
                 EndsWith(" Cal 1 is now not calibrated: import a calibration from the history or "
                          "calibrate again."));
  }
  void ExpectNothingLost() {
    ExpectReleased();
    EXPECT_TRUE(Record().detail.measurement_data.result == earlier_results);
    EXPECT_TRUE(p_engine->GetIccProfile().GetTags() == earlier_tags);
  }
  // Starts a run and delivers events until it waits at the first uniformity position.
  void StartAndReachTheGate() {
    bool is_waiting = false;
    // The handler neither resumes nor cancels, so the run stays at this position until the test
    // acts. It must be set before Start, or the first position could pass unnoticed.
    on_position = [&](int) { is_waiting = true; };
    // The finished run from the constructor has left its own entries here, which would spoil the
    // later comparisons.
    ending.clear();
    Start(WithGrid(kHardwareRun).ToTarget());
    while (!is_waiting) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }

  std::vector<ResultData> earlier_results;
  IccProfile::TagMap earlier_tags;
  bool holds_earlier = true;  // The slot, the earlier run's calibration.
};

TEST_F(StoppedRun, WhenTheMonitorRefusesOneFrameOfTheCorrection) {
  struct Case {
    Command refused;
    int after;
    Command never_sent;
  };
  using enum Command;
  // Each case refuses one command and names one that would follow it. With 20 for PostGamma, the
  // refusal comes in the middle of a longer series. UniformitySwitch is refused at its first and
  // at its second use, and Unknown stands where the case names no following command.
  for (const auto& [refused, after, never_sent] :
       {Case{EnterSlot, 0, PreGamma}, Case{Initialize, 0, PreGamma}, Case{PreGamma, 0, Matrix},
        Case{Matrix, 0, PostGamma}, Case{PostGamma, 20, Apply}, Case{Apply, 0, UniformityStart},
        Case{UniformityStart, 0, UniformityGains}, Case{UniformitySwitch, 0, UniformityGains},
        Case{UniformityGains, 3, UniformitySave}, Case{UniformitySave, 0, Unknown},
        Case{UniformitySwitch, 1, Unknown}}) {
    SCOPED_TRACE(static_cast<int>(refused));
    // Only one frame is refused and the next would be accepted, so a run that overlooked the
    // refusal would carry on and send never_sent.
    Monitor().Fail(refused, {.after = after, .count = 1});
    ExpectStopped(WithGrid(kHardwareRun));
    EXPECT_THAT(Monitor().Received(never_sent), IsEmpty());
    // The correction must be off even if the refusal came after it had been switched on.
    EXPECT_FALSE(Monitor().State().uniformity_on);
  }
}

TEST_F(StoppedRun, WhenSomethingThatItNeedsIsMissing) {
  for (const RunSettings& settings : {kHardwareRun, kSoftwareRun, kVerificationRun}) {
    CalibrationTarget target = settings.ToTarget();
    target.SetVerificationPattern(5);
    ExpectStopped(target);
    // The run has to stop before it changes even the brightness.
    EXPECT_THAT(Monitor().Received(Command::Brightness), IsEmpty());
  }
  ExpectStopped(RunSettings{.type = static_cast<CalibrationType>(7)});
  Monitor().Fail(Command::GammaRamp);
  ExpectStopped(kSoftwareRun);
  // Only the refusal is undone here, so that the next run stops for the lack of an installer and
  // not for the ramp. What is removed from here on stays removed.
  Monitor().Repair();
  p_installer.reset();
  ExpectStopped(kSoftwareRun);
  Monitor().SetHubPlugged(false);
  ExpectStopped(kHardwareRun);
  p_monitors = std::make_shared<MonitorManager>();
  ExpectStopped(kHardwareRun);
}

TEST_F(StoppedRun, WhenTheInstrumentFails) {
  // The failure starts among the ramp readings, before any of the correction has been sent.
  bench.GetSensor().FailReadings({.after = 40});
  ExpectStopped(kHardwareRun);
  EXPECT_THAT(Monitor().Received(Command::PreGamma), IsEmpty());
}

// A failed reading cancels the run too, so none may reach the monitor.
TEST_F(StoppedRun, WhenItIsCancelledDuringAnyReading) {
  for (const RunSettings& settings : {kHardwareRun, kSoftwareRun, WithGrid(kVerificationRun)}) {
    bool is_cancelled = false;
    Platform::GammaRamp ramp{};
    // The loop tries each reading up to this count, so the run must take at least as many. If it
    // took fewer, it would finish before the cancel and ExpectStopped would fail.
    const int last_reading = settings.type == CalibrationType::Verification ? 60 : 110;
    for (int reading = 1; reading <= last_reading; ++reading) {
      SCOPED_TRACE(reading);
      on_reading = [&](MeasureContext&) {
        if (reading_count != reading) return;
        is_cancelled = p_engine->Cancel();
        // Clearing the commands and copying the ramp at the moment of the cancel limits the checks
        // below to what the monitor receives afterwards.
        Monitor().ClearReceived();
        ramp = Monitor().State().ramp;
      };
      // A software run may have set a ramp, so each round starts from the same one.
      ASSERT_TRUE(p_installer->ResetGammaRamp());
      ExpectStopped(settings);
      // Shows that the handler was reached and the cancel accepted, and resets the flag for the
      // next reading.
      ASSERT_TRUE(std::exchange(is_cancelled, false));
      // The run may finish a short series of readings after the cancel, but must not go on
      // measuring.
      EXPECT_LE(reading_count, reading + 8);
      EXPECT_THAT(Monitor().Received(Command::PreGamma), IsEmpty());
      EXPECT_TRUE(Monitor().State().ramp == ramp);
    }
  }
}

TEST_F(StoppedRun, WhenItIsCancelledAtAnyUniformityPosition) {
  for (int gate = 0; gate < 18; ++gate) {
    SCOPED_TRACE(gate);
    int passed = 0;
    int readings_at_cancel = 0;
    on_position = [&](int) {
      readings_at_cancel = reading_count;
      // Resumes at the positions before the chosen one and cancels there. With gate 2, the counter
      // passes 0 and 1, which resume, and cancels at 2.
      passed++ == gate ? p_engine->Cancel() : p_engine->SetResume(true);
    };
    ExpectStopped(WithGrid(kHardwareRun));
    EXPECT_EQ(reading_count, readings_at_cancel + 1);  // Only the closing black.
  }
}

TEST_F(StoppedRun, WhenItIsCancelledWhilePaused) {
  for (const int reading : {30, 100}) {
    on_reading = [&](MeasureContext&) {
      if (reading_count != reading) return;
      p_engine->SetResume(false);
      // The cancel comes from a timer and not from the handler, so that the handler returns and
      // the run is already waiting when it arrives. A cancel must end the wait by itself, without
      // a resume.
      QTimer::singleShot(10, &observer, [this] { p_engine->Cancel(); });
    };
    ExpectStopped(kHardwareRun);
    // One more reading is allowed, as after a cancel at a uniformity position. More would mean
    // that the pause was ignored.
    EXPECT_EQ(reading_count, reading + 1);
  }
}

TEST_F(StoppedRun, WhenItIsCancelledAtRandomMoments) {
  // The fixed seed repeats the choice of readings and delays, but where the worker stands when the
  // cancel arrives still depends on the threads.
  std::mt19937 random(5);
  for (int round = 0; round < 60; ++round) {
    const RunSettings settings = round % 2 == 0 ? WithGrid(kHardwareRun) : kSoftwareRun;
    const int reading = 1 + static_cast<int>(random() % 100);
    ASSERT_TRUE(p_installer->ResetGammaRamp());
    // Queued, so that the cancel comes while the worker is busy between two readings.
    on_reading = [&](MeasureContext&) {
      if (reading_count != reading) return;
      QTimer::singleShot(0, &observer, [&] {
        QThread::usleep(random() % 300);
        p_engine->Cancel();
      });
    };
    ExpectStopped(settings);
  }
}

TEST_F(StoppedRun, WhenTheReadingsMakeNoSense) {
  struct Case {
    int first, last;  // The readings that are replaced.
    TL::XYZ light;
    const char* text = kSensorText;
  };
  const TL::XYZ nan(NAN, NAN, NAN);
  // Three equal primaries, as in the case for readings 3 to 5, span no gamut, though each reading
  // alone is plausible. Where the bad light comes after the first look at the panel, in the second
  // look or in the refinement, the plain cancel text is expected instead of the one about the
  // sensor.
  for (const auto& [first, last, light, text] :
       {Case{1, 1, {28, 29.99, 32}}, Case{1, 1, nan},                 // White.
        Case{3, 3, nan}, Case{3, 3, {}}, Case{3, 5, {95, 100, 108}},  // The primaries.
        Case{9, 13, nan, kCancelledText},                             // The panel once more.
        Case{14, 32, {}}, Case{40, 40, nan},                          // The ramps.
        Case{71, 80, {}, kCancelledText}}) {                          // The refinement.
    SCOPED_TRACE(first);
    on_reading = [&, first = first, last = last, light = light](MeasureContext& reading) {
      if (reading_count >= first && reading_count <= last) reading.xyz = light;
    };
    ExpectStopped(kHardwareRun, text);
    EXPECT_THAT(Monitor().Received(Command::PreGamma), IsEmpty());
  }
}

TEST_F(StoppedRun, WhenAUniformityPositionIsDark) {
  on_position = [&](int order) {
    // Darkness starts at this position and stays, since the handler remains in place for all later
    // readings. The positions before it are measured normally.
    if (order == 4) on_reading = [](MeasureContext& reading) { reading.xyz = {}; };
    p_engine->SetResume(true);
  };
  ExpectStopped(WithGrid(kHardwareRun), kSensorText);
  EXPECT_THAT(Monitor().Received(Command::UniformityGains), IsEmpty());
}

TEST_F(StoppedRun, WithoutAMessageWhenTheProgramQuits) {
  StartAndReachTheGate();
  // ShutDown waits for the worker and returns true once it has ended. The single entry shows that
  // neither the message nor the end of the thread is reported during a quit.
  EXPECT_TRUE(p_engine->ShutDown(std::chrono::minutes(1)));
  EXPECT_THAT(ending, ElementsAre("cancel"));
  ExpectNothingLost();
}

TEST_F(StoppedRun, GivesTheOsdBackWhenTheProgramCannotWaitForIt) {
  StartAndReachTheGate();
  // With no time to wait, ShutDown returns false while the worker may still run, yet the OSD must
  // be unlocked by then.
  EXPECT_FALSE(p_engine->ShutDown(std::chrono::milliseconds(0)));
  EXPECT_FALSE(Monitor().State().osd_locked);
  // The worker still uses the members of the fixture, so the test has to wait for it before they
  // are destroyed.
  EXPECT_FALSE(Wait());
}

// Virtual time on which the monitor applies its calibration until the test lets it finish.
struct SlowApply : Platform::Clock {
  Duration Now() const override { return time.Now(); }
  void Spin(Duration duration) override { time.Spin(duration); }
  void Sleep(Duration duration) override {
    // The wait for the monitor to apply is recognised by its duration. The calling thread then
    // blocks in real time until the flag is cleared, while other sleeps only move the virtual
    // time.
    if (duration == MonitorTiming::kApplyWait) {
      is_applying = true;
      is_applying.wait(true);
    }
    time.Sleep(duration);
  }

  Platform::VirtualClock time;
  // Set by the worker and cleared by the test, and at the same time the signal that the test
  // watches for.
  std::atomic<bool> is_applying = false;
};

TEST_F(StoppedRun, GivesTheOsdBackWhenTheProgramQuitsWhileTheMonitorApplies) {
  const auto p_clock = std::make_shared<SlowApply>();
  // Moves the new clock on by the time of the one it replaces, so that time does not run backwards
  // for the engine.
  p_clock->time.Sleep(Platform::GetClock()->Now());
  const Platform::ScopedBackEnd<Platform::Clock> slow(Platform::ClockSeam(), p_clock);
  // The loop also ends when the run does, or a run that never reached the apply step would hang
  // the test.
  Start(kHardwareRun.ToTarget());
  while (!p_clock->is_applying && p_engine->IsRunning()) QCoreApplication::processEvents();

  // The worker is blocked in Sleep and cannot end within these 20 ms, so the OSD has to be
  // unlocked without its help.
  EXPECT_FALSE(p_engine->ShutDown(std::chrono::milliseconds(20)));
  EXPECT_FALSE(Monitor().State().osd_locked);
  EXPECT_TRUE(p_engine->IsRunning()) << "tells the program not to destroy what the worker uses";

  p_monitors->CloseMonitorFunctioner();
  // The flag must be cleared before the notification, because a waiter that still finds true goes
  // back to waiting. Without both steps, Wait below would never return.
  p_clock->is_applying = false;
  p_clock->is_applying.notify_all();
  EXPECT_FALSE(Wait());
  ExpectNothingLost();
}

TEST_F(StoppedRun, DoesNotHoldUpAQuitUnderItsMessage) {
  StartAndReachTheGate();
  // Stands for a user who quits while the message is open. ShutDown is called from within the
  // presenter and must still return true, so the worker may not depend on the message being
  // closed. This presenter records nothing, which leaves the cancel as the only entry.
  p_engine->SetCancelMessagePresenter(
      [this](const QString&) { EXPECT_TRUE(p_engine->ShutDown()); });
  p_engine->Cancel();
  EXPECT_FALSE(Wait());
  EXPECT_THAT(ending, ElementsAre("cancel"));
  ExpectNothingLost();
}

}  // namespace
