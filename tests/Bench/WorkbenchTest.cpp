/*
 * Drives a simulated bench of monitors and a light sensor, which `OnBench` puts behind the
 * platform's seams for as long as it lives. Each test builds its own bench, some from a shipped
 * file that is altered first. `TrueLight` is the noise-free value that painted windows, sensor
 * readings and gamma ramps are checked against. Cable changes take effect at once, but their
 * events arrive only when the Qt event loop runs.
 */
#include <gmock/gmock.h>

#include <QPainter>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <numeric>

#include "Platform/DeviceEvents.h"
#include "Platform/KeepAwake.h"
#include "Platform/SensorPlacement.h"
#include "Platform/UserFolders.h"
#include "tests/support/Bench/OnBench.h"

namespace {

using Platform::DeviceEvent;

constexpr Bench::Signal kWhite{255, 255, 255};

TEST(BenchLight, FollowsThePanelsFormula) {
  Bench::BenchFile file = ShippedBench("office.ini");
  file.monitors[0].panel = {.red = {0.64, 0.33},
                            .green = {0.30, 0.60},
                            .blue = {0.15, 0.06},
                            .white = {0.3127, 0.3290},
                            .gamma = {2, 3, 1},
                            .bend = {0, 0, 0.5},
                            .luminance = {50, 250},
                            .contrast = 100,
                            .falloff = 0.2};
  const OnBench bench(file);
  Bench::Monitor& monitor = bench.GetMonitor();
  // Brightness 25 of 100 lies a quarter of the way from 50 to 250 cd/m², which gives the 100 used
  // below.
  ASSERT_TRUE(monitor.SetVcp(0x10, 25));

  // Drives of 0.2, 0.4 and 0.2, the last bent to 0.2 − 0.5 · sin 72° / 2π; 100 cd/m².
  const double r = 1 + 99 * 0.04;
  // Contrast 100 leaves a black level of 1 under a white of 100, so the drive scales the other 99.
  // Green has gamma 3: 0.4³ = 0.064.
  const double g = 1 + 99 * 0.064;
  const double b = 1 + 99 * 0.124317;
  const Bench::Xyz light = monitor.TrueLight({51, 102, 51});
  // The matrix of IEC 61966-2-1.
  EXPECT_NEAR(light.X, 0.4124 * r + 0.3576 * g + 0.1805 * b, 0.001);
  EXPECT_NEAR(light.Y, 0.2126 * r + 0.7152 * g + 0.0722 * b, 0.001);
  EXPECT_NEAR(light.Z, 0.0193 * r + 0.1192 * g + 0.9505 * b, 0.001);
  // The loss grows with the squared distance from the centre and reaches the falloff of 0.2 in a
  // corner. At (0.75, 0.5) the square is 0.0625 against 0.5 in the corner, so an eighth of 20 is
  // lost: 97.5.
  EXPECT_NEAR(monitor.TrueLight(kWhite, {0, 1}).Y, 80, 1e-9);
  EXPECT_NEAR(monitor.TrueLight(kWhite, {0.75, 0.5}).Y, 97.5, 1e-9);
}

TEST(BenchSensor, HasSeededNoiseOfTheStatedSize) {
  const auto readings = [](std::uint32_t seed) {
    Bench::BenchFile file = ShippedBench("wide.ini");
    file.seed = seed;
    OnBench bench(file);
    bench.SetSignal(kWhite);
    std::vector<double> deviations(2000);
    // Dividing by the true light leaves only the relative noise of each reading.
    std::ranges::generate(deviations, [&] {
      return bench.GetSensor().Read().value().Y / bench.GetMonitor().TrueLight(kWhite).Y - 1;
    });
    return deviations;
  };
  const std::vector<double> first = readings(1);
  EXPECT_EQ(first, readings(1));
  EXPECT_NE(first, readings(2));
  // The squares are taken about zero and not about the mean, so a constant bias of the sensor
  // would also raise the result.
  const double squares = std::inner_product(first.begin(), first.end(), first.begin(), 0.0);
  EXPECT_NEAR(std::sqrt(squares / 2000), 0.0005, 0.00005);
}

// Black on the left, and `colour` on the right.
class HalfWindow : public QWidget {
 public:
  QColor colour = Qt::white;

 private:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Only the left edge moves: in a window 800 wide the colour starts at x = 400.
    painter.fillRect(rect().adjusted(width() / 2, 0, 0, 0), colour);
  }
};

TEST(BenchSensor, SeesWhatTheWindowHasPaintedUnderTheOutline) {
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.monitors.push_back(ShippedBench("office.ini").monitors[0]);
  const OnBench bench(file);
  // Compares without noise, so the sensor must see exactly this signal at this place of that
  // monitor.
  const auto expect_seen = [&](Bench::Signal signal, Bench::Position position, int monitor = 0) {
    EXPECT_DOUBLE_EQ(bench.GetSensor().TrueLight().X,
                     bench.GetMonitor(monitor).TrueLight(signal, position).X);
  };
  auto p_window = std::make_unique<HalfWindow>();
  p_window->setGeometry(380, 170, 800, 600);
  p_window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(p_window.get(), 60000));

  // The outline is given in window coordinates: 380 + 100 = 480 and 170 + 100 = 270, a quarter of
  // a 1920 by 1080 screen, over the black half. The next one, at 960 and 540, is the centre and
  // lies over the coloured half.
  Platform::AnnounceSensorOutline(p_window.get(), {100, 100});
  expect_seen({0, 0, 0}, {0.25, 0.25});
  Platform::AnnounceSensorOutline(p_window.get(), {580, 370});
  p_window->colour = QColor(10, 200, 30);
  // `update` only schedules a paint, so the sensor must still see white. `repaint` paints at once.
  p_window->update();
  expect_seen(kWhite, {});
  p_window->repaint();
  expect_seen({10, 200, 30}, {});

  p_window->hide();
  p_window->colour = QColor(200, 0, 0);
  // For a hidden window the new colour counts without any repaint.
  expect_seen({200, 0, 0}, {});
  p_window.reset();
  bench.GetSensor().MoveToMonitor(1);
  // With the window gone the last signal stays, now shown by the second monitor's own panel.
  expect_seen({200, 0, 0}, {}, 1);
}

TEST(BenchMonitor, RefusesFramesThatItCannotDecode) {
  const OnBench bench("compact.ini");
  Bench::Monitor& monitor = bench.GetMonitor();
  // The low bits of the first byte count the bytes between it and the last one: 0x84 announces
  // four where three follow.
  for (const Bench::Monitor::Bytes& frame : std::vector<Bench::Monitor::Bytes>{
           {},
           {0x84, 0x90, 0x70, 1, 0xFF},                    // Wrong length.
           {0x83, 0x90, 0x70, 4, 0xFF},                    // No such slot.
           {0x82, 0x90, 0x73, 0xFF},                       // Saving without a start.
           {0x87, 0x90, 0x30, 1, 0, 0, 0, 9, 0xFF},        // The other format.
           {0x87, 0x90, 0x30, 1, 1, 0, 101, 9, 0xFF},      // Beyond the table.
           {0x88, 0x90, 0x32, 1, 1, 3, 0, 0, 9, 0xFF}}) {  // No such channel.
    EXPECT_FALSE(monitor.SendToHub(frame)) << testing::PrintToString(frame);
    // A refused frame is still logged, even the empty one.
    EXPECT_FALSE(monitor.Received().back().accepted);
  }
  // Differs from the frame refused above only in the index, so 100 is the last entry of the table.
  EXPECT_TRUE(monitor.SendToHub({0x87, 0x90, 0x30, 1, 1, 0, 100, 9, 0xFF}));
}

TEST(Workbench, RaisesOneEventForEachChangeOfACable) {
  const OnBench bench;
  std::vector<std::pair<DeviceEvent::Kind, DeviceEvent::Action>> events;
  // Declared after `events`, so it is destroyed first and cuts the connection before the vector
  // that the lambda writes to is gone.
  const QObject connections;
  QObject::connect(
      &Platform::DeviceEvents::Instance(), &Platform::DeviceEvents::SignalDeviceEvent, &connections,
      [&](const DeviceEvent& event) { events.emplace_back(event.kind, event.action); });
  bench.GetSensor().SetPlugged(false);
  // Unplugging what is already unplugged must not raise a second event.
  bench.GetSensor().SetPlugged(false);
  EXPECT_FALSE(bench.GetSensor().Read());
  bench.GetMonitor().SetHubPlugged(false);
  bench.GetMonitor().SetPlugged(false);
  EXPECT_TRUE(Platform::DisplaysSeam().Get()->List().empty());
  bench.GetMonitor().SetPlugged(true);
  // The display list has already changed, yet nothing is delivered before the event loop runs.
  EXPECT_TRUE(events.empty());

  QCoreApplication::processEvents();
  using enum DeviceEvent::Kind;
  using enum DeviceEvent::Action;
  EXPECT_EQ(events,
            (decltype(events){
                {UsbDevice, Removed}, {UsbHub, Removed}, {Display, Removed}, {Display, Arrived}}));
}

TEST(Workbench, PlaysAWaylandSessionThatKeepsTheGammaRampToItself) {
  OnBench bench;
  Bench::Monitor& monitor = bench.GetMonitor();
  const std::shared_ptr<Platform::Displays> p_displays = Platform::DisplaysSeam().Get();
  const double white = monitor.TrueLight(kWhite).Y;
  Platform::GammaRamp half = Platform::LinearGammaRamp();
  for (auto& channel : half) {
    for (std::uint16_t& entry : channel) entry /= 2;
  }

  bench.PlayWaylandSession();
  EXPECT_TRUE(p_displays->IsWaylandSession());
  // The refusal must also leave the light as it was, which the next line checks.
  EXPECT_FALSE(p_displays->SetGammaRamp(monitor.Key(), half));
  EXPECT_EQ(monitor.TrueLight(kWhite).Y, white);

  bench.PlayWaylandSession(false);
  EXPECT_FALSE(p_displays->IsWaylandSession());
  ASSERT_TRUE(p_displays->SetGammaRamp(monitor.Key(), half));
  // A panel's curve bends below the straight line, so half the signal gives less than half the
  // light.
  EXPECT_LT(monitor.TrueLight(kWhite).Y, white / 2);
}

TEST(Workbench, KeepsItsFilesApartAndLeavesTheSeamsAsItFoundThem) {
  const QString usual = Platform::UserFolders::Configuration();
  {
    const OnBench bench;
    EXPECT_EQ(Platform::UserFolders::Configuration(), usual + "/bench");
    EXPECT_FALSE(bench.IsKeptAwake());
    // Keeps the bench awake by its lifetime, and ends before `bench` does.
    const Platform::StayAwake awake;
    EXPECT_TRUE(bench.IsKeptAwake());
  }
  EXPECT_EQ(Platform::UserFolders::Configuration(), usual);
  EXPECT_FALSE(Platform::DisplaysSeam().Get());
}

}  // namespace
