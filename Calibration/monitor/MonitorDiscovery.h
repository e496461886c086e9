// Turning the platform's displays into monitors: their names, roads and abilities.
#pragma once

#include <string>
#include <vector>

#include "Calibration/monitor/MonitorInfo.h"
#include "Platform/Displays.h"

// With names, serial numbers and the operating system's back-end, in the displays' order.
[[nodiscard]] std::vector<MonitorInfo> DescribeMonitors(
    const std::vector<Platform::Display>& displays, bool only_listed_models);

// Empty when the monitor has no hub bridge that opens.
[[nodiscard]] std::shared_ptr<RealtekHubAPI> OpenHubApi(const MonitorInfo& monitor);

// Asks the monitor for its firmware version when that decides it.
[[nodiscard]] bool SupportsHardwareCal(const MonitorInfo& monitor);
// Builds on the monitor's hardware-calibration flag.
[[nodiscard]] bool SupportsUniformityCorrection(const MonitorInfo& monitor);
