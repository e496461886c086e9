/*
 * Lists serial ports by asking udev for the devices of the tty subsystem and keeping those that
 * have a parent device. Every List call starts from a new udev context, so nothing is cached
 * between calls. A failure to set up the search gives an empty list, just as a machine without
 * ports does.
 */
#include "Platform/Core/SerialPortSearch.h"

#include <libudev.h>

#include <memory>

namespace Platform {
namespace {

// Ties a udev object to its unref function, so that every return path drops the reference.
template <typename Object>
auto Own(Object* p_object, Object* (*release)(Object*)) {
  return std::unique_ptr<Object, decltype(release)>(p_object, release);
}

std::string DeviceName(udev_device* p_tty) {
  // The parent is borrowed from p_tty and released with it; wrapping it in Own would drop a
  // reference that was never taken.
  udev_device* const p_usb =
      udev_device_get_parent_with_subsystem_devtype(p_tty, "usb", "usb_device");
  if (p_usb == nullptr) return "Serial Port";
  const char* const p_product = udev_device_get_sysattr_value(p_usb, "product");
  return p_product != nullptr ? p_product : "USB Serial Device";
}

class UdevSearch final : public SerialPortSearch {
 public:
  std::vector<SerialPortInfo> List() override {
    const auto p_udev = Own(udev_new(), udev_unref);
    if (!p_udev) return {};
    const auto p_search = Own(udev_enumerate_new(p_udev.get()), udev_enumerate_unref);
    if (!p_search || udev_enumerate_add_match_subsystem(p_search.get(), "tty") < 0 ||
        udev_enumerate_scan_devices(p_search.get()) < 0) {
      return {};
    }
    std::vector<SerialPortInfo> ports;
    for (udev_list_entry* p_entry = udev_enumerate_get_list_entry(p_search.get());
         p_entry != nullptr; p_entry = udev_list_entry_get_next(p_entry)) {
      const auto p_tty =
          Own(udev_device_new_from_syspath(p_udev.get(), udev_list_entry_get_name(p_entry)),
              udev_device_unref);
      // Consoles and pseudo-terminals have no hardware above them.
      if (p_tty && udev_device_get_parent(p_tty.get()) != nullptr) {
        // udev owns these strings, so they are copied before p_tty goes at the end of this round.
        ports.push_back({udev_device_get_sysname(p_tty.get()), DeviceName(p_tty.get()),
                         udev_device_get_devpath(p_tty.get())});
      }
    }
    return ports;
  }
};

}  // namespace

Seam<SerialPortSearch>& SerialPortSearchSeam() {
  static Seam<SerialPortSearch> seam(std::make_shared<UdevSearch>());
  return seam;
}

}  // namespace Platform
