// A run's roads to the current monitor. Each is empty when it does not exist, which the steps count
// as a failed call.
#pragma once

#include <memory>

#include "Calibration/monitor/MonitorManager.h"

[[nodiscard]] inline std::shared_ptr<MonitorFunctioner> FunctionerOf(
    const std::shared_ptr<MonitorManager>& p_monitor_manager) {
  return p_monitor_manager ? p_monitor_manager->GetMonitorFunctioner() : nullptr;
}

[[nodiscard]] inline std::shared_ptr<ColorCalFunctioner> CalFunctionerOf(
    const std::shared_ptr<MonitorManager>& p_monitor_manager) {
  return p_monitor_manager ? p_monitor_manager->CalFunctioner() : nullptr;
}

[[nodiscard]] inline std::shared_ptr<RealtekHubAPI> HubOf(
    const std::shared_ptr<MonitorManager>& p_monitor_manager) {
  const auto p_functioner = CalFunctionerOf(p_monitor_manager);
  return p_functioner ? p_functioner->GetHubApi() : nullptr;
}
