/*
 * Turns device events, display events and wake-ups into calls of one callback. Each source packs
 * its event into a NativeMessage and sends it through Qt's event dispatcher, which passes it to
 * the installed native filters; nativeEventFilter picks it up there and chooses the EventType. So
 * this object must be installed as a filter and have a callback before anything is reported. The
 * times of the last reported display and hub changes are kept to hold back repeats.
 */
#include "Pellucor/System/NativeEvent/WinNativeEventFilter.h"

#include <QAbstractEventDispatcher>
#include <QDebug>
#include <chrono>
#include <utility>

#include "Calibration/monitor/BlockEventVariable.h"
#include "Pellucor/System/NativeEvent/WakeUpServer.h"
#include "Platform/DeviceEvents.h"

namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds kDisplayChangeGap{10};
constexpr Seconds kHubChangeGap{5};
// The devices behind a hub appear a moment after it.
constexpr std::chrono::milliseconds kHubSettleTime{500};

// Links two methods: OnDeviceEvent writes this text into the name, and OnDeviceChange searches for
// it to tell a device from a hub.
constexpr char kUsbDeviceInterfaceGuidText[] = "a5dcbf10-6530-11d2-901f-00c04fb951ed";
constexpr char kUsbHubInterfaceGuidText[] = "f18a0e88-c30c-11d0-8815-00a0c906bed8";

// Hands the message to the filters that are installed in the application.
void Send(NativeMessage message) {
  // The filters run before this call returns, and the message is a local copy, so a filter must
  // not keep the pointer. The result is required by the signature and ignored. The calling thread
  // needs an event dispatcher.
  long result = 0;
  QAbstractEventDispatcher::instance()->filterNativeEvent(NativeMessage::kEventType, &message,
                                                          &result);
}

}  // namespace

WinNativeEventFilter::WinNativeEventFilter() {
  // The context object ties the connection to this filter: when it is destroyed, Qt disconnects
  // the lambda, which holds a bare this.
  QObject::connect(&Platform::DeviceEvents::Instance(), &Platform::DeviceEvents::SignalDeviceEvent,
                   &connection_context_,
                   [this](const Platform::DeviceEvent& event) { OnDeviceEvent(event); });
}

WinNativeEventFilter::~WinNativeEventFilter() = default;

void WinNativeEventFilter::SetCallback(NativeEventCallback callback) {
  callback_ = std::move(callback);
}

bool WinNativeEventFilter::RegisterUsbEvent(QWidget* p_widget) {
  // The widget is only tested, not kept. Until a call succeeds, OnDeviceEvent drops USB events,
  // while display events pass regardless.
  if (p_widget == nullptr) return false;
  is_usb_registered_ = true;
  return true;
}

void WinNativeEventFilter::ListenForWakeUps() {
  // A second server would remove the socket files of the first while that one is still listening.
  if (p_wake_up_server_) return;
  p_wake_up_server_ = std::make_unique<WakeUpServer>([] { Send({NativeMessage::Id::WakeUp}); });
}

bool WinNativeEventFilter::nativeEventFilter(const QByteArray& event_type, void* p_message,
                                             long* /*p_result*/) {
  // Native messages of the platform come through here too. Only this type check makes the cast
  // below valid.
  if (event_type != NativeMessage::kEventType || p_message == nullptr) return false;
  // Blocked events are lost, not queued. They also leave the two time stamps alone, so the next
  // event after the block is judged as if they had not happened.
  if (BlockEventVariable::IsBlockEvent()) {
    qDebug() << "Event is blocked, return false";
    return false;
  }
  if (!callback_) {
    qWarning() << "Null callback function, return false";
    return false;
  }
  const auto& message = *static_cast<const NativeMessage*>(p_message);
  switch (message.id) {
    case NativeMessage::Id::WakeUp:
      // Has no minimum gap, unlike display and hub changes: each wake-up is reported.
      InvokeCallback(EventType::ShowWindow);
      return true;
    case NativeMessage::Id::DisplayChange:
      return OnDisplayChange(message);
    case NativeMessage::Id::DeviceArrival:
    case NativeMessage::Id::DeviceRemoval:
      return OnDeviceChange(message);
  }
  return false;
}

void WinNativeEventFilter::OnDeviceEvent(const Platform::DeviceEvent& event) const {
  using Kind = Platform::DeviceEvent::Kind;
  using Action = Platform::DeviceEvent::Action;
  const QString name = QString::fromStdString(event.name);
  if (event.kind == Kind::Display) {
    Send({NativeMessage::Id::DisplayChange, name});
  } else if (is_usb_registered_ && event.action != Action::Changed) {
    // Any kind other than Display and UsbHub gets the device text. The name "X" becomes
    // "X#{a5dcbf10-...}".
    const char* guid =
        event.kind == Kind::UsbHub ? kUsbHubInterfaceGuidText : kUsbDeviceInterfaceGuidText;
    Send({event.action == Action::Arrived ? NativeMessage::Id::DeviceArrival
                                          : NativeMessage::Id::DeviceRemoval,
          name + "#{" + guid + '}'});
  }
}

bool WinNativeEventFilter::OnDisplayChange(const NativeMessage& message) {
  qDebug() << "WM_DISPLAYCHANGE:" << message.name;
  const auto now = Platform::GetClock()->Now();
  // A gap of exactly 10 seconds is still dropped. Returning false leaves the message to other
  // filters.
  if (const Seconds delta = now - last_display_change_; delta <= kDisplayChangeGap) {
    qDebug() << "Ignore consequent WM_DISPLAYCHANGE message in delta" << delta.count()
             << "<=" << kDisplayChangeGap.count();
    return false;
  }
  // Only a reported change moves the time stamp, so a steady stream cannot silence the filter:
  // with changes at 0, 4, 8 and 12 seconds, those at 0 and 12 are reported.
  last_display_change_ = now;
  InvokeCallback(EventType::DisplayChange);
  return true;
}

bool WinNativeEventFilter::OnDeviceChange(const NativeMessage& message) {
  qDebug() << (message.id == NativeMessage::Id::DeviceArrival ? "\tDBT_DEVICEARRIVAL"
                                                              : "\tDBT_DEVICEREMOVECOMPLETE")
           << "dbcc_name:" << message.name;
  // Arrival and removal both lead to UsbAdd, without a minimum gap; the message's id only alters
  // the log text.
  if (message.name.contains(kUsbDeviceInterfaceGuidText, Qt::CaseInsensitive)) {
    InvokeCallback(EventType::UsbAdd);
    qDebug() << "dbcc_name contains specified USB string:" << kUsbDeviceInterfaceGuidText
             << "NOT callback function for EventType::UsbHub";
    return true;
  }
  qDebug() << "dbcc_name doesn't contain specified USB string:" << kUsbDeviceInterfaceGuidText
           << "NOT callback function for EventType::UsbAdd";

  // Whatever lacks the device text is taken for a hub; the hub's own text is not checked.
  const auto now = Platform::GetClock()->Now();
  const Seconds delta = now - last_hub_change_;
  if (delta <= kHubChangeGap) {
    qDebug() << "delta:" << delta.count() << "<=" << kHubChangeGap.count()
             << "Not callback function for EventType::UsbHub";
    return false;
  }
  qDebug() << "dbcc_name doesn't contains specified USB string:" << kUsbDeviceInterfaceGuidText
           << "and delta" << delta.count() << ">" << kHubChangeGap.count()
           << ", Goto callback function for EventType::UsbHub";
  // Set before the wait, so the 5 seconds count from the event and not from the end of the
  // settling time.
  last_hub_change_ = now;
  Platform::GetClock()->Sleep(kHubSettleTime);
  InvokeCallback(EventType::UsbHub);
  return true;
}

void WinNativeEventFilter::InvokeCallback(EventType type, const std::string& name) const {
  // Does not test callback_ itself: nativeEventFilter has turned away an empty one before its
  // handlers run.
  callback_(type, name);
}
