/*
 * Turns displays into MonitorInfo records and answers what a monitor can do. DescribeMonitors
 * fills in identity, position and the operating system's back-end. The other functions build on
 * one another through the record: the result of OpenHubApi must be stored in it before
 * SupportsHardwareCal is asked, and that answer before SupportsUniformityCorrection.
 */
#include "Calibration/monitor/MonitorDiscovery.h"

#include <set>

#include "Calibration/Setting/MonitorCalibrationInfo.h"
#include "Calibration/monitor/MonitorFunctioner.h"
#include "Calibration/monitor/RealtekHubAPI.h"
#include "Calibration/monitor/WinI2CAPI.h"

namespace {

constexpr char kModelWithoutUniformity[] = "QX5102";

SupportedModel FindModel(const EDID& edid) {
  return MonitorCalibrationInfo().FindSupportedModel(edid.GetModelName());
}

// A numeric serial of 0 counts as none, and the output's name then stands in, so the text depends
// on the connection for such a monitor.
std::string SerialNumber(const EDID& edid, const std::string& output_name) {
  if (!edid.GetSN().empty()) return edid.GetSN();
  return edid.GetNumericSerial() != 0 ? std::to_string(edid.GetNumericSerial()) : output_name;
}

MonitorInfo Describe(const Platform::Display& display) {
  MonitorInfo monitor;
  monitor.edid = EDID(display.edid);
  const std::string output_name = display.name.empty() ? display.key : display.name;
  const std::string model = monitor.edid.GetModelName();
  monitor.unique_name = model.empty() ? output_name : model;
  monitor.serial_number = SerialNumber(monitor.edid, output_name);
  monitor.device_name = display.name;
  monitor.device_key = display.key;
  display.rectangle.getRect(&monitor.x, &monitor.y, &monitor.width, &monitor.height);
  monitor.p_os_api = std::make_shared<WinI2CAPI>(display);
  return monitor;
}

// The first of several equal texts stays; the others get the lowest number that is free.
void MakeUnique(std::vector<MonitorInfo>& monitors, std::string MonitorInfo::*field,
                const QString& number_format) {
  // The first pass records the texts that stay before a new one is made, so a made text cannot
  // collide with a later monitor's own. "A", "A", "A (2)" become "A", "A (3)", "A (2)".
  std::set<std::string> taken;
  std::vector<std::string*> repeats;
  for (MonitorInfo& monitor : monitors) {
    if (!taken.insert(monitor.*field).second) repeats.push_back(&(monitor.*field));
  }
  for (std::string* p_text : repeats) {
    const std::string plain = *p_text;
    // The first insert fails, as the plain text is already taken, so a repeat gets at least the
    // number 2.
    for (int number = 2; !taken.insert(*p_text).second; ++number) {
      *p_text = plain + number_format.arg(number).toStdString();
    }
  }
}

}  // namespace

std::vector<MonitorInfo> DescribeMonitors(const std::vector<Platform::Display>& displays,
                                          bool only_listed_models) {
  std::vector<MonitorInfo> monitors;
  for (const Platform::Display& display : displays) {
    MonitorInfo monitor = Describe(display);
    if (!only_listed_models || !FindModel(monitor.edid).model.empty()) {
      monitors.push_back(std::move(monitor));
    }
  }
  // Numbering follows the filter, so displays that were left out use up no numbers.
  MakeUnique(monitors, &MonitorInfo::unique_name, " (%1)");
  MakeUnique(monitors, &MonitorInfo::serial_number, "-%1");
  return monitors;
}

std::shared_ptr<RealtekHubAPI> OpenHubApi(const MonitorInfo& monitor) {
  auto p_hub_api = std::make_shared<RealtekHubAPI>(monitor.device_key);
  return p_hub_api->Open() ? p_hub_api : nullptr;
}

bool SupportsHardwareCal(const MonitorInfo& monitor) {
  const SupportedModel model = FindModel(monitor.edid);
  // The firmware is read last because it costs traffic and retries. The empty capability list does
  // no harm, as ReadFirmwareNumber does not consult it. A monitor that does not answer counts as
  // version 0.
  return model.supported && monitor.p_hub_api &&
         MonitorFunctioner(monitor.p_hub_api, {}).ReadFirmwareNumber() >= model.minimum_firmware;
}

bool SupportsUniformityCorrection(const MonitorInfo& monitor) {
  return monitor.supports_hardware_cal && FindModel(monitor.edid).model != kModelWithoutUniformity;
}
