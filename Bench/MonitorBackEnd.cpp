/*
 * Connects the platform's display, DDC/CI, hub and colour-management interfaces to the simulated
 * monitors. Most calls name a monitor by its key; Find turns that into a plugged-in monitor, and
 * the answer is translated into the bool, error code or null pointer that the interface returns. A
 * Link carries hub frames for as long as it lives and holds the reply between Write and Read.
 */
#include "Bench/MonitorBackEnd.h"

#include <QScreen>
#include <algorithm>

#include "Bench/Screens.h"
#include "Platform/UserFolders.h"

namespace Bench {
namespace {

// Stands for one successful OpenHub, which Open has already called; the destructor gives it back.
// The shared pointer keeps the monitor alive until then.
class Link final : public Platform::HubLink {
 public:
  explicit Link(std::shared_ptr<Monitor> p_monitor) : p_monitor_(std::move(p_monitor)) {}
  ~Link() override { p_monitor_->CloseHub(); }

  // A copy would call CloseHub a second time for one OpenHub.
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  bool Write(const Monitor::Bytes& frame) override {
    const auto reply = p_monitor_->SendToHub(frame);
    // A refused frame also clears the reply to the frame before, so Read cannot return a stale
    // one.
    reply_ = reply.value_or(Monitor::Bytes());
    return reply.has_value();
  }

  Monitor::Bytes Read(std::size_t size) override {
    // Hands out at most what is there and drops the rest: with a reply of 10 bytes, Read(4)
    // returns the first 4, and the next Read is empty.
    reply_.resize(std::min(size, reply_.size()));
    return std::exchange(reply_, {});
  }

 private:
  std::shared_ptr<Monitor> p_monitor_;
  Monitor::Bytes reply_;
};

std::error_code Outcome(bool is_answered) {
  return is_answered ? std::error_code() : std::make_error_code(std::errc::io_error);
}

}  // namespace

MonitorBackEnd::MonitorBackEnd(std::vector<std::shared_ptr<Monitor>> monitors)
    : monitors_(std::move(monitors)) {}

std::vector<Platform::Display> MonitorBackEnd::List() {
  std::vector<Platform::Display> displays;
  for (std::size_t index = 0; index < monitors_.size(); ++index) {
    const Monitor& monitor = *monitors_[index];
    // The index still counts skipped monitors, so the others keep their own screens.
    if (!monitor.IsPlugged()) continue;
    const QScreen* const p_screen = ScreenOfMonitor(index);
    const auto [width, height] = monitor.Settings().pixels;
    displays.push_back({p_screen ? p_screen->name().toStdString() : monitor.Key(), monitor.Key(),
                        p_screen ? p_screen->geometry() : QRect(0, 0, width, height),
                        monitor.Edid()});
  }
  return displays;
}

bool MonitorBackEnd::SetGammaRamp(const std::string& key, const Platform::GammaRamp& ramp) {
  if (is_wayland_) {
    qWarning("The bench plays a Wayland session, which keeps the gamma ramp of %s", key.c_str());
    return false;
  }
  const auto p_monitor = Find(key);
  return p_monitor && p_monitor->SetGammaRamp(ramp);
}

bool MonitorBackEnd::IsWaylandSession() { return is_wayland_; }

void MonitorBackEnd::PlayWaylandSession(bool is_wayland) { is_wayland_ = is_wayland; }

std::error_code MonitorBackEnd::GetVcp(const Platform::Display& display, std::uint8_t code,
                                       Platform::VcpValue& value) {
  const auto p_monitor = Find(display.key);
  const auto answer = p_monitor ? p_monitor->GetVcp(code) : std::nullopt;
  // On failure the caller's value stays as it was.
  if (answer) value = *answer;
  return Outcome(answer.has_value());
}

std::error_code MonitorBackEnd::SetVcp(const Platform::Display& display, std::uint8_t code,
                                       std::uint16_t value) {
  const auto p_monitor = Find(display.key);
  return Outcome(p_monitor && p_monitor->SetVcp(code, value));
}

std::error_code MonitorBackEnd::GetCapabilities(const Platform::Display& display,
                                                std::string& capabilities) {
  const auto p_monitor = Find(display.key);
  const auto answer = p_monitor ? p_monitor->GetCapabilities() : std::nullopt;
  if (answer) capabilities = *answer;
  return Outcome(answer.has_value());
}

std::unique_ptr<Platform::HubLink> MonitorBackEnd::Open(const std::string& display_key) {
  const auto p_monitor = Find(display_key);
  // OpenHub runs only for a monitor that was found, and a Link is made only if it succeeded, so
  // the Link's CloseHub has its match.
  return p_monitor && p_monitor->OpenHub() ? std::make_unique<Link>(p_monitor) : nullptr;
}

bool MonitorBackEnd::GetCurrentProfile(const std::string& display_key, QString& path) {
  const auto p_monitor = Find(display_key);
  // A false return also empties the path; true with an empty path means a monitor without a
  // profile.
  path = p_monitor ? p_monitor->State().profile : QString();
  return p_monitor != nullptr;
}

QString MonitorBackEnd::FolderPath() const { return Platform::UserFolders::Data() + "/icc"; }

bool MonitorBackEnd::Attach(const std::string& display_key, const QString& installed) {
  const auto p_monitor = Find(display_key);
  return p_monitor && p_monitor->AssociateProfile(installed);
}

bool MonitorBackEnd::Detach(const std::string& display_key, const QString& installed) {
  const auto p_monitor = Find(display_key);
  if (p_monitor) p_monitor->DisassociateProfile(installed);
  return p_monitor != nullptr;
}

bool MonitorBackEnd::DetachEverywhere(const QString& installed) {
  // Does not go through Find, so unplugged monitors lose the profile too. Those with another
  // profile keep it.
  for (const auto& p_monitor : monitors_) p_monitor->DisassociateProfile(installed);
  return true;
}

std::shared_ptr<Monitor> MonitorBackEnd::Find(const std::string& key) const {
  const auto found = std::ranges::find(monitors_, key, &Monitor::Key);
  return found != monitors_.end() && (*found)->IsPlugged() ? *found : nullptr;
}

}  // namespace Bench
