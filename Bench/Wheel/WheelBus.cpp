/*
 * Maps each bridge's position in the list to a device path and back; nothing here removes a
 * bridge, so a path from List keeps naming the same instrument.
 */
#include "Bench/Wheel/WheelBus.h"

namespace Bench {
namespace {

std::string PathOf(std::size_t index) { return "bench/wheel" + std::to_string(index); }

}  // namespace

WheelBridge& WheelBus::Add(const WheelSettings& settings) {
  const std::lock_guard lock(mutex_);
  return *bridges_.emplace_back(std::make_shared<WheelBridge>(settings));
}

std::vector<Platform::HidDeviceInfo> WheelBus::List(uint16_t vendor_id, uint16_t product_id) {
  const std::lock_guard lock(mutex_);
  std::vector<Platform::HidDeviceInfo> devices;
  for (std::size_t i = 0; i < bridges_.size(); ++i) {
    // A bridge left out here keeps its index: with the first one off the bus, the second is still
    // bench/wheel1.
    if (bridges_[i]->IsListed() && bridges_[i]->HasIds(vendor_id, product_id)) {
      devices.push_back({PathOf(i), bridges_[i]->Serial()});
    }
  }
  return devices;
}

std::unique_ptr<Platform::HidDevice> WheelBus::Open(const std::string& path) {
  const std::lock_guard lock(mutex_);
  for (std::size_t i = 0; i < bridges_.size(); ++i) {
    if (PathOf(i) == path) return bridges_[i]->Open();
  }
  return nullptr;
}

}  // namespace Bench
