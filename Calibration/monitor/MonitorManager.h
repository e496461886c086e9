// The list of monitors, the current one among them, and the functioners that control it.
//
// InitMonitor belongs on the GUI thread; everything else may also be called from a run's worker.
// A functioner stays with the monitor for which it was made.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Calibration/monitor/ColorCalFunctioner.h"
#include "Calibration/monitor/MonitorFunctioner.h"
#include "Calibration/monitor/MonitorInfo.h"
#include "Calibration/monitor/SlotLedger.h"

class MonitorManager {
 public:
  // What the look-ups between names and serial numbers give when there is no such monitor.
  static constexpr char kNoMatch[] = "_no_match_";

  // Lists the monitors, builds their back-ends and computes their support flags. The current
  // monitor stays current if it is still there and this is not the start-up; otherwise the first
  // with hardware calibration, or the first of all, is chosen. False when there is no monitor.
  // Capability lists are empty until SetupCapabilityStringIntoMonitor fills them.
  bool InitMonitor(bool is_initial);
  // Builds every monitor's back-ends, support flags and the functioners again.
  bool ReacquireI2CApi();
  // Reads again where the current monitor lies on the desktop. False when it is gone, or another
  // monitor has taken its output.
  [[nodiscard]] bool LocateCurrentMonitor();
  [[nodiscard]] bool ChangeCurrentI2CApi(I2CType type);

  bool CreateMonitorFunctioner();
  // Empty without a current monitor.
  [[nodiscard]] std::shared_ptr<MonitorFunctioner> GetMonitorFunctioner() const;
  // Closes the current monitor's hub bridge.
  void CloseMonitorFunctioner();

  // Turns the colour-calibration mode on; false when the current monitor has no hub bridge.
  bool EnableColorCalFunctioner();
  // Empty while that mode is off or the current monitor has no hub bridge.
  [[nodiscard]] std::shared_ptr<ColorCalFunctioner> CalFunctioner() const;
  [[nodiscard]] std::shared_ptr<ColorCalFunctioner> GetColorCalFunctioner() const {
    return CalFunctioner();
  }
  // The current monitor's hub back-end, whatever the mode; empty when it has none.
  [[nodiscard]] std::shared_ptr<RealtekHubAPI> GetCurrentHubApi() const;

  [[nodiscard]] std::vector<std::string> GetAllMonitorName() const;
  void GetAllMonitorName(std::vector<std::string>& names) const { names = GetAllMonitorName(); }
  // False before the first InitMonitor, and when nothing lists displays.
  bool GetAllMonitorSn(std::vector<std::string>& serial_numbers) const;
  [[nodiscard]] std::string GetMonitorUniqueNameBySn(const std::string& serial_number) const;
  [[nodiscard]] std::string GetMonitorSnByUniqueName(const std::string& name) const;

  // False, with the current monitor unchanged, when there is no such monitor.
  bool SetCurrentMonitorByName(const std::string& name);
  bool SetCurrentMonitorBySN(const std::string& serial_number);

  // Without a current monitor these give −1, false and empty values.
  [[nodiscard]] int GetCurrentMonitorIndex() const;
  [[nodiscard]] std::string GetCurrentMonitorName() const;
  [[nodiscard]] std::string GetCurrentMonitorModelName() const;
  // The serial number that selects the monitor. It is there even when EDID::GetSN is empty.
  [[nodiscard]] std::string GetCurrentMonitorSN() const;
  bool GetCurrentMonitorInfo(MonitorInfo& info) const;
  bool GetCurrentMonitorEDID(EDID& edid) const;
  void GetCurrentMonitorDeviceNameAndKey(std::wstring& name, std::wstring& key) const;
  [[nodiscard]] bool IfSupportsHardwareCal() const;
  [[nodiscard]] bool IfSupportsUniformityCorrection() const;
  // Whether a Wayland compositor owns the displays, so that no gamma ramp reaches them.
  [[nodiscard]] bool IsWaylandSession() const;

  // Compute the flag of every monitor again.
  void SetIfSupportsHardwareCal();
  void SetIfSupportsUniformityCorrection();

  // Asks the monitor. False also for an answer that is no capability string.
  [[nodiscard]] bool GetCapabilityStringBySN(const std::string& serial_number,
                                             std::string& capabilities) const;
  [[nodiscard]] bool SetupCapabilityStringIntoMonitor(const std::string& serial_number,
                                                      const std::string& capabilities);

  // While true, InitMonitor drops the monitors whose model is not in the supported-model table.
  bool filter_supported_monitors_ = true;

 private:
  [[nodiscard]] int IndexOf(std::string MonitorInfo::*field, const std::string& value) const;
  // An empty record without a current monitor.
  [[nodiscard]] MonitorInfo Current() const;
  bool MakeCurrent(int index);
  // Connects the monitor, and gives its hub back-end the ledger of its serial number.
  void Connect(MonitorInfo& monitor);
  void AttachLedger(MonitorInfo& monitor);
  bool CreateColorCalFunctioner();
  bool RebuildFunctioners();

  mutable std::recursive_mutex mutex_;
  bool has_monitor_source_ = false;
  std::vector<MonitorInfo> monitors_;
  int current_index_ = -1;
  bool is_color_cal_mode_ = false;
  std::shared_ptr<MonitorFunctioner> p_monitor_functioner_;
  std::shared_ptr<ColorCalFunctioner> p_color_cal_functioner_;
  // One for each monitor ever seen, so that it outlasts an unplugging and new back-ends.
  std::map<std::string, std::shared_ptr<SlotLedger>> slot_ledgers_;
};
