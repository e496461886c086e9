/*
 * Tests the checks made before a calibration or verification starts, the storing of basic choices,
 * and the names and icons given for devices. Each test builds a Rig, often from an altered bench
 * file, and brings about one condition such as an unplugged sensor or a moved display. It then
 * starts runs and looks at the return value, the messages and the state left behind. A false
 * return has two meanings here: the run was refused with a message, or the simulated user stopped
 * at the patches.
 */
#include "Pellucor/Architecture/Delegate/ControlHelper.h"

#include <QFile>

#include "Bench/Wheel/WheelBridge.h"
#include "tests/Pellucor/Architecture/Delegate/DelegateTest.h"

namespace {

using Sender = SenderDialogController;

// Taking the messages also clears the way for the next check. With none, the count fails and an
// empty text is returned, so messages[0] is never read from an empty list.
std::string OnlyMessage(Rig& rig) {
  const std::vector<QString> messages = rig.user.TakeMessages();
  EXPECT_EQ(messages.size(), 1U);
  return messages.empty() ? "" : messages[0].toStdString();
}

TEST(ControlHelper, SaysWhatIsMissingForARun) {
  using testing::StartsWith;
  Rig rig;
  // The sensor stays unplugged to the end of the test. The later messages about the hub and the
  // firmware therefore also show that those are reported ahead of a missing sensor.
  rig.bench.GetSensor().SetPlugged(false);
  rig.p_instruments_delegate->InitAll();
  EXPECT_FALSE(rig.Calibrate(Sender::Basic));
  EXPECT_THAT(OnlyMessage(rig), StartsWith("The detection of Colorimeter is not configured"));
  EXPECT_FALSE(rig.Verify());
  EXPECT_THAT(OnlyMessage(rig), StartsWith("The detection of Colorimeter is not configured"));

  ASSERT_TRUE(rig.p_monitor_manager->ChangeCurrentI2CApi(I2CType::OS));
  rig.p_monitor_manager->CloseMonitorFunctioner();
  rig.monitor.SetHubPlugged(false);
  EXPECT_FALSE(rig.Calibrate());
  EXPECT_THAT(OnlyMessage(rig), StartsWith("The detection of USB Hub is not configured"));

  // With the interface acquired anew, the same call no longer complains about the hub but about
  // the firmware.
  rig.p_monitor_manager->ReacquireI2CApi();
  EXPECT_FALSE(rig.Calibrate());
  EXPECT_THAT(OnlyMessage(rig), StartsWith("The monitor firmware is not supported"));
  // A refused run must leave the window on screen.
  EXPECT_TRUE(rig.window.isVisible());
}

// The bench's displays after a change that no event has reported.
struct ChangedDisplays : Platform::Displays {
  std::vector<Platform::Display> List() override { return displays; }
  bool SetGammaRamp(const std::string&, const Platform::GammaRamp&) override { return true; }
  bool IsWaylandSession() override { return false; }

  // Starts as a copy of what the current back end lists, so the object has to be created before it
  // takes that back end's place.
  std::vector<Platform::Display> displays = Platform::DisplaysSeam().Get()->List();
};

TEST(ControlHelper, ShowsThePatchesOnlyWhereTheMonitorLiesNow) {
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.monitors.push_back(file.monitors[0]);
  // A serial of its own lets the two otherwise equal monitors be told apart.
  file.monitors[1].serial = "SECOND";
  Rig rig(file);
  rig.patches.user_goes_on = false;
  std::vector<QRect> places;
  // Notes each place where patches are asked for, so that the end of the test can tell how often
  // that happened and where.
  QObject::connect(&rig.delegate, &CalibrationDelegate::InitPatternPosition,
                   [&](int&, int&, InstName&, int x, int y, int width, int height) {
                     places.emplace_back(x, y, width, height);
                     return true;
                   });
  const auto p_desktop = std::make_shared<ChangedDisplays>();
  const Platform::ScopedBackEnd changed(Platform::DisplaysSeam(), p_desktop);
  std::vector<Platform::Display>& displays = p_desktop->displays;

  const QRect moved(4000, 200, 2560, 1440);
  displays[0].rectangle = moved;
  // False because the user stops at the patches, not because of a refusal. A message here would be
  // left over and make the count of the next check two.
  EXPECT_FALSE(rig.Calibrate());

  // A display is still there at the same place, but it now identifies itself as the second
  // monitor, so the run must not use it.
  displays[0].edid = displays[1].edid;
  EXPECT_FALSE(rig.Verify());
  EXPECT_THAT(OnlyMessage(rig), testing::HasSubstr("no longer connected"));

  displays.erase(displays.begin());
  EXPECT_FALSE(rig.Verify());
  EXPECT_THAT(OnlyMessage(rig), testing::HasSubstr("no longer connected"));
  // One place in all: the first run found the new position, and the two refused ones never got as
  // far as the patches.
  EXPECT_THAT(places, testing::ElementsAre(moved));
}

TEST(ControlHelper, RefusesOnlyAWheelThatIsResetAndCouldNotBeRepaired) {
  // The first two cases share a serial, so only the reset makes the difference. The third is reset
  // as well, but its serial lets the run start.
  for (const auto& [serial, is_reset, starts] : {std::tuple{"KZR000000001", true, false},
                                                 {"KZR000000001", false, true},
                                                 {"KZR220800113", true, true}}) {
    SCOPED_TRACE(testing::Message() << serial << (is_reset ? " reset" : ""));
    Bench::BenchFile file = ShippedBench("wide.ini");
    file.sensors[0].serial = serial;
    Rig rig(file);
    // The reset has to come before InitAll, so that the sensor is already in that state when it is
    // set up.
    if (is_reset) rig.bench.GetWheel().Sensor().EraseCalibration();
    ASSERT_TRUE(rig.p_instruments_delegate->InitAll());

    for (const bool is_verification : {false, true}) {
      ASSERT_EQ(is_verification ? rig.Verify() : rig.Calibrate(), starts);
      if (starts) {
        // Ends the started run, so that the verification does not begin while the calibration is
        // under way.
        rig.CancelAndGetTarget();
      } else {
        EXPECT_THAT(OnlyMessage(rig), testing::HasSubstr("lost its factory calibration"));
      }
    }
  }
}

TEST(ControlHelper, ChoosesTheDisplayTypeBeforeAVerificationToo) {
  for (const auto& [model, display_type] : {std::pair{"QX5110-2K", 5}, {"QX5110-4K", 4}}) {
    Bench::BenchFile file = ShippedBench("wide.ini");
    file.monitors[0].model = model;
    file.sensors[0].kind = "i1 Display Pro";
    Rig rig(file);
    rig.patches.user_goes_on = false;

    // The run ends at the patches, yet the display type is already set by then, which is what the
    // next line checks.
    EXPECT_FALSE(rig.Verify());
    EXPECT_EQ(rig.bench.GetOtherInstrument().DisplayType(), display_type) << model;
  }
}

TEST(ControlHelper, StoresValidBasicChoicesInTheBasicWindowsRecordOnly) {
  Rig rig;
  rig.Select("sRGB", Sender::Basic);
  EXPECT_TRUE(rig.helper.ChangeCalModeBasicMode(CalModeType::Cal3));
  EXPECT_TRUE(rig.helper.ChangeLuminanceBasicMode(LuminanceType::Cd200));
  // Values just outside the accepted ones, on either side; they must be refused without touching
  // what was stored above.
  for (const int mode : {-1, 3}) EXPECT_FALSE(rig.helper.ChangeCalModeBasicMode(CalModeType{mode}));
  for (const int row : {-1, 8})
    EXPECT_FALSE(rig.helper.ChangeLuminanceBasicMode(LuminanceType{row}));

  const CalibrationData& basic = rig.targets.GetCurrentDataBasicMode();
  // The choice goes into basic_luminance alone: that becomes Cd200 while the luminance field stays
  // at Cd120.
  EXPECT_EQ(std::tuple(basic.calibration_mode, basic.basic_luminance, basic.luminance),
            std::tuple(CalModeType::Cal3, LuminanceType::Cd200, LuminanceType::Cd120));
  // The other window's record keeps its own mode.
  EXPECT_EQ(rig.targets.GetCurrentData().calibration_mode, CalModeType::Cal1);
}

TEST(ControlHelper, DescribesOtherDevicesAndLeavesTheCurrentOnesCurrent) {
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.monitors.push_back(ShippedBench("office.ini").monitors[0]);
  file.sensors.push_back({"i1 Pro3", "P3", 0});
  Rig rig(file);
  ControlHelper& helper = rig.helper;
  // Makes one sensor current explicitly, so that the end of the test can show that describing the
  // other devices did not change it.
  ASSERT_TRUE(rig.p_instruments_delegate->SetCurrentInstWithName("Lumidex® Wheel"));

  EXPECT_EQ(helper.MakeMonitorMenuItem(1, "", "BENCH0001").IconQrcPath(Icon::Normal),
            ":/Image/Icon_Hardware_G.png");
  EXPECT_EQ(helper.MakeMonitorMenuItem(2, "", "BENCH0003").IconQrcPath(Icon::Hover),
            ":/Image/Icon_Software_B.png");
  EXPECT_EQ(helper.GetColorimeterIcons("Lumidex® Wheel")[0], "Icon_Colorimeter_G.png");
  EXPECT_EQ(helper.MakeColorimeterMenuItem(1, "i1 Pro3").IconQrcPath(Icon::Clicked),
            ":/Image/Icon_Spectrometer_W.png");
  for (const MenuItem& item : {helper.MakeMonitorMenuItem(1, "", "BENCH0001"),
                               helper.MakeMonitorMenuItem(2, "", "BENCH0003"),
                               helper.MakeColorimeterMenuItem(1, "Lumidex® Wheel"),
                               helper.MakeColorimeterMenuItem(2, "i1 Pro3")}) {
    for (const Icon state : {Icon::Normal, Icon::Hover, Icon::Clicked}) {
      // Four items in three states make twelve paths, each of which has to name an image built
      // into the program's resources.
      EXPECT_TRUE(QFile::exists(item.IconQrcPath(state).c_str())) << item.IconQrcPath(state);
    }
  }
  std::string manufacturer;
  EXPECT_TRUE(helper.GetMonitorManufacturerName(helper.GetMonitorName(1), manufacturer));
  EXPECT_NE(manufacturer, "");

  EXPECT_EQ(helper.GetCurrentMonitorModelName(), "QX5111-4K");
  EXPECT_EQ(rig.p_instruments_delegate->GetCurrentInstName(), "Lumidex® Wheel");
  EXPECT_EQ(helper.GetInstrumentName(0), "i1 Pro3");
  for (const int index : {-1, 2}) {
    // Joining the names checks both at once, as the sum is empty only if both are. With two
    // monitors and two sensors, -1 and 2 lie just outside the valid indices.
    EXPECT_EQ(helper.GetInstrumentName(index) + helper.GetMonitorName(index), "");
  }
}

}  // namespace
