/*
 * Lists USB HID devices and exchanges reports with them through hidapi. HidrawBus turns a vendor
 * and product id into paths, and opening such a path gives a HidrawDevice that owns the hidapi
 * handle until it is destroyed. Failures come back as false, an empty optional or a null pointer,
 * without a message.
 */
#include "Platform/Core/Hid.h"

#include <hidapi.h>

#include <algorithm>
#include <climits>
#include <mutex>

namespace Platform {
namespace {

// The most that a full-speed device sends at once, its id included.
constexpr std::size_t kLongestReport = 64;

// Each character outside 1 to 127 becomes one question mark, so "A1é" gives "A1?". A null text, as
// from a device without a serial number, gives an empty string.
std::string Ascii(const wchar_t* p_text) {
  std::string text;
  for (; p_text != nullptr && *p_text != 0; ++p_text) {
    text += *p_text > 0 && *p_text < 0x80 ? static_cast<char>(*p_text) : '?';
  }
  return text;
}

// Takes the byte count that hidapi returned. 0 leaves an empty report, which tells a time-out from
// a failure; a negative count must be caught before resize, where it would turn into a huge size.
std::optional<HidReport> Received(HidReport report, int size) {
  if (size < 0) return std::nullopt;
  report.resize(size);
  return report;
}

class HidrawDevice final : public HidDevice {
 public:
  explicit HidrawDevice(hid_device* p_device) : p_device_(p_device, hid_close) {}

  bool Write(const HidReport& report) override {
    // The signed std::ssize matters: against an unsigned size, the -1 of a failed write would
    // convert to a huge number and pass for success.
    return hid_write(p_device_.get(), report.data(), report.size()) >= std::ssize(report);
  }

  std::optional<HidReport> Read(std::chrono::milliseconds timeout) override {
    // A negative time-out would mean "for ever" to hidapi.
    const auto limit = static_cast<int>(std::clamp<int64_t>(timeout.count(), 0, INT_MAX));
    HidReport report(kLongestReport);
    const int size = hid_read_timeout(p_device_.get(), report.data(), report.size(), limit);
    return Received(std::move(report), size);
  }

  bool SetFeature(const HidReport& report) override {
    return hid_send_feature_report(p_device_.get(), report.data(), report.size()) >= 0;
  }

  std::optional<HidReport> GetFeature(uint8_t id) override {
    HidReport report(kLongestReport);
    // hidapi reads the wanted report id from the first byte of the buffer that it then fills.
    report[0] = id;
    const int size = hid_get_feature_report(p_device_.get(), report.data(), report.size());
    return Received(std::move(report), size);
  }

 private:
  std::unique_ptr<hid_device, decltype(&hid_close)> p_device_;
};

class HidrawBus final : public HidBus {
 public:
  ~HidrawBus() override { hid_exit(); }

  std::vector<HidDeviceInfo> List(uint16_t vendor_id, uint16_t product_id) override {
    const std::lock_guard lock(mutex_);
    // The entries live only as long as this list, so the path and serial number are copied into
    // strings before it is freed.
    const std::unique_ptr<hid_device_info, decltype(&hid_free_enumeration)> p_first(
        hid_enumerate(vendor_id, product_id), hid_free_enumeration);
    std::vector<HidDeviceInfo> devices;
    for (const hid_device_info* p_info = p_first.get(); p_info != nullptr; p_info = p_info->next) {
      // hidapi takes an id of 0 for "any", which would offer keyboards to the caller.
      if (p_info->path != nullptr && p_info->vendor_id == vendor_id &&
          p_info->product_id == product_id) {
        devices.push_back({p_info->path, Ascii(p_info->serial_number)});
      }
    }
    return devices;
  }

  std::unique_ptr<HidDevice> Open(const std::string& path) override {
    const std::lock_guard lock(mutex_);
    hid_device* const p_device = hid_open_path(path.c_str());
    return p_device != nullptr ? std::make_unique<HidrawDevice>(p_device) : nullptr;
  }

 private:
  std::mutex mutex_;  // listing and opening share hidapi's global error text
};

}  // namespace

Seam<HidBus>& HidSeam() {
  static Seam<HidBus> seam(std::make_shared<HidrawBus>());
  return seam;
}

}  // namespace Platform
