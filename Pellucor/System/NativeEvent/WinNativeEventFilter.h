// Turns news of devices, displays and further copies of the program into EventType values for one
// callback, and thins out the bursts in which display and hub changes come.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "Pellucor/System/NativeEvent/EventType.h"
#include "Platform/Core/Clock.h"

class QWidget;
class WakeUpServer;

namespace Platform {
struct DeviceEvent;
}

using NativeEventCallback = std::function<void(EventType type, std::string name)>;

// The filter's own message record. The window system's events pass the filter too, under another
// event type, and are never read.
struct NativeMessage {
  static constexpr char kEventType[] = "pellucor_native_message";

  enum class Id { WakeUp, DisplayChange, DeviceArrival, DeviceRemoval };

  Id id = Id::WakeUp;
  QString name{};  // A device's name carries the GUID of its interface class.
};

class WinNativeEventFilter : public QAbstractNativeEventFilter {
 public:
  WinNativeEventFilter();
  ~WinNativeEventFilter() override;

  void SetCallback(NativeEventCallback callback);

  // From now on USB devices and hubs are reported, once however many windows are registered. False
  // for a null widget.
  [[nodiscard]] bool RegisterUsbEvent(QWidget* p_widget);

  // From now on a second copy of the program is reported.
  void ListenForWakeUps();

  // True when the message is consumed.
  bool nativeEventFilter(const QByteArray& event_type, void* p_message, long* p_result) override;

 private:
  void OnDeviceEvent(const Platform::DeviceEvent& event) const;
  bool OnDisplayChange(const NativeMessage& message);
  bool OnDeviceChange(const NativeMessage& message);
  void InvokeCallback(EventType type, const std::string& name = {}) const;

  NativeEventCallback callback_;
  // Both start with the clock, so that changes right after the program's start are dropped.
  Platform::Clock::Duration last_display_change_{0};
  Platform::Clock::Duration last_hub_change_{0};
  bool is_usb_registered_ = false;
  std::unique_ptr<WakeUpServer> p_wake_up_server_;
  QObject connection_context_;
};
