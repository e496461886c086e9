// Plugging and unplugging while no run is under way.
#include <gmock/gmock.h>

#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

#include "tests/support/RunningApp/RunningApp.h"

namespace {

using testing::ElementsAre;

// Whether a button of the window's menus that is not hidden names the device.
bool Lists(const QWidget& window, const QString& menu, const QString& name) {
  // For the menu "colorimeter" this finds names such as button_colorimeter1_text.
  const QRegularExpression pattern("^button_" + menu + R"(\d+_text$)");
  return std::ranges::any_of(window.findChildren<QPushButton*>(pattern), [&](QPushButton* p_entry) {
    // isHidden tells whether a widget itself was hidden, whereas isVisible would also be false for
    // each entry of a window that is not on screen. One of the two windows is usually in that
    // state here.
    return !p_entry->isHidden() && !p_entry->parentWidget()->isHidden() &&
           p_entry->text().contains(name);
  });
}

std::vector<bool> InstrumentListedByEachWindow(const RunningApp& app, const QString& name) {
  return {Lists(*app.p_basic_dialog_, "colorimeter", name),
          Lists(*app.p_advance_dialog_, "colorimeter", name)};
}

TEST(DeviceChange, BothWindowsFollowAnInstrument) {
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.sensors.push_back({"SpyderX", "S1", 0});
  // The second sensor is on the bench but unplugged before the application first looks for
  // instruments.
  RunningApp app(Setting::kBasicMode, file,
                 [](OnBench& bench) { bench.GetSensor(1).SetPlugged(false); });
  EXPECT_THAT(InstrumentListedByEachWindow(app, "SpyderX"), ElementsAre(false, false));

  app.Replug([&] { app.bench.GetSensor(1).SetPlugged(true); });
  EXPECT_THAT(InstrumentListedByEachWindow(app, "SpyderX"), ElementsAre(true, true));
  // A newly plugged instrument becomes the current one, and unplugging it gives the place back to
  // the one that remains.
  EXPECT_EQ(app.p_instruments_delegate_->GetCurrentInstName(), "SpyderX");

  app.Replug([&] { app.bench.GetSensor(1).SetPlugged(false); });
  EXPECT_THAT(InstrumentListedByEachWindow(app, "SpyderX"), ElementsAre(false, false));
  EXPECT_EQ(app.p_instruments_delegate_->GetCurrentInstName(), "Lumidex® Wheel");
}

TEST(DeviceChange, ThePresetsFollowTheHub) {
  RunningApp app(Setting::kAdvancedMode);
  const CalibrationDataCenter& targets = *app.p_calibration_data_;

  // The monitor itself stays plugged in. Losing its hub is enough to put the software calibration
  // first in the list, and the hub's return brings the hardware presets back.
  app.Replug([&] { app.bench.GetMonitor().SetHubPlugged(false); });
  EXPECT_EQ(targets.GetCalibrationDataList()[0].name, "Software Calibration");

  app.Replug([&] { app.bench.GetMonitor().SetHubPlugged(true); });
  EXPECT_EQ(targets.GetCalibrationDataList()[0].name, "AdobeRGB");
}

TEST(DeviceChange, OnlyAChangedMonitorListDisturbsTheUsersChoices) {
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.monitors.push_back(ShippedBench("office.ini").monitors[0]);
  RunningApp app(Setting::kBasicMode, file);
  CalibrationDataCenter& targets = *app.p_calibration_data_;
  // A choice other than the first, so that a reset of the list would show.
  ASSERT_TRUE(targets.SetCurrentIndexBasicMode(2));

  // The event comes without any change of monitors, so the chosen index and the second monitor's
  // status must stay as they are.
  app.OnNativeEvent(EventType::DisplayChange, "");
  EXPECT_EQ(targets.GetCurrentIndexBasicMode(), 2);
  EXPECT_EQ(app.bench.GetMonitor(1).State().osd_status, 4);

  // Now the current monitor goes. The other one takes over, its status moves from 4 to 5, and the
  // targets are those it can offer.
  app.Replug([&] { app.bench.GetMonitor(0).SetPlugged(false); });
  EXPECT_EQ(app.p_monitor_manager_->GetCurrentMonitorSN(), "BENCH0003");
  EXPECT_EQ(targets.GetCurrentDataBasicMode().name, "Software Calibration");
  EXPECT_EQ(app.bench.GetMonitor(1).State().osd_status, 5);

  app.Replug([&] { app.bench.GetMonitor(1).SetPlugged(false); });
  // With no monitor left the index is -1, and the application must recover from that when one
  // comes back.
  EXPECT_EQ(app.p_monitor_manager_->GetCurrentMonitorIndex(), -1);
  app.Replug([&] { app.bench.GetMonitor(0).SetPlugged(true); });
  EXPECT_EQ(targets.GetCurrentDataBasicMode().name, "AdobeRGB");
}

}  // namespace
