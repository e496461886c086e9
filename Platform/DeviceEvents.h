// News of devices and displays that come and go. The desktop and the bench raise them here.
#pragma once

#include <QObject>
#include <string>

namespace Platform {

struct DeviceEvent {
  enum class Kind { UsbDevice, UsbHub, Display };
  enum class Action { Arrived, Removed, Changed };

  Kind kind = Kind::UsbDevice;
  Action action = Action::Changed;
  std::string name;  // For the log.
};

class DeviceEvents final : public QObject {
  Q_OBJECT

 public:
  // Needs the application object, and lives as long as it does.
  [[nodiscard]] static DeviceEvents& Instance();

  // From any thread. The signal follows from the GUI thread's event loop, never within this call.
  static void Raise(const DeviceEvent& event);

 signals:
  void SignalDeviceEvent(const Platform::DeviceEvent& event);

 private:
  using QObject::QObject;
};

}  // namespace Platform
