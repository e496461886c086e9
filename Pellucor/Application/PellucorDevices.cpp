// Finding the monitors and the instruments, at the start and after every event.
#include <QDebug>
#include <QScopedValueRollback>
#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "Calibration/Record/ImportCal.h"
#include "Calibration/Tool/Logger.h"
#include "Calibration/monitor/MonitorManager.h"
#include "Pellucor/Application/Pellucor.h"
#include "Pellucor/Application/PellucorDialogManager.h"
#include "Pellucor/Architecture/Controller/AdvancedDialogController.h"
#include "Pellucor/Architecture/Controller/BasicDialogController.h"
#include "Pellucor/Architecture/Delegate/CalibrationDelegate.h"
#include "Pellucor/Architecture/Delegate/InstrumentsDelegate.h"
#include "Pellucor/Architecture/Delegate/KeepCurrentMonitor.h"
#include "Pellucor/Tool/MonitorTool.h"
#include "Platform/Core/Clock.h"

namespace {

using Names = std::vector<std::string>;

// A device that has just been plugged in needs a moment before it answers.
constexpr std::chrono::seconds kInstrumentWait{2};
constexpr std::chrono::milliseconds kMonitorWait{500};

constexpr int kOsdStatusAtStart = 4;
constexpr int kOsdStatusAtQuit = 5;

// The call's result is not looked at: if it fails, the callers work with whatever it left in the
// list, and an empty list simply gives their loops nothing to do.
Names SerialNumbers(const MonitorManager& monitors) {
  Names serial_numbers;
  monitors.GetAllMonitorSn(serial_numbers);
  return serial_numbers;
}

// Reads and logs the names in one go, so that InitInstrument can take the same picture before and
// after its search and compare the two.
Names ListInstruments(const InstrumentsDelegate& instruments, const char* size_caption,
                      const char* list_caption) {
  Names names = instruments.GetAllInstName();
  qDebug() << size_caption << names.size() << list_caption;
  for (const std::string& name : names) qDebug() << '\t' << name.c_str();
  return names;
}

// From the cache, else from the monitor. A damaged entry counts as none: the cache never expires,
// so the monitor would otherwise stay without its controls for good.
bool FindCapabilityString(const MonitorManager& monitors, const std::string& sn,
                          std::string& capabilities) {
  if (MonitorTool::GetCapabilityString(sn, capabilities) && CapabilityList::Parse(capabilities)) {
    return true;
  }
  qWarning() << "Get capability from temp location returns" << false
             << ", change method to get capability string by SN:" << sn.c_str();
  // The fresh string is cached without being parsed. If it is damaged, the test above rejects it
  // at the next search and the monitor is asked again.
  if (!monitors.GetCapabilityStringBySN(sn, capabilities)) return false;
  qDebug() << "Get capability string by SN:" << sn.c_str() << "success, set capability string"
           << capabilities.c_str() << "to temp location";
  MonitorTool::SetCapabilityString(sn, capabilities);
  return true;
}

bool IsInstrumentEvent(EventType type) {
  return HasAnyBit(type, EventType::UsbAdd) || HasAnyBit(type, EventType::UsbRemove);
}

}  // namespace

// Searches for monitors and reports whether the set differs from the one before. The serial
// numbers and names must be copied before InitMonitor, which renews what the manager knows.
// Failures of the search are only logged; the comparison then runs on whatever the manager holds.
Pellucor::MonitorState Pellucor::MonitorInitialization(bool isInitial) {
  MonitorManager& monitors = *p_monitor_manager_;
  const std::string current = monitors.GetCurrentMonitorSN();
  const Names old_serial_numbers = SerialNumbers(monitors);
  const Names old_names = monitors.GetAllMonitorName();

  LOG_IF_FAILED(p_monitor_manager_->InitMonitor(isInitial));
  LOG_IF_FAILED(CreateMonitorCapabilityString());
  // Stands before the comparison because an unchanged list returns early, as when a start finds no
  // monitor and both lists are empty. Later searches do this further down, after the support flags
  // have been renewed.
  if (isInitial && !monitors.IfSupportsHardwareCal()) monitors.CreateMonitorFunctioner();

  const Names serial_numbers = SerialNumbers(monitors);
  for (const std::string& sn : serial_numbers) {
    qDebug() << "SN:" << sn.c_str()
             << "==> Monitor unique name:" << monitors.GetMonitorUniqueNameBySn(sn).c_str();
  }
  // The lists are compared in order, so A, B turning into B, A counts as changed. When nothing
  // changed, the monitor that was current before the search is selected again; an empty list has
  // none to select.
  if (serial_numbers == old_serial_numbers && monitors.GetAllMonitorName() == old_names) {
    if (!old_names.empty()) monitors.SetCurrentMonitorBySN(current);
    return MonitorState::Equal;
  }
  // The hardware support is worked out again for the new set before it is asked for, since the
  // answer decides whether a functioner is created.
  if (!isInitial) {
    monitors.SetIfSupportsHardwareCal();
    monitors.SetIfSupportsUniformityCorrection();
    if (!monitors.IfSupportsHardwareCal()) monitors.CreateMonitorFunctioner();
  }
  return MonitorState::Changed;
}

// False means only that the serial numbers could not be read. A monitor whose string cannot be
// found is skipped, and one that refuses its string is logged, so neither keeps the others from
// being set up.
bool Pellucor::CreateMonitorCapabilityString() {
  Names sn_vector;
  RETURN_FALSE_IF_FAILED(p_monitor_manager_->GetAllMonitorSn(sn_vector));
  for (const std::string& sn : sn_vector) {
    std::string capability_string;
    if (!FindCapabilityString(*p_monitor_manager_, sn, capability_string)) continue;
    LOG_IF_FAILED(p_monitor_manager_->SetupCapabilityStringIntoMonitor(sn, capability_string));
  }
  return true;
}

// The manager hands out a functioner for its current monitor only, so each monitor is made current
// in turn. `keep` is made before the loop because the loop changes that selection. A monitor that
// cannot be selected, or has no functioner, is passed over.
void Pellucor::SetOSDStatusOfAllMonitors(bool is_quitting) {
  MonitorManager& monitors = *p_monitor_manager_;
  const KeepCurrentMonitor keep(monitors);
  for (const std::string& sn : SerialNumbers(monitors)) {
    if (!monitors.SetCurrentMonitorBySN(sn)) continue;
    if (const auto p_functioner = monitors.GetMonitorFunctioner()) {
      p_functioner->SetOSDStatus(is_quitting ? kOsdStatusAtQuit : kOsdStatusAtStart);
    }
  }
}

// Goes through the monitors as SetOSDStatusOfAllMonitors does. Selecting comes first in the
// condition: if it fails, the unlock is not tried, as it would reach the monitor that was current
// before.
void Pellucor::UnlockOSDOfAllMonitors() {
  MonitorManager& monitors = *p_monitor_manager_;
  const KeepCurrentMonitor keep(monitors);
  for (const std::string& sn : SerialNumbers(monitors)) {
    // A monitor without a hub bridge has no lock to release.
    if (monitors.SetCurrentMonitorBySN(sn) && ImportCal(p_monitor_manager_).SetOSDLock(false)) {
      qDebug() << "Unlocked the OSD of" << sn.c_str();
    }
  }
}

// Searches for all instruments and blocks its thread for at least the two seconds of the wait. The
// old names are read before InitAll, since afterwards only the new list can be had. As with the
// monitors, another order counts as a change.
Pellucor::InstrumentState Pellucor::InitInstrument() {
  InstrumentsDelegate& instruments = *p_instruments_delegate_;
  const Names old_names =
      ListInstruments(instruments, "Size of old instruments name: ", ". Old instruments name:");
  Platform::GetClock()->Sleep(kInstrumentWait);
  instruments.InitAll();
  const Names names = ListInstruments(
      instruments, "Size of current instruments name: ", ". Current instruments name:");
  if (names == old_names) {
    qDebug() << "Instruments name list equal, return InstrumentState::Equal";
    return InstrumentState::Equal;
  }
  qDebug() << "Instruments name list changed, return InstrumentState::Changed";
  return InstrumentState::Changed;
}

// Handles just the named instrument, which spares the wait of the full search; without a name the
// full search is the only way. Adding is tested first, so an event with both bits set only
// initialises.
Pellucor::InstrumentState Pellucor::InitInstrument(EventType type, const std::string& name) {
  if (name.empty()) {
    qWarning() << "No instrument name is provided, do InitInstrument()";
    InitInstrument();
  } else if (HasAnyBit(type, EventType::UsbAdd)) {
    p_instruments_delegate_->Init(name);
  } else if (HasAnyBit(type, EventType::UsbRemove)) {
    p_instruments_delegate_->DeInit(name);
  }
  // Even an equal list may have another instrument current now.
  return InstrumentState::Changed;
}

void Pellucor::OnNativeEvent(EventType type, const std::string& name) {
  qDebug() << "============== Enter ======= event type:" << static_cast<int>(type)
           << " name:" << name.c_str();
  // A wake-up is dealt with at once and not queued. Any other bits that come with it are dropped
  // by the return.
  if (HasAnyBit(type, EventType::ShowWindow)) {
    OnWakeUp();
    return;
  }
  // Only the latest of equal changes is kept, so that the order still ends in the present state.
  DeviceChange change{type, name};
  // With "add X, remove X" waiting, another "add X" leaves "remove X, add X". Erasing has to come
  // before the push, or the new entry would go as well. Type and name must both match.
  std::erase(pending_changes_, change);
  pending_changes_.push_back(std::move(change));
  // If a run is under way this returns without doing anything, and the entry waits for
  // SignalRunEnded.
  FollowPendingChanges();
}

void Pellucor::OnWakeUp() {
  if (p_calibration_delegate_->IsRunning() || is_quitting_) return;
  // Another run started beside an open result page would replace the profile that it saves.
  if (QWidget* p_result_page = p_calibration_delegate_->GetOpenResultPage()) {
    BringToFront(*p_result_page);
  } else {
    p_dialog_manager_->ShowCurrentDialog();
  }
}

void Pellucor::FollowPendingChanges() {
  // A window that is being refreshed may deliver events; the loop below then takes them up.
  if (is_following_change_) return;
  // Reset on leaving the function, also by an exception; a flag left set would stop all later
  // changes from being followed.
  const QScopedValueRollback following(is_following_change_, true);
  // Tested again before each change, because events delivered while one is followed may start a
  // run or end the application. What is left then stays queued.
  while (!pending_changes_.empty() && !p_calibration_delegate_->IsRunning() && !is_quitting_) {
    // Taken out of the queue before it is followed: a nested OnNativeEvent may erase from the
    // queue or add to it, which would invalidate a reference to its front.
    const DeviceChange change = std::move(pending_changes_.front());
    pending_changes_.pop_front();
    FollowChange(change);
  }
}

// Brings the instruments and then the monitors up to date, and refreshes the menus only after
// both, so that they show the final state. One event may carry several bits and pass through both
// parts. A change of the hub alone leaves both states Equal and skips the menus here, as
// ReloadCalibrationData has already rebuilt the windows.
void Pellucor::FollowChange(const DeviceChange& change) {
  const bool is_device_change = IsInstrumentEvent(change.type);
  const bool is_hub_change = HasAnyBit(change.type, EventType::UsbHub);
  InstrumentState instrument_state = InstrumentState::Equal;
  if (is_device_change) {
    qDebug().nospace() << "Type: " << static_cast<int>(change.type)
                       << ". To initialize Instrument: " << change.name.c_str();
    instrument_state = InitInstrument(change.type, change.name);
  }
  const MonitorState monitor_state = FollowMonitors(change.type);

  if (instrument_state == InstrumentState::Changed) {
    qDebug().nospace() << "USB device change: " << is_device_change
                       << ". USB hub change: " << is_hub_change;
    qDebug() << "Update Advance and Basic Menu UI On (InstrumentState::Changed).";
    p_basic_controller_->UpdateMenuUiOnUSBChange(is_device_change, is_hub_change);
    p_advance_controller_->UpdateMenuUiOnUSBChange(is_device_change, is_hub_change);
  }
  if (monitor_state == MonitorState::Changed) {
    qDebug() << "Update Advance and Basic Menu UI on (MonitorState::Changed).";
    // The advanced controller first: it reloads the presets for both.
    p_advance_controller_->UpdateMenuUiOnMonitorChange();
    p_basic_controller_->UpdateMenuUiOnMonitorChange();
  }
  qDebug() << "============== Leave ==============";
}

// A display change takes precedence: with both bits set, the hub branch is not reached. The hub
// branch ends in Equal although it did work, because it has refreshed both windows itself and
// FollowChange need not do so again.
Pellucor::MonitorState Pellucor::FollowMonitors(EventType type) {
  if (HasAnyBit(type, EventType::DisplayChange)) {
    qDebug().nospace() << "Type: " << static_cast<int>(type) << ". To initalize Monitor.";
    if (MonitorInitialization(false) == MonitorState::Changed) {
      // The menu command follows only after this pause, and only when the set of monitors has
      // changed; an unchanged set costs no wait.
      Platform::GetClock()->Sleep(kMonitorWait);
      qDebug() << "Monitor state changed, Enable OSD DDCCI";
      SetOSDStatusOfAllMonitors(true);
      return MonitorState::Changed;
    }
  } else if (HasAnyBit(type, EventType::UsbHub)) {
    qDebug().nospace() << "Type: " << static_cast<int>(type)
                       << ". To re-aquire I2C API & initialize all dialog.";
    // The connection is renewed first, since the unlocking and the support test in
    // ReloadCalibrationData come after it and should meet the new one.
    p_monitor_manager_->ReacquireI2CApi();
    // A run that lost the bridge could not unlock the menu, and outside a run nothing locks it.
    UnlockOSDOfAllMonitors();
    ReloadCalibrationData();
  }
  return MonitorState::Equal;
}
