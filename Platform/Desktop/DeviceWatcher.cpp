/*
 * Turns Qt's screen signals and udev's USB messages into DeviceEvents. Screens are followed by
 * signals alone, while USB goes through a socket notifier that wakes ReadUsbEvent on the event
 * loop. If udev cannot be reached, display events still work.
 */
#include "Platform/Desktop/DeviceWatcher.h"

#include <libudev.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>

namespace Platform {
namespace {

using Action = DeviceEvent::Action;
using Kind = DeviceEvent::Kind;

// The slash ends the class number, so that a longer number beginning with 9 does not match.
constexpr std::string_view kHubClass = "9/";

// A string_view must not be built from null, which udev returns for a value the device lacks.
std::string_view Text(const char* p_text) { return p_text != nullptr ? p_text : ""; }

void RaiseDisplayEvent(Action action, const QScreen* p_screen) {
  DeviceEvents::Raise({Kind::Display, action, p_screen->name().toStdString()});
}

}  // namespace

std::optional<DeviceEvent> UsbEvent(std::string_view action, std::string_view type,
                                    std::string_view name) {
  // udev also reports actions such as "bind" for a device already added, which would count it
  // twice. "add" with "9/0/1" gives a hub that arrived; an empty type counts as a plain device.
  if (action != "add" && action != "remove") return std::nullopt;
  return DeviceEvent{type.starts_with(kHubClass) ? Kind::UsbHub : Kind::UsbDevice,
                     action == "add" ? Action::Arrived : Action::Removed, std::string(name)};
}

DeviceWatcher::DeviceWatcher() {
  WatchScreens();
  WatchUsb();
}

// Defined here, where QSocketNotifier is complete. The notifier is destroyed before the monitor,
// whose file descriptor it watches.
DeviceWatcher::~DeviceWatcher() = default;

void DeviceWatcher::WatchScreens() {
  const auto* const p_application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (p_application == nullptr) return;
  // Screens present at the start are only watched; no arrival is raised for them.
  for (const QScreen* p_screen : QGuiApplication::screens()) WatchGeometry(p_screen);
  QObject::connect(p_application, &QGuiApplication::screenAdded, &connections_,
                   [this](const QScreen* p_screen) {
                     WatchGeometry(p_screen);
                     RaiseDisplayEvent(Action::Arrived, p_screen);
                   });
  QObject::connect(p_application, &QGuiApplication::screenRemoved, &connections_,
                   [](const QScreen* p_screen) { RaiseDisplayEvent(Action::Removed, p_screen); });
}

void DeviceWatcher::WatchGeometry(const QScreen* p_screen) {
  // Qt drops the connection when the screen is destroyed, so the captured pointer is not used
  // after that.
  QObject::connect(p_screen, &QScreen::geometryChanged, &connections_,
                   [p_screen] { RaiseDisplayEvent(Action::Changed, p_screen); });
}

void DeviceWatcher::WatchUsb() {
  p_udev_.reset(udev_new(), udev_unref);
  // The "udev" source delivers events after udev has processed them, unlike the raw "kernel"
  // source.
  p_monitor_.reset(udev_monitor_new_from_netlink(p_udev_.get(), "udev"), udev_monitor_unref);
  // The filter is set before receiving starts, so no unfiltered message gets in. "usb_device"
  // leaves out the interfaces, of which one device may have several.
  if (!p_monitor_ ||
      udev_monitor_filter_add_match_subsystem_devtype(p_monitor_.get(), "usb", "usb_device") < 0 ||
      udev_monitor_enable_receiving(p_monitor_.get()) < 0) {
    qWarning("Cannot listen to udev: USB devices that come or go will not be noticed");
    return;
  }
  p_notifier_ = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(p_monitor_.get()),
                                                  QSocketNotifier::Read);
  QObject::connect(p_notifier_.get(), &QSocketNotifier::activated, &connections_,
                   [this] { ReadUsbEvent(); });
}

void DeviceWatcher::ReadUsbEvent() {
  const std::unique_ptr<udev_device, decltype(&udev_device_unref)> p_device(
      udev_monitor_receive_device(p_monitor_.get()), &udev_device_unref);
  // A wake-up may bring no device, for instance when the filter dropped the message.
  if (!p_device) return;
  const auto event = UsbEvent(Text(udev_device_get_action(p_device.get())),
                              Text(udev_device_get_property_value(p_device.get(), "TYPE")),
                              Text(udev_device_get_devpath(p_device.get())));
  if (event) DeviceEvents::Raise(*event);
}

}  // namespace Platform
