/*
 * Drives the patch controller on a simulated monitor and sensor, and checks when it repeats a
 * reading and when it gives up. The measuring tests place the window, start a run, set a colour
 * and count the readings that Measure causes. One patch gets at most 31 readings. If the last is
 * valid but unchanged, it is accepted; if there is no usable one, the reading is zero and the run
 * is cancelled.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "Platform/Core/Clock.h"
#include "tests/Pellucor/Architecture/Controller/PatchWindowOnBench.h"
#include "tests/support/Gui/PatchWindowUser.h"

namespace {

using namespace std::chrono_literals;

// Its readings are the light itself, so an unchanged light gives an unchanged reading.
Bench::BenchFile WithExactSensor() {
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.sensors[0] = {.kind = "i1 Display Pro", .serial = "1", .noise = 0};
  return file;
}

class PatternDialogControllerTest : public testing::Test {
 protected:
  bool Init() {
    int unused = 0;
    InstName kind{};
    return controller.InitPatternPosition(unused, unused, kind, 0, 0, 1920, 1080);
  }

  void Start() {
    ASSERT_TRUE(Init());
    const PatchWindowUser user;
    ASSERT_TRUE(controller.StartCalibration());
  }

  // Gives the number of readings taken, which must lie a second apart.
  int Measure() {
    const int count = sensor.ReadingCount();
    const auto start = Platform::GetClock()->Now();
    reading = controller.Measure();
    const int taken = sensor.ReadingCount() - count;
    const auto elapsed = Platform::GetClock()->Now() - start;
    // Between n readings lie n - 1 pauses, so 31 take from 30 to 46.5 seconds. With none taken the
    // upper limit is zero, and Measure must return at once.
    EXPECT_GE(elapsed, (taken - 1) * 1s);
    EXPECT_LE(elapsed, taken * 1500ms);
    return taken;
  }

  double Luminance(int level) const {
    return app.bench.GetMonitor().TrueLight({level, level, level}).Y;
  }

  // Declared first, because the two references below point into it.
  PatchWindowOnBench app{WithExactSensor()};
  PatternDialogController& controller = app.controller;
  Bench::Sensor& sensor = app.bench.GetSensor();
  TL::XYZ reading;
};

TEST_F(PatternDialogControllerTest, RepeatsOnlyAReadingThatDidNotFollowANewPatch) {
  ASSERT_TRUE(app.p_instruments_delegate->SetCurrentInstWithName("i1 Display Pro"));
  Start();
  const auto start = Platform::GetClock()->Now();
  controller.SetColor({128, 128, 128});
  EXPECT_EQ(Platform::GetClock()->Now() - start, 350ms);
  EXPECT_EQ(Measure(), 1);
  EXPECT_NEAR(reading.Y, Luminance(128), 1e-3);

  controller.SetColor({128, 128, 128});
  EXPECT_EQ(Measure(), 1);

  // With a ramp of zeros every patch gives the same light.
  ASSERT_TRUE(app.bench.GetMonitor().SetGammaRamp({}));
  controller.SetColor({10, 10, 10});
  // The light differs from that of the patch before, so one reading will do. The next patch gives
  // the same light again and uses up all repeats.
  EXPECT_EQ(Measure(), 1);
  controller.SetColor({200, 200, 200});
  EXPECT_EQ(Measure(), 31);
  EXPECT_NEAR(reading.Y, Luminance(0), 1e-3);
  EXPECT_TRUE(app.p_window->isVisible());
}

TEST_F(PatternDialogControllerTest, NeverPassesOnAStaleReadingAndCancelsWhenNoneComes) {
  const QSignalSpy cancels(app.p_calibration_delegate.get(),
                           &CalibrationDelegate::CancelCalibration);
  Start();
  controller.SetColor({255, 255, 255});
  Measure();
  // Thirty failures leave just the last permitted reading to succeed; one more, as further down,
  // cancels the run.
  sensor.FailReadings({.count = 30});
  controller.SetColor({64, 64, 64});
  EXPECT_EQ(Measure(), 31);
  EXPECT_NEAR(reading.Y, Luminance(64), 1e-3);
  EXPECT_EQ(cancels.count(), 0);

  sensor.FailReadings({.count = 31});
  controller.SetColor({64, 64, 64});
  EXPECT_EQ(Measure(), 31);
  EXPECT_EQ(reading.Y, 0);
  EXPECT_EQ(cancels.count(), 1);
  EXPECT_FALSE(app.p_window->isVisible());
  // After the cancel no reading is taken until a new start.
  EXPECT_EQ(Measure(), 0);

  Start();
  controller.SetColor({64, 64, 64});
  Measure();
  EXPECT_NEAR(reading.Y, Luminance(64), 1e-3);
}

TEST_F(PatternDialogControllerTest, TakesNoReadingForThePatchWhileTheWindowIsMinimised) {
  const QSignalSpy cancels(app.p_calibration_delegate.get(),
                           &CalibrationDelegate::CancelCalibration);
  Start();
  controller.SetColor({255, 255, 255});
  app.p_window->showMinimized();
  // Queued, so the window comes back only when Measure lets events run; readings made before that
  // must not count.
  QMetaObject::invokeMethod(app.p_window.get(), "showFullScreen", Qt::QueuedConnection);
  EXPECT_GT(Measure(), 1);
  EXPECT_NEAR(reading.Y, Luminance(255), 1e-3);
  EXPECT_EQ(cancels.count(), 0);

  controller.SetColor({64, 64, 64});
  // Here the window disappears during the measurement and stays away, so the sensor's readings are
  // all rejected.
  QMetaObject::invokeMethod(app.p_window.get(), "showMinimized", Qt::QueuedConnection);
  EXPECT_EQ(Measure(), 31);
  EXPECT_EQ(reading.Y, 0);
  EXPECT_EQ(cancels.count(), 1);
}

TEST_F(PatternDialogControllerTest, RefusesARunWithoutAnInstrument) {
  sensor.SetPlugged(false);
  // The instruments have to be detected again before the unplugging is noticed.
  app.p_instruments_delegate->InitAll();
  EXPECT_FALSE(Init());
}

}  // namespace
