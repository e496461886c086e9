// The bench's side of the seams that lead to a monitor: displays, DDC/CI, hub bridge and colour
// management.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "Bench/Monitor.h"
#include "Platform/ColorManagement.h"
#include "Platform/DdcCi.h"
#include "Platform/Displays.h"
#include "Platform/HubBridge.h"

namespace Bench {

class MonitorBackEnd final : public Platform::Displays,
                             public Platform::DdcCi,
                             public Platform::HubBridge,
                             public Platform::ColorManagement {
 public:
  explicit MonitorBackEnd(std::vector<std::shared_ptr<Monitor>> monitors);

  std::vector<Platform::Display> List() override;
  bool SetGammaRamp(const std::string& key, const Platform::GammaRamp& ramp) override;
  bool IsWaylandSession() override;
  // From then on the desktop is a Wayland session, which refuses every gamma ramp.
  void PlayWaylandSession(bool is_wayland);

  std::error_code GetVcp(const Platform::Display& display, std::uint8_t code,
                         Platform::VcpValue& value) override;
  std::error_code SetVcp(const Platform::Display& display, std::uint8_t code,
                         std::uint16_t value) override;
  std::error_code GetCapabilities(const Platform::Display& display,
                                  std::string& capabilities) override;

  std::unique_ptr<Platform::HubLink> Open(const std::string& display_key) override;

  bool GetCurrentProfile(const std::string& display_key, QString& path) override;

 private:
  [[nodiscard]] QString FolderPath() const override;
  bool Attach(const std::string& display_key, const QString& installed) override;
  bool Detach(const std::string& display_key, const QString& installed) override;
  bool DetachEverywhere(const QString& installed) override;

  // Empty unless that monitor is plugged in.
  [[nodiscard]] std::shared_ptr<Monitor> Find(const std::string& key) const;

  const std::vector<std::shared_ptr<Monitor>> monitors_;
  std::atomic<bool> is_wayland_ = false;
};

}  // namespace Bench
