// For asking other monitors than the current one: that one is current again when this object goes.
#pragma once

#include <string>

#include "Calibration/monitor/MonitorManager.h"

class KeepCurrentMonitor {
 public:
  explicit KeepCurrentMonitor(MonitorManager& monitors)
      : monitors_(monitors), serial_number_(monitors.GetCurrentMonitorSN()) {}
  ~KeepCurrentMonitor() {
    if (!serial_number_.empty()) monitors_.SetCurrentMonitorBySN(serial_number_);
  }

  KeepCurrentMonitor(const KeepCurrentMonitor&) = delete;
  KeepCurrentMonitor& operator=(const KeepCurrentMonitor&) = delete;

 private:
  MonitorManager& monitors_;
  std::string serial_number_;
};
