/*
 * Tests the desktop back-end from two sides: a call goes in through the seams, and its outcome is
 * read back from the X server by a separate client or brought about by a command-line tool. The
 * fixtures start a server and an application for each test, while one test runs without an X
 * server and the USB test needs neither. One known ramp and one judge of it serve the gamma tests.
 * Environment variables outlive a test in this process, so the tests that set Wayland ones unset
 * them again.
 */
#include <QScreen>
#include <QTest>
#include <future>
#include <numeric>

#include "Platform/Desktop/DeviceWatcher.h"
#include "Platform/KeepAwake.h"
#include "tests/Platform/Desktop/OnDesktop.h"
#include "tests/Platform/Desktop/OtherClient.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EventLoop.h"

namespace {

using Platform::DeviceEvent;
using Platform::GammaRamp;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Red is linear, green half of that, and blue the square.
GammaRamp TestRamp() {
  // The top red entry is 255 * 256 = 65280, not 65535. The back-end is expected to stretch values
  // by 257/256, so that the server then holds 65535 there.
  GammaRamp ramp;
  for (int level = 0; level < 256; ++level) {
    ramp[0][level] = level * 256;
    ramp[1][level] = level * 128;
    // Adding 127 before the division by 255 rounds to the nearest: level 128 gives 4194431 / 255 =
    // 16448.
    ramp[2][level] = (level * level * 256 + 127) / 255;
  }
  return ramp;
}

// Judges by relative position, so ramps of 256 entries and longer ones are held to the same
// curves. A failed ASSERT leaves just this function, and an empty ramp runs no check, so a caller
// that depends on the length asserts it first.
void ExpectTestRamp(const std::array<std::vector<int>, 3>& ramps) {
  for (std::size_t index = 0; index < ramps[0].size(); ++index) {
    const double x = static_cast<double>(index) / static_cast<double>(ramps[0].size() - 1);
    ASSERT_NEAR(ramps[0][index], 65535 * x, 1) << index;
    ASSERT_NEAR(ramps[1][index], 65535 * x / 2, 1) << index;
    ASSERT_NEAR(ramps[2][index], 65535 * x * x, 2) << index;
  }
}

TEST_F(OnDesktop, ListsQtsScreenWithTheEdidOfItsOutput) {
  ASSERT_EQ(Displays()->List().size(), 1U);
  EXPECT_TRUE(Displays()->List()[0].edid.empty());

  // The bytes 0 to 255 include zero and values above 127, so reading the EDID as text would show.
  // The displays were listed before, so this also proves that the next list is read afresh.
  std::vector<std::uint8_t> edid(256);
  std::iota(edid.begin(), edid.end(), 0);
  OtherClient().SetEdid("screen", edid);
  const Platform::Display display = Displays()->List()[0];
  EXPECT_EQ(display.name, QGuiApplication::primaryScreen()->name().toStdString());
  EXPECT_EQ(display.rectangle, QRect(0, 0, 1920, 1080));
  EXPECT_EQ(display.edid, edid);
}

TEST_F(OnDesktop, AnotherClientReadsTheRampThatAWorkerWrote) {
  // get() waits for the worker, and by then the ramp must have reached the server, since the other
  // client asks for it at once.
  ASSERT_TRUE(std::async(std::launch::async, [] {
                return Displays()->SetGammaRamp("screen", TestRamp());
              }).get());
  const auto ramps = OtherClient().Ramps("screen");
  ASSERT_EQ(ramps[0].size(), 256U);
  ExpectTestRamp(ramps);

  GammaRamp too_high = TestRamp();
  // Stretched by 257/256, 65535 would come to about 65791, more than 16 bits can hold. The entry
  // has to stop at 65535 rather than wrap round to a dark value.
  too_high[0][255] = 65535;
  ASSERT_TRUE(Displays()->SetGammaRamp("screen", too_high));
  EXPECT_EQ(OtherClient().Ramps("screen")[0][255], 65535);
}

TEST_F(OnDesktop, RefusesARampThatNobodyWouldSeeAndSaysWhy) {
  const auto before = OtherClient().Ramps("screen");
  CapturedLog log;
  EXPECT_FALSE(Displays()->SetGammaRamp("HDMI-9", TestRamp()));
  EXPECT_THAT(log.Take(), Contains(HasSubstr("HDMI-9")));
  EXPECT_EQ(OtherClient().Ramps("screen"), before);
}

TEST_F(OnDesktop, LetsAnXServerThatIsNoXwaylandTakeTheRampWhateverTheEnvironmentSays) {
  // As in a program started from a terminal of a Wayland session on another X server.
  for (const auto& [variable, value] :
       {std::pair{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}}) {
    qputenv(variable, value);
  }
  EXPECT_FALSE(Displays()->IsWaylandSession());
  EXPECT_TRUE(Displays()->SetGammaRamp("screen", TestRamp()));
  // The checks above are EXPECTs, which carry on after a failure, so the variables are unset
  // either way.
  qunsetenv("XDG_SESSION_TYPE");
  qunsetenv("WAYLAND_DISPLAY");
  ExpectTestRamp(OtherClient().Ramps("screen"));
}

TEST_F(OnDesktop, HoldsTheScreenSaverBackWhileARequestStands) {
  const OtherClient client;
  const auto is_saving = [&] { return client.IsScreenSaverOn(); };
  {
    // The inner request begins and ends while this one stands; its end must not release the hold.
    const Platform::StayAwake outer;
    { const Platform::StayAwake inner; }
    // The saver is now due after one idle second, so two seconds are enough to see it come on if
    // nothing holds it back.
    RunTool("xset", {"s", "1"});
    EXPECT_FALSE(QTest::qWaitFor(is_saving, 2000));
  }
  EXPECT_TRUE(QTest::qWaitFor(is_saving, 60000));
}

TEST(DesktopWithoutX, FailsSoftly) {
  qputenv("QT_QPA_PLATFORM", "minimal");
  int argument_count = 0;
  const QGuiApplication application(argument_count, nullptr);
  // Declared after the application, so destroyed before it.
  const Platform::Desktop desktop;
  const Platform::StayAwake awake;
  const auto displays = Platform::DisplaysSeam().Get()->List();
  ASSERT_EQ(displays.size(), 1U);
  CapturedLog log;
  EXPECT_FALSE(Platform::DisplaysSeam().Get()->SetGammaRamp(displays[0].key, TestRamp()));
  QString path;
  EXPECT_FALSE(Platform::ColorManagementSeam().Get()->GetCurrentProfile(displays[0].key, path));
  EXPECT_THAT(log.Take(),
              testing::AllOf(testing::SizeIs(2), testing::Each(HasSubstr("No X server"))));

  // Without an X server, either is set in a Wayland session and tells that no ramp can be set.
  EXPECT_FALSE(Platform::DisplaysSeam().Get()->IsWaylandSession());
  // The variables are set one at a time, so each has to suffice alone. ElementsAre with one
  // matcher also demands exactly one log line per round.
  for (const auto& [variable, value] :
       {std::pair{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}}) {
    qputenv(variable, value);
    EXPECT_TRUE(Platform::DisplaysSeam().Get()->IsWaylandSession()) << variable;
    EXPECT_FALSE(Platform::DisplaysSeam().Get()->SetGammaRamp(displays[0].key, TestRamp()));
    qunsetenv(variable);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("under Wayland"))) << variable;
  }
}

TEST_F(OnTwoOutputs, KeepsSeparateRampsOfTheOutputsOwnLength) {
  const auto displays = Displays()->List();
  ASSERT_EQ(displays.size(), 2U);
  EXPECT_EQ(displays[1].name, "DUMMY1");
  EXPECT_EQ(displays[1].rectangle, QRect(1920, 0, 1920, 1080));

  ASSERT_TRUE(Displays()->SetGammaRamp(displays[0].key, Platform::LinearGammaRamp()));
  ASSERT_TRUE(Displays()->SetGammaRamp(displays[1].key, TestRamp()));
  const auto ramps = OtherClient().Ramps("DUMMY1");
  // More entries than the 256 levels given, so those in between have to be interpolated.
  ASSERT_GT(ramps[0].size(), 256U);
  ExpectTestRamp(ramps);
  // The test ramp's red is linear but its green is half that, so this fails if the second write
  // reached DUMMY0 as well.
  EXPECT_EQ(OtherClient().Ramps("DUMMY0")[1], ramps[0]);
}

TEST_F(OnTwoOutputs, SwitchingOneOffRaisesADisplayEvent) {
  bool is_removed = false;
  // Destroyed before is_removed, which ends the connection while the captured variable still
  // exists.
  const QObject connections;
  QObject::connect(&Platform::DeviceEvents::Instance(), &Platform::DeviceEvents::SignalDeviceEvent,
                   &connections, [&](const DeviceEvent& event) {
                     is_removed |= event.kind == DeviceEvent::Kind::Display &&
                                   event.action == DeviceEvent::Action::Removed &&
                                   event.name == "DUMMY1";
                   });
  RunTool("xrandr", {"--output", "DUMMY1", "--off"});
  ASSERT_TRUE(RunEventsUntil([&] { return is_removed; }));
  EXPECT_EQ(Displays()->List().size(), 1U);
  EXPECT_FALSE(Displays()->SetGammaRamp("DUMMY1", TestRamp()));
}

// Linux reports "bind" when a driver takes a device that "add" has already announced, so an event
// for both would count one plug-in twice.
TEST(UsbEvent, TellsHubsFromDevicesAndPassesOverDriverBinding) {
  const DeviceEvent hub = Platform::UsbEvent("add", "9/0/1", "usb1").value();
  EXPECT_EQ(hub.kind, DeviceEvent::Kind::UsbHub);
  EXPECT_EQ(hub.action, DeviceEvent::Action::Arrived);
  const DeviceEvent device = Platform::UsbEvent("remove", "239/2/1", "usb1").value();
  EXPECT_EQ(device.kind, DeviceEvent::Kind::UsbDevice);
  EXPECT_EQ(device.action, DeviceEvent::Action::Removed);
  EXPECT_FALSE(Platform::UsbEvent("bind", "0/0/0", "usb1"));
}

}  // namespace
