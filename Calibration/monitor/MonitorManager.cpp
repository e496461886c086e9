/*
 * Keeps the list of monitors, the index of the current one and the functioners built for it.
 * InitMonitor fills the list, Connect gives a monitor its back-ends and abilities, and a change of
 * monitor or back-end ends in RebuildFunctioners, so that the functioners fit the selection.
 * Methods that hold mutex_ call others that lock it again, so it must allow repeated locking by
 * one thread. The private helpers other than Current take no lock of their own and count on the
 * caller's.
 */
#include "Calibration/monitor/MonitorManager.h"

#include <algorithm>
#include <tuple>

#include "Calibration/Tool/Logger.h"
#include "Calibration/monitor/MonitorDiscovery.h"

namespace {

// Taken from the EDID itself, because MonitorInfo::serial_number may carry an added number or be
// an output name.
auto Identity(const EDID& edid) {
  return std::tuple(edid.GetProductID(), edid.GetSN(), edid.GetNumericSerial());
}

// The first monitor with hardware calibration, or else the first of the list; -1 when the list is
// empty.
int PreferredIndex(const std::vector<MonitorInfo>& monitors) {
  const auto found = std::ranges::find_if(monitors, &MonitorInfo::supports_hardware_cal);
  if (found != monitors.end()) return static_cast<int>(found - monitors.begin());
  return monitors.empty() ? -1 : 0;
}

std::vector<std::string> Collect(const std::vector<MonitorInfo>& monitors,
                                 std::string MonitorInfo::*field) {
  std::vector<std::string> values;
  std::ranges::transform(monitors, std::back_inserter(values), field);
  return values;
}

bool ReadCapabilities(const std::shared_ptr<I2CAPIBase>& p_api, std::string& capabilities) {
  std::string answer;
  if (!p_api || !p_api->GetCapabilityString(answer)) return false;
  RETURN_FALSE_IF_FAILED(CapabilityList::Parse(answer));
  // Assigned after the parse has succeeded, so a failed attempt leaves the caller's text as it
  // was.
  capabilities = answer;
  return true;
}

}  // namespace

// The records are made anew, so their capability lists are empty. MonitorFunctioner refuses its
// writes until SetupCapabilityStringIntoMonitor has supplied a list.
bool MonitorManager::InitMonitor(bool is_initial) {
  const std::lock_guard lock(mutex_);
  // Must be read before the list is cleared, since Current looks into it.
  const std::string previous_serial = Current().serial_number;
  const auto p_displays = Platform::DisplaysSeam().Get();
  // Kept apart from an empty list, so that GetAllMonitorSn can tell "no monitors" from "no way to
  // know".
  has_monitor_source_ = p_displays != nullptr;
  monitors_.clear();
  if (p_displays) monitors_ = DescribeMonitors(p_displays->List(), filter_supported_monitors_);
  for (MonitorInfo& monitor : monitors_) Connect(monitor);

  // The old choice is found by serial because positions shift: with A, B, C and C current,
  // unplugging A moves it from 2 to 1. Until this assignment the index belongs to the old list, so
  // nothing above may call Current.
  current_index_ = is_initial ? -1 : IndexOf(&MonitorInfo::serial_number, previous_serial);
  if (current_index_ < 0) current_index_ = PreferredIndex(monitors_);
  // Without monitors there is no back-end to build on, and the result is false.
  return RebuildFunctioners();
}

bool MonitorManager::ReacquireI2CApi() {
  const std::lock_guard lock(mutex_);
  // Connect prefers the hub again, which undoes an earlier switch to the operating system's
  // back-end. The selection and the capability lists stay.
  for (MonitorInfo& monitor : monitors_) Connect(monitor);
  return RebuildFunctioners();
}

bool MonitorManager::LocateCurrentMonitor() {
  const std::lock_guard lock(mutex_);
  const auto p_displays = Platform::DisplaysSeam().Get();
  RETURN_FALSE_IF_FAILED(p_displays && current_index_ >= 0);
  MonitorInfo& monitor = monitors_[current_index_];
  const std::vector<Platform::Display> displays = p_displays->List();
  const auto display = std::ranges::find(displays, monitor.device_key, &Platform::Display::key);
  RETURN_FALSE_IF_FAILED(display != displays.end());
  // Another monitor may have turned up under the same key. Its rectangle must not be taken for
  // this one's, so the stored position then stays as it is.
  RETURN_FALSE_IF_FAILED(Identity(EDID(display->edid)) == Identity(monitor.edid));
  display->rectangle.getRect(&monitor.x, &monitor.y, &monitor.width, &monitor.height);
  return true;
}

bool MonitorManager::ChangeCurrentI2CApi(I2CType type) {
  const std::lock_guard lock(mutex_);
  RETURN_FALSE_IF_FAILED(current_index_ >= 0);
  MonitorInfo& monitor = monitors_[current_index_];
  if (monitor.p_i2c_api->GetType() == type) return true;

  const bool wants_hub = type == I2CType::RealtekHub;
  // Connect may have found no bridge; asking for the hub explicitly gives it another chance.
  if (wants_hub && !monitor.p_hub_api) {
    monitor.p_hub_api = OpenHubApi(monitor);
    AttachLedger(monitor);
  }
  const std::shared_ptr<I2CAPIBase> p_i2c_api = wants_hub ? monitor.p_hub_api : monitor.p_os_api;
  RETURN_FALSE_IF_NULL(p_i2c_api);
  RETURN_FALSE_IF_FAILED(p_i2c_api->Open());
  // Stored after Open has succeeded, so a failed switch leaves the monitor on its former back-end.
  monitor.p_i2c_api = p_i2c_api;
  return RebuildFunctioners();
}

void MonitorManager::Connect(MonitorInfo& monitor) {
  // The order matters: the hardware-calibration test reads the firmware through p_hub_api, and the
  // uniformity test reads the flag set just before it.
  monitor.p_hub_api = OpenHubApi(monitor);
  AttachLedger(monitor);
  monitor.p_i2c_api = monitor.p_hub_api ? monitor.p_hub_api : monitor.p_os_api;
  monitor.supports_hardware_cal = SupportsHardwareCal(monitor);
  monitor.supports_uniformity_correction = SupportsUniformityCorrection(monitor);
}

void MonitorManager::AttachLedger(MonitorInfo& monitor) {
  if (!monitor.p_hub_api) return;
  // Connect makes a new RealtekHubAPI, while the ledger belongs to the serial number. Handing the
  // same ledger to the new object carries its contents across a reconnection. The map creates an
  // empty pointer for a new serial, which the next line fills.
  std::shared_ptr<SlotLedger>& p_ledger = slot_ledgers_[monitor.serial_number];
  if (!p_ledger) p_ledger = std::make_shared<SlotLedger>();
  monitor.p_hub_api->SetSlotLedger(p_ledger);
}

bool MonitorManager::CreateMonitorFunctioner() {
  const std::lock_guard lock(mutex_);
  // Dropped first, so that a failure does not leave a functioner that still talks to the previous
  // monitor.
  p_monitor_functioner_.reset();
  const MonitorInfo monitor = Current();
  RETURN_FALSE_IF_NULL(monitor.p_i2c_api);
  p_monitor_functioner_ =
      std::make_shared<MonitorFunctioner>(monitor.p_i2c_api, monitor.capabilities);
  return true;
}

std::shared_ptr<MonitorFunctioner> MonitorManager::GetMonitorFunctioner() const {
  const std::lock_guard lock(mutex_);
  return p_monitor_functioner_;
}

void MonitorManager::CloseMonitorFunctioner() {
  // Closes the current monitor's hub bridge and leaves p_monitor_functioner_ in place; without a
  // bridge nothing happens.
  if (const auto p_hub_api = GetCurrentHubApi()) p_hub_api->Close();
}

bool MonitorManager::EnableColorCalFunctioner() {
  const std::lock_guard lock(mutex_);
  // Set before the attempt and kept if it fails, so a later RebuildFunctioners tries again.
  is_color_cal_mode_ = true;
  return CreateColorCalFunctioner();
}

std::shared_ptr<ColorCalFunctioner> MonitorManager::CalFunctioner() const {
  const std::lock_guard lock(mutex_);
  return p_color_cal_functioner_;
}

std::shared_ptr<RealtekHubAPI> MonitorManager::GetCurrentHubApi() const {
  return Current().p_hub_api;
}

std::vector<std::string> MonitorManager::GetAllMonitorName() const {
  const std::lock_guard lock(mutex_);
  return Collect(monitors_, &MonitorInfo::unique_name);
}

bool MonitorManager::GetAllMonitorSn(std::vector<std::string>& serial_numbers) const {
  const std::lock_guard lock(mutex_);
  serial_numbers = Collect(monitors_, &MonitorInfo::serial_number);
  return has_monitor_source_;
}

std::string MonitorManager::GetMonitorUniqueNameBySn(const std::string& serial_number) const {
  const std::lock_guard lock(mutex_);
  const int index = IndexOf(&MonitorInfo::serial_number, serial_number);
  return index < 0 ? kNoMatch : monitors_[index].unique_name;
}

std::string MonitorManager::GetMonitorSnByUniqueName(const std::string& name) const {
  const std::lock_guard lock(mutex_);
  const int index = IndexOf(&MonitorInfo::unique_name, name);
  return index < 0 ? kNoMatch : monitors_[index].serial_number;
}

bool MonitorManager::SetCurrentMonitorByName(const std::string& name) {
  const std::lock_guard lock(mutex_);
  return MakeCurrent(IndexOf(&MonitorInfo::unique_name, name));
}

bool MonitorManager::SetCurrentMonitorBySN(const std::string& serial_number) {
  const std::lock_guard lock(mutex_);
  return MakeCurrent(IndexOf(&MonitorInfo::serial_number, serial_number));
}

int MonitorManager::GetCurrentMonitorIndex() const {
  const std::lock_guard lock(mutex_);
  return current_index_;
}

std::string MonitorManager::GetCurrentMonitorName() const {
  MonitorInfo monitor;
  LOG_IF_FAILED(GetCurrentMonitorInfo(monitor));
  return monitor.unique_name;
}

std::string MonitorManager::GetCurrentMonitorModelName() const {
  return Current().edid.GetModelName();
}

std::string MonitorManager::GetCurrentMonitorSN() const { return Current().serial_number; }

bool MonitorManager::GetCurrentMonitorInfo(MonitorInfo& info) const {
  const std::lock_guard lock(mutex_);
  // Written even when the result is false; the caller then holds a blank record.
  info = Current();
  return current_index_ >= 0;
}

bool MonitorManager::GetCurrentMonitorEDID(EDID& edid) const {
  const std::lock_guard lock(mutex_);
  edid = Current().edid;
  return current_index_ >= 0;
}

void MonitorManager::GetCurrentMonitorDeviceNameAndKey(std::wstring& name,
                                                       std::wstring& key) const {
  const MonitorInfo monitor = Current();
  name = QString::fromStdString(monitor.device_name).toStdWString();
  key = QString::fromStdString(monitor.device_key).toStdWString();
}

bool MonitorManager::IfSupportsHardwareCal() const {
  MonitorInfo monitor;
  RETURN_FALSE_IF_FAILED(GetCurrentMonitorInfo(monitor));
  LOG_LINE("Supports hardware calibration: ", monitor.supports_hardware_cal);
  return monitor.supports_hardware_cal;
}

bool MonitorManager::IfSupportsUniformityCorrection() const {
  return Current().supports_uniformity_correction;
}

bool MonitorManager::IsWaylandSession() const {
  const auto p_displays = Platform::DisplaysSeam().Get();
  return p_displays && p_displays->IsWaylandSession();
}

void MonitorManager::SetIfSupportsHardwareCal() {
  const std::lock_guard lock(mutex_);
  for (MonitorInfo& monitor : monitors_) {
    monitor.supports_hardware_cal = SupportsHardwareCal(monitor);
  }
}

// Reads the flags that SetIfSupportsHardwareCal refreshes, so that one has to run first when both
// are wanted.
void MonitorManager::SetIfSupportsUniformityCorrection() {
  const std::lock_guard lock(mutex_);
  for (MonitorInfo& monitor : monitors_) {
    monitor.supports_uniformity_correction = SupportsUniformityCorrection(monitor);
  }
}

bool MonitorManager::GetCapabilityStringBySN(const std::string& serial_number,
                                             std::string& capabilities) const {
  const std::lock_guard lock(mutex_);
  const int index = IndexOf(&MonitorInfo::serial_number, serial_number);
  RETURN_FALSE_IF_FAILED(index >= 0);
  // The operating system's back-end is asked when the hub is absent, does not answer or answers
  // with text that does not parse. The text is not stored here; that takes a call of
  // SetupCapabilityStringIntoMonitor.
  return ReadCapabilities(monitors_[index].p_hub_api, capabilities) ||
         ReadCapabilities(monitors_[index].p_os_api, capabilities);
}

bool MonitorManager::SetupCapabilityStringIntoMonitor(const std::string& serial_number,
                                                      const std::string& capabilities) {
  const std::lock_guard lock(mutex_);
  const int index = IndexOf(&MonitorInfo::serial_number, serial_number);
  const auto list = CapabilityList::Parse(capabilities);
  RETURN_FALSE_IF_FAILED(index >= 0 && list);
  monitors_[index].capabilities = *list;
  // The functioner holds its own copy of the list, so the current monitor needs a new one. For
  // another monitor the list is picked up once it becomes current.
  return index != current_index_ || CreateMonitorFunctioner();
}

// The index holds until the list changes, so callers use it under the same lock.
int MonitorManager::IndexOf(std::string MonitorInfo::*field, const std::string& value) const {
  const auto found = std::ranges::find(monitors_, value, field);
  return found == monitors_.end() ? -1 : static_cast<int>(found - monitors_.begin());
}

// Returns a copy, so the caller can go on using it after the lock is released. Without a current
// monitor it is a blank record with empty pointers.
MonitorInfo MonitorManager::Current() const {
  const std::lock_guard lock(mutex_);
  return current_index_ < 0 ? MonitorInfo() : monitors_[current_index_];
}

bool MonitorManager::MakeCurrent(int index) {
  RETURN_FALSE_IF_FAILED(index >= 0);
  // Choosing the same monitor again keeps the functioners that callers may already hold.
  if (index == current_index_) return true;
  // The new selection stands even if the rebuild below fails.
  current_index_ = index;
  LOG_LINE("Set current monitor SN: ", monitors_[index].serial_number);
  return RebuildFunctioners();
}

bool MonitorManager::CreateColorCalFunctioner() {
  // Cleared first, so CalFunctioner gives an empty pointer after a failure rather than one for
  // another monitor.
  p_color_cal_functioner_.reset();
  const auto p_hub_api = GetCurrentHubApi();
  RETURN_FALSE_IF_NULL(p_hub_api);
  RETURN_FALSE_IF_FAILED(p_hub_api->Open());
  p_color_cal_functioner_ = std::make_shared<ColorCalFunctioner>(p_hub_api);
  return true;
}

bool MonitorManager::RebuildFunctioners() {
  p_color_cal_functioner_.reset();
  if (!CreateMonitorFunctioner()) return false;
  // A monitor without a hub bridge is no failure here, even in colour calibration mode, whereas
  // EnableColorCalFunctioner reports it as one. With a bridge in that mode, the bridge must open.
  return !is_color_cal_mode_ || !GetCurrentHubApi() || CreateColorCalFunctioner();
}
