/*
 * Queues events raised on any thread to the application's thread, where one shared object emits
 * them.
 */
#include "Platform/DeviceEvents.h"

#include <QCoreApplication>
#include <QPointer>

namespace Platform {

DeviceEvents& DeviceEvents::Instance() {
  static QPointer<DeviceEvents> p_instance;
  // The application owns the object; once that deletes it, the pointer reads null.
  if (!p_instance) {
    p_instance = new DeviceEvents(QCoreApplication::instance());
  }
  return *p_instance;
}

void DeviceEvents::Raise(const DeviceEvent& event) {
  if (QCoreApplication* p_application = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(
        p_application, [event] { emit Instance().SignalDeviceEvent(event); }, Qt::QueuedConnection);
  }
}

}  // namespace Platform
