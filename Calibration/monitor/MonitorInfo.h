// One monitor: who it is, where it stands, what it can do and the roads that lead to it.
#pragma once

#include <memory>
#include <string>

#include "Calibration/monitor/CapabilityList.h"
#include "Calibration/monitor/EDID.h"
#include "Calibration/monitor/I2CAPIBase.h"

class RealtekHubAPI;

struct MonitorInfo {
  // Neither is ever empty or shared with another monitor.
  std::string unique_name;
  std::string serial_number;

  std::string device_name;  // Equals QScreen::name().
  std::string device_key;
  EDID edid;

  // In Qt's desktop coordinates.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  CapabilityList capabilities;
  bool supports_hardware_cal = false;
  bool supports_uniformity_correction = false;

  std::shared_ptr<I2CAPIBase> p_os_api;
  std::shared_ptr<RealtekHubAPI> p_hub_api;  // Empty without a hub bridge.
  std::shared_ptr<I2CAPIBase> p_i2c_api;     // The one of the two that is in use.
};
