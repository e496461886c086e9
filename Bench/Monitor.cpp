/*
 * Plays a monitor whose state is guarded by one mutex. Commands over DDC/CI and the hub go through
 * Receive, which checks cable, silence and faults, lets the controller act and logs the transfer.
 * Gamma ramp, profile and hub opening skip that log but can still be made to fail. TrueLight joins
 * both sides, sending a signal through the stored ramp and then the controller.
 */
#include "Bench/Monitor.h"

#include <algorithm>

#include "Bench/Controller.h"
#include "Bench/Edid.h"
#include "Platform/Core/Clock.h"
#include "Platform/DeviceEvents.h"

namespace Bench {
namespace {

using Platform::DeviceEvent;

void RaiseEvent(DeviceEvent::Kind kind, bool is_plugged, const std::string& name) {
  Platform::DeviceEvents::Raise(
      {kind, is_plugged ? DeviceEvent::Action::Arrived : DeviceEvent::Action::Removed, name});
}

}  // namespace

// Carries out and records a command. The action's empty result stands for a refusal.
template <typename Action>
auto Monitor::Receive(Command command, bool over_hub, Bytes bytes, Action action) {
  const std::lock_guard lock(mutex_);
  // Hub frames need the video cable as well as the USB cable; DDC/CI needs the video cable and the
  // setting.
  const bool has_road = is_plugged_ && (over_hub ? is_hub_plugged_ : settings_.ddc);
  // A bool starts false and an optional empty, so one initialiser means refusal for both. A frame
  // accepted with an empty reply still counts as a success, since its optional holds a value.
  decltype(action()) result{};
  // Fails comes last, so a command that cannot arrive never asks its fault.
  if (has_road && !is_silent_ && !Fails(command)) result = action();
  received_.push_back({command, over_hub, std::move(bytes), static_cast<bool>(result),
                       Platform::GetClock()->Now()});
  return result;
}

// The parameter has been moved from once settings_ is set, so the later initialisers read the
// member, which must stay declared before them.
Monitor::Monitor(MonitorSettings settings, int index)
    : settings_(std::move(settings)),
      index_(index),
      p_controller_(std::make_unique<Controller>(settings_)),
      is_hub_plugged_(settings_.hub) {}

// Controller is only forward-declared in the header, and unique_ptr needs the full type to delete
// it.
Monitor::~Monitor() = default;

std::string Monitor::Key() const { return "BENCH-" + std::to_string(index_ + 1); }

Xyz Monitor::TrueLight(Signal signal, Position position) const {
  const std::lock_guard lock(mutex_);
  if (!is_plugged_) return {};
  // A level outside the ramp takes its first or last entry, and an entry above full scale counts
  // as 1.
  const auto through_ramp = [this](std::size_t channel, int level) {
    const double entry = ramp_[channel][std::clamp(level, 0, Platform::kGammaRampSize - 1)];
    return std::min(1.0, entry / Platform::kGammaRampFullScale);
  };
  return p_controller_->Light(
      {through_ramp(0, signal.red), through_ramp(1, signal.green), through_ramp(2, signal.blue)},
      position);
}

MonitorState Monitor::State() const {
  const std::lock_guard lock(mutex_);
  MonitorState state = p_controller_->State();
  state.hub_open = open_hub_links_ > 0;
  state.ramp = ramp_;
  state.profile = profile_;
  return state;
}

void Monitor::SelectSlot(int slot) {
  const std::lock_guard lock(mutex_);
  p_controller_->SelectSlot(slot);
}

std::vector<Transfer> Monitor::Received() const {
  const std::lock_guard lock(mutex_);
  return received_;
}

std::vector<Transfer> Monitor::Received(Command command) const {
  // Takes no lock itself: Received() does, and one thread must not lock a std::mutex twice.
  std::vector<Transfer> transfers = Received();
  std::erase_if(transfers, [command](const Transfer& each) { return each.command != command; });
  return transfers;
}

void Monitor::ClearReceived() {
  const std::lock_guard lock(mutex_);
  received_.clear();
}

void Monitor::Fail(Command command, Fault fault) {
  const std::lock_guard lock(mutex_);
  faults_[command] = fault;
}

void Monitor::Silence() {
  const std::lock_guard lock(mutex_);
  is_silent_ = true;
}

void Monitor::Repair() {
  const std::lock_guard lock(mutex_);
  faults_.clear();
  is_silent_ = false;
}

void Monitor::SetPlugged(bool is_plugged) {
  const std::lock_guard lock(mutex_);
  // The exchange stores the new state and yields the old, so plugging in a plugged monitor raises
  // nothing. mutex_ is still held, which keeps the events in the order of the changes.
  if (std::exchange(is_plugged_, is_plugged) != is_plugged) {
    RaiseEvent(DeviceEvent::Kind::Display, is_plugged, Key());
  }
}

void Monitor::SetHubPlugged(bool is_plugged) {
  const std::lock_guard lock(mutex_);
  if (settings_.hub && std::exchange(is_hub_plugged_, is_plugged) != is_plugged) {
    RaiseEvent(DeviceEvent::Kind::UsbHub, is_plugged, Key());
  }
}

bool Monitor::IsPlugged() const {
  const std::lock_guard lock(mutex_);
  return is_plugged_;
}

Monitor::Bytes Monitor::Edid() const { return MakeEdid(settings_); }

bool Monitor::SetGammaRamp(const Platform::GammaRamp& ramp) {
  const std::lock_guard lock(mutex_);
  if (Fails(Command::GammaRamp)) return false;
  ramp_ = ramp;
  return true;
}

bool Monitor::AssociateProfile(const QString& path) {
  const std::lock_guard lock(mutex_);
  if (Fails(Command::AssociateProfile)) return false;
  profile_ = path;
  return true;
}

void Monitor::DisassociateProfile(const QString& path) {
  const std::lock_guard lock(mutex_);
  if (profile_ == path) profile_.clear();
}

std::optional<Platform::VcpValue> Monitor::GetVcp(std::uint8_t code) {
  return Receive(Controller::CommandOfVcp(code), false, {code},
                 [&] { return p_controller_->GetVcp(code); });
}

bool Monitor::SetVcp(std::uint8_t code, std::uint16_t value) {
  Bytes bytes{code};
  Platform::HubProtocol::AppendWord(bytes, value);
  return Receive(Controller::CommandOfVcp(code), false, bytes,
                 [&] { return p_controller_->SetVcp(code, value); });
}

std::optional<std::string> Monitor::GetCapabilities() {
  return Receive(Command::Capabilities, false, {},
                 [&] { return std::optional(p_controller_->Capabilities()); });
}

bool Monitor::OpenHub() {
  const std::lock_guard lock(mutex_);
  if (!is_hub_plugged_ || Fails(Command::OpenHub)) return false;
  ++open_hub_links_;
  return true;
}

void Monitor::CloseHub() {
  const std::lock_guard lock(mutex_);
  // Each successful OpenHub needs one CloseHub; State reports the hub as open until the count is
  // back to 0.
  --open_hub_links_;
}

std::optional<Monitor::Bytes> Monitor::SendToHub(const Bytes& frame) {
  return Receive(Controller::CommandOfFrame(frame), true, frame,
                 [&] { return p_controller_->Execute(frame); });
}

// Callers must hold mutex_. A command without an entry never fails.
bool Monitor::Fails(Command command) {
  const auto fault = faults_.find(command);
  return fault != faults_.end() && fault->second.Strikes();
}

}  // namespace Bench
