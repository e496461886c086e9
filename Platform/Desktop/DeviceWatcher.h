// Raises the device events of the real machine while it lives: USB devices and hubs from udev, and
// displays from Qt's screens.
#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <string_view>

#include "Platform/DeviceEvents.h"

class QScreen;
class QSocketNotifier;
struct udev;
struct udev_monitor;

namespace Platform {

// From udev's action and the USB device's "class/subclass/protocol". Nothing for an action other
// than coming and going.
[[nodiscard]] std::optional<DeviceEvent> UsbEvent(std::string_view action, std::string_view type,
                                                  std::string_view name);

class DeviceWatcher {
 public:
  DeviceWatcher();
  ~DeviceWatcher();

  DeviceWatcher(const DeviceWatcher&) = delete;
  DeviceWatcher& operator=(const DeviceWatcher&) = delete;

 private:
  void WatchScreens();
  void WatchGeometry(const QScreen* p_screen);
  void WatchUsb();
  void ReadUsbEvent();

  std::shared_ptr<udev> p_udev_;
  std::shared_ptr<udev_monitor> p_monitor_;
  std::unique_ptr<QSocketNotifier> p_notifier_;
  QObject connections_;
};

}  // namespace Platform
