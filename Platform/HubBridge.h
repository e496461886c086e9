// The I2C bridge in a monitor's USB hub, which leads to the monitor's scaler.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Seam.h"

namespace Platform {

// An open bridge; destroying it closes the bridge.
class HubLink {
 public:
  virtual ~HubLink() = default;

  [[nodiscard]] virtual bool Write(const std::vector<std::uint8_t>& frame) = 0;
  // At most `size` bytes of the reply to the last frame; none when there is no reply.
  [[nodiscard]] virtual std::vector<std::uint8_t> Read(std::size_t size) = 0;
};

class HubBridge {
 public:
  virtual ~HubBridge() = default;

  // Empty when the display with this key has no bridge, or the bridge refuses.
  [[nodiscard]] virtual std::unique_ptr<HubLink> Open(const std::string& display_key) = 0;
};

// Only the bench stands behind this seam; on the desktop it is empty. See HubProtocol.h for why.
inline Seam<HubBridge>& HubBridgeSeam() {
  static Seam<HubBridge> seam;
  return seam;
}

}  // namespace Platform
