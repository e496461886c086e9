// The bench's side of the HID seam: any number of simulated wheel instruments.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Bench/Wheel/WheelBridge.h"
#include "Platform/Core/Hid.h"

namespace Bench {

class WheelBus : public Platform::HidBus {
 public:
  // Plugs in a new instrument, which lives as long as the bus. They are listed in this order.
  WheelBridge& Add(const WheelSettings& settings = {});

  std::vector<Platform::HidDeviceInfo> List(uint16_t vendor_id, uint16_t product_id) override;
  std::unique_ptr<Platform::HidDevice> Open(const std::string& path) override;

 private:
  std::mutex mutex_;
  std::vector<std::shared_ptr<WheelBridge>> bridges_;
};

}  // namespace Bench
