/*
 * Pumps the calling thread's events between checks of a condition.
 */
#include "tests/support/EventLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

bool RunEventsUntil(const std::function<bool()>& condition, int limit_ms) {
  // The condition may come true without any event.
  QTimer heartbeat;
  heartbeat.start(10);
  const QDeadlineTimer deadline(limit_ms);
  // The condition is checked before the deadline, so it wins when both are met.
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // processEvents leaves deleteLater requests pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}
