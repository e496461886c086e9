// The seam for USB HID devices: listing them and exchanging reports with one.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Export.h"
#include "Platform/Core/Seam.h"

namespace Platform {

// The first byte is the report's id.
using HidReport = std::vector<uint8_t>;

// An open device; destroying it closes it.
class PLATFORM_CORE_EXPORT HidDevice {
 public:
  virtual ~HidDevice() = default;

  [[nodiscard]] virtual bool Write(const HidReport& report) = 0;
  // The next input report: empty when none came in time, nothing when the device failed.
  [[nodiscard]] virtual std::optional<HidReport> Read(std::chrono::milliseconds timeout) = 0;
  [[nodiscard]] virtual bool SetFeature(const HidReport& report) = 0;
  [[nodiscard]] virtual std::optional<HidReport> GetFeature(uint8_t id) = 0;
};

struct HidDeviceInfo {
  std::string path;
  std::string serial;
};

class PLATFORM_CORE_EXPORT HidBus {
 public:
  virtual ~HidBus() = default;

  virtual std::vector<HidDeviceInfo> List(uint16_t vendor_id, uint16_t product_id) = 0;
  // Null when the device is gone or may not be opened.
  virtual std::unique_ptr<HidDevice> Open(const std::string& path) = 0;
};

// Holds the machine's hidraw devices until it is replaced.
PLATFORM_CORE_EXPORT Seam<HidBus>& HidSeam();

}  // namespace Platform
