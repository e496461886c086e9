/*
 * Brings the application's parts to their state after start-up. The constructor finds monitors
 * first, then instruments, and only then asks the helper, which holds both, which calibration type
 * to load presets for.
 */
#include "tests/support/App/AppParts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/EventLoop.h"

namespace {

constexpr int kRunLimitMs = 300'000;

void FindMonitors(MonitorManager& monitors) {
  monitors.filter_supported_monitors_ = false;
  monitors.InitMonitor(true);
  std::vector<std::string> serial_numbers;
  monitors.GetAllMonitorSn(serial_numbers);
  for (const std::string& serial_number : serial_numbers) {
    std::string capabilities;
    if (monitors.GetCapabilityStringBySN(serial_number, capabilities)) {
      EXPECT_TRUE(monitors.SetupCapabilityStringIntoMonitor(serial_number, capabilities));
    }
  }
  // Monitors without hardware calibration get their functioner here, after their capabilities are
  // set.
  if (!monitors.IfSupportsHardwareCal()) monitors.CreateMonitorFunctioner();
}

}  // namespace

// The bench is the first member, so it is already in place when the other parts are constructed.
AppParts::AppParts(const Bench::BenchFile& file) : bench(file) {
  FindMonitors(*p_monitor_manager);
  p_instruments_delegate->InitAll();
  const CalibrationSupportType type = helper.GetCalibrationSupportType();
  p_calibration_data->LoadCustom(type);
  p_calibration_data->SetCalibrationSupportType(type);
}

int AppParts::IndexOf(const std::string& target_name) const {
  const auto& list = p_calibration_data->GetCalibrationDataList();
  // The first record of that name wins.
  const auto record = std::ranges::find(list, target_name, &CalibrationData::name);
  return record == list.end() ? -1 : static_cast<int>(record - list.begin());
}

// Returns at once if nothing is running.
bool AppParts::WaitForRunEnd() const {
  return RunEventsUntil([this] { return !p_calibration_delegate->IsRunning(); }, kRunLimitMs);
}
