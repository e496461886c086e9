/*
 * Exercises the finding, naming and selecting of monitors, and the commands sent to them, mostly
 * on simulated benches. InitMonitor() builds the list and picks a current monitor; the capability
 * string of each monitor is then read and stored, since it decides which commands may be sent.
 * Functioners obtained from the manager carry those commands over the hub or the operating
 * system's I2C. The later tests count attempts, waits and traffic to pin down retries and
 * refusals.
 */
#include "Calibration/monitor/MonitorManager.h"

#include <gmock/gmock.h>

#include "Platform/Core/Clock.h"
#include "tests/support/Bench/OnBench.h"

namespace {

using namespace std::chrono_literals;
using Bench::Command;
using testing::ElementsAre;

// The office monitor, then the wide one.
Bench::BenchFile TwoMonitors() {
  // The order fixes the indices used below: GetMonitor(0) is the office monitor, BENCH0003, and
  // GetMonitor(1) the wide one, BENCH0001.
  Bench::BenchFile file = ShippedBench("office.ini");
  file.monitors.push_back(ShippedBench("wide.ini").monitors[0]);
  return file;
}

std::vector<std::string> Serials(const MonitorManager& manager) {
  std::vector<std::string> serials;
  EXPECT_TRUE(manager.GetAllMonitorSn(serials));
  return serials;
}

// As the application starts.
void Start(MonitorManager& manager) {
  // The filter must be off before InitMonitor(), or the office monitor would be left out of the
  // list.
  manager.filter_supported_monitors_ = false;
  ASSERT_TRUE(manager.InitMonitor(true));
  for (const std::string& serial : Serials(manager)) {
    std::string text;
    ASSERT_TRUE(manager.GetCapabilityStringBySN(serial, text));
    ASSERT_TRUE(manager.SetupCapabilityStringIntoMonitor(serial, text));
  }
}

// No bench is set up here, so queries must fail or return their markers, -1 and "_no_match_",
// rather than touch a monitor that does not exist.
TEST(MonitorManager, AnswersEmptyWithoutAMonitor) {
  MonitorManager manager;
  std::vector<std::string> serials;
  EDID edid;
  EXPECT_FALSE(manager.InitMonitor(true));
  EXPECT_FALSE(manager.GetAllMonitorSn(serials));
  EXPECT_FALSE(manager.GetCurrentMonitorEDID(edid));
  EXPECT_FALSE(manager.ChangeCurrentI2CApi(I2CType::OS));
  EXPECT_FALSE(manager.EnableColorCalFunctioner());
  EXPECT_FALSE(manager.GetMonitorFunctioner());
  EXPECT_EQ(manager.GetCurrentMonitorIndex(), -1);
  EXPECT_EQ(manager.GetMonitorSnByUniqueName("QX5102"), "_no_match_");
}

TEST(MonitorManager, ListsOnlyKnownModelsUntilTheFilterIsOff) {
  const OnBench bench(TwoMonitors());
  MonitorManager manager;
  ASSERT_TRUE(manager.InitMonitor(true));
  EXPECT_THAT(manager.GetAllMonitorName(), ElementsAre("QX5111-4K"));
  // The same manager is initialised again, so the new list must replace the old one instead of
  // adding to it.
  Start(manager);
  EXPECT_THAT(manager.GetAllMonitorName(), ElementsAre("OFFICE 24", "QX5111-4K"));
  // The wide monitor is second in the list, so the choice does not simply fall on the first.
  EXPECT_EQ(manager.GetCurrentMonitorSN(), "BENCH0001") << "the one with hardware calibration";
}

// The pairs of rows straddle a limit: QX5102 gains hardware calibration between 1.9 and 2.0,
// QX5106 SERIES between 6.0 and 6.1, so the minor number counts too. QX5111-4K passes at 0.0 but
// fails at 1.0 without a hub. For the last two models even 9.0 does not help.
TEST(MonitorManager, DecidesSupportByModelFirmwareAndHub) {
  const struct {
    const char* model;
    int major, minor;
    bool hub, hardware, uniformity;
  } cases[] = {
      {"QX5111-4K", 0, 0, true, true, true},     {"QX5111-4K", 1, 0, false, false, false},
      {"QX5102", 2, 0, true, true, false},       {"QX5102", 1, 9, true, false, false},
      {"QX5106 SERIES", 6, 1, true, true, true}, {"QX5106 SERIES", 6, 0, true, false, false},
      {"QX5101", 9, 0, true, false, false},      {"OTHER", 9, 0, true, false, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.model << ' ' << each.major << '.' << each.minor);
    Bench::BenchFile file = ShippedBench("wide.ini");
    file.monitors[0].model = each.model;
    file.monitors[0].firmware_major = each.major;
    file.monitors[0].firmware_minor = each.minor;
    file.monitors[0].hub = each.hub;
    // Bench and manager are made anew for each case, so nothing carries over from the case before.
    const OnBench bench(file);
    MonitorManager manager;
    Start(manager);
    EXPECT_EQ(manager.IfSupportsHardwareCal(), each.hardware);
    EXPECT_EQ(manager.IfSupportsUniformityCorrection(), each.uniformity);
  }
}

TEST(MonitorManager, KnowsAMonitorWithMorePixelsThanItsEdidCanState) {
  Bench::BenchFile file = ShippedBench("wide.ini");
  // An EDID detailed timing holds active pixels in 12 bits, at most 4095, so 4096 is the first
  // width that does not fit. The width expected below must therefore come from elsewhere.
  file.monitors[0].pixels = {4096, 2160};
  const OnBench bench(file);
  MonitorManager manager;
  Start(manager);
  MonitorInfo monitor;
  ASSERT_TRUE(manager.GetCurrentMonitorInfo(monitor));
  EXPECT_TRUE(monitor.supports_hardware_cal);
  EXPECT_EQ(monitor.width, 4096);
  EXPECT_EQ(monitor.edid.GetVerticalActivePixels(), 0) << "no timing rather than a wrong one";
}

// Stands in for the system's display list, so that a test can hand out EDID bytes and geometry of
// its own. Gamma ramps are refused.
class FixedDisplays : public Platform::Displays {
 public:
  std::vector<Platform::Display> List() override { return displays; }
  bool SetGammaRamp(const std::string&, const Platform::GammaRamp&) override { return false; }
  bool IsWaylandSession() override { return false; }

  std::vector<Platform::Display> displays;
};

TEST(MonitorManager, GivesEveryMonitorANameAndASerialOfItsOwn) {
  const auto edid = [](const std::string& model, const std::string& serial, std::uint8_t number) {
    Bench::MonitorSettings settings;
    settings.model = model;
    settings.serial = serial;
    auto bytes = Bench::Monitor(settings, 0).Edid();
    // Byte 12 is the low byte of the EDID's numeric serial. Byte 127 is the checksum, which makes
    // the block sum to 0 modulo 256; taking off what was added keeps it valid.
    bytes[12] = number;
    bytes[127] -= number;
    return bytes;
  };
  const auto p_displays = std::make_shared<FixedDisplays>();
  // The first two are identical. The third already owns "S-2", the name a simple counter would
  // give the second. The fourth has neither model nor text serial, and the fifth has no EDID at
  // all.
  p_displays->displays = {{"DP-1", "1", {}, edid("TWIN", "S", 7)},
                          {"DP-2", "2", {}, edid("TWIN", "S", 7)},
                          {"DP-3", "3", {}, edid("OTHER", "S-2", 0)},
                          {"DP-4", "4", {}, edid("", "", 77)},
                          {"DP-5", "5", {10, 20, 30, 40}, {}}};
  // Must be in place before InitMonitor() lists the displays.
  const Platform::ScopedBackEnd displays(Platform::DisplaysSeam(), p_displays);
  MonitorManager manager;
  manager.filter_supported_monitors_ = false;
  ASSERT_TRUE(manager.InitMonitor(true));
  EXPECT_THAT(manager.GetAllMonitorName(),
              ElementsAre("TWIN", "TWIN (2)", "OTHER", "DP-4", "DP-5"));
  // The second "S" skips "S-2", which is taken, and becomes "S-3". The fourth falls back on its
  // number 77, the fifth on its output name.
  EXPECT_THAT(Serials(manager), ElementsAre("S", "S-3", "S-2", "77", "DP-5"));

  MonitorInfo info;
  ASSERT_TRUE(manager.SetCurrentMonitorByName("DP-5") && manager.GetCurrentMonitorInfo(info));
  EXPECT_EQ(QRect(info.x, info.y, info.width, info.height), QRect(10, 20, 30, 40));
}

TEST(MonitorManager, SendsCommandsToTheMonitorForWhichTheFunctionerWasMade) {
  const OnBench bench(TwoMonitors());
  MonitorManager manager;
  Start(manager);
  EXPECT_TRUE(manager.GetCurrentHubApi()->SetOSDLock(true));
  EXPECT_FALSE(manager.CalFunctioner());
  ASSERT_TRUE(manager.EnableColorCalFunctioner());
  // Kept across the change of monitor below, to show that a functioner stays with the monitor it
  // was made for.
  const auto p_wide = manager.GetMonitorFunctioner();

  ASSERT_TRUE(manager.SetCurrentMonitorBySN("BENCH0003"));
  // A failed selection leaves the office monitor current, as the brightness of 11 shows.
  EXPECT_FALSE(manager.SetCurrentMonitorBySN("nobody"));
  EXPECT_FALSE(manager.CalFunctioner());
  // The office monitor cannot be switched to the hub.
  EXPECT_FALSE(manager.ChangeCurrentI2CApi(I2CType::RealtekHub));
  EXPECT_TRUE(manager.GetMonitorFunctioner()->SetBrightness(11));
  EXPECT_TRUE(p_wide->SetBrightness(22));
  EXPECT_EQ(bench.GetMonitor(0).State().brightness, 11);
  EXPECT_EQ(bench.GetMonitor(1).State().brightness, 22);
  EXPECT_TRUE(bench.GetMonitor(1).State().osd_locked);

  ASSERT_TRUE(manager.SetCurrentMonitorByName("QX5111-4K"));
  // The calibration functioner belongs to its monitor, so it is there again once the wide one is
  // current.
  EXPECT_TRUE(manager.CalFunctioner());
}

TEST(MonitorManager, PrefersTheHubAndFollowsItsCable) {
  const OnBench bench("wide.ini");
  Bench::Monitor& monitor = bench.GetMonitor();
  MonitorManager manager;
  Start(manager);
  // Sends one command and reports which way the monitor received it.
  const auto writes_over_hub = [&] {
    EXPECT_TRUE(manager.GetMonitorFunctioner()->SetOSDStatus(4));
    return monitor.Received().back().over_hub;
  };
  EXPECT_TRUE(writes_over_hub());
  ASSERT_TRUE(manager.ChangeCurrentI2CApi(I2CType::OS));
  EXPECT_FALSE(writes_over_hub());

  // Without the cable, reacquiring falls back on the other route and hardware calibration goes
  // too. With the cable back, the hub is taken again, although I2CType::OS had been chosen before.
  for (const bool is_plugged : {false, true}) {
    monitor.SetHubPlugged(is_plugged);
    ASSERT_TRUE(manager.ReacquireI2CApi());
    EXPECT_EQ(writes_over_hub(), is_plugged);
    EXPECT_EQ(manager.IfSupportsHardwareCal(), is_plugged);
  }
  manager.CloseMonitorFunctioner();
  EXPECT_FALSE(monitor.State().hub_open);
  // After closing, the hub object can still be called but reports failure.
  EXPECT_FALSE(manager.GetCurrentHubApi()->SetOSDLock(true));
}

TEST(MonitorManager, KeepsTheCurrentMonitorWhileItIsThere) {
  const OnBench bench(TwoMonitors());
  MonitorManager manager;
  Start(manager);
  // BENCH0003 is not the default choice, so a reinitialisation that picked afresh would show here.
  ASSERT_TRUE(manager.SetCurrentMonitorBySN("BENCH0003") && manager.InitMonitor(false));
  EXPECT_EQ(manager.GetCurrentMonitorModelName(), "OFFICE 24");
  bench.GetMonitor(0).SetPlugged(false);
  ASSERT_TRUE(manager.InitMonitor(false));
  EXPECT_EQ(manager.GetCurrentMonitorModelName(), "QX5111-4K");
  bench.GetMonitor(1).SetPlugged(false);
  EXPECT_FALSE(manager.InitMonitor(false));
  // With the last monitor gone, no functioner is handed out.
  EXPECT_FALSE(manager.GetMonitorFunctioner());
}

TEST(MonitorFunctioner, TriesFiveTimesAndWaitsBetween) {
  const OnBench bench("office.ini");
  Bench::Monitor& monitor = bench.GetMonitor();
  MonitorManager manager;
  Start(manager);
  const auto p_functioner = manager.GetMonitorFunctioner();

  monitor.Fail(Command::Brightness, {.count = 4});
  const auto start = Platform::GetClock()->Now();
  EXPECT_TRUE(p_functioner->SetBrightness(30));
  // Four failures cost 200 ms each and the fifth attempt, which succeeds, 50 ms: 850 ms in all.
  EXPECT_EQ(Platform::GetClock()->Now() - start, 4 * 200ms + 50ms);
  monitor.Fail(Command::Brightness, {.count = 5});
  EXPECT_FALSE(p_functioner->SetBrightness(40));
  // 65586 cut down to 16 bits would be 50, a valid brightness; it must be refused instead.
  EXPECT_FALSE(p_functioner->SetBrightness(65536 + 50));
  EXPECT_EQ(monitor.State().brightness, 30);

  int major = -1;
  int minor = -1;
  // Nine failures span two calls. The first uses up five and leaves the outputs untouched; the
  // second meets the other four and succeeds on its fifth attempt.
  monitor.Fail(Command::Firmware, {.count = 9});
  EXPECT_FALSE(p_functioner->GetFirmwareVersion(major, minor));
  EXPECT_EQ(major, -1);
  EXPECT_TRUE(p_functioner->GetFirmwareVersion(major, minor));
  EXPECT_EQ(std::pair(major, minor), std::pair(1, 0));
}

TEST(MonitorFunctioner, RefusesAnUnlistedCodeWithoutTraffic) {
  const OnBench bench("office.ini");
  MonitorManager manager;
  Start(manager);
  // Replaces the list stored by Start() with one that leaves out brightness, whose code is 10. The
  // unclosed string after it is refused and does not bring that code back.
  ASSERT_TRUE(manager.SetupCapabilityStringIntoMonitor("BENCH0003", "(vcp(F5))"));
  EXPECT_FALSE(manager.SetupCapabilityStringIntoMonitor("BENCH0003", "(vcp(10"));
  bench.GetMonitor().ClearReceived();
  const auto p_functioner = manager.GetMonitorFunctioner();
  int major = 0;
  int minor = 0;
  EXPECT_FALSE(p_functioner->SetBrightness(5));
  EXPECT_FALSE(p_functioner->SetOSDStatus(4));
  EXPECT_FALSE(p_functioner->GetFirmwareVersion(major, minor));
  EXPECT_TRUE(bench.GetMonitor().Received().empty());

  // The third argument lets the query through although the same call was refused above.
  EXPECT_TRUE(p_functioner->GetFirmwareVersion(major, minor, true));
  EXPECT_TRUE(p_functioner->SetEnergySaving());
  EXPECT_FALSE(bench.GetMonitor().State().energy_saving);
}

}  // namespace
