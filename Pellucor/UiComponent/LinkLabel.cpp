/*
 * Opens the address on a mouse press followed by a release, and shows a hand while the pointer is
 * over a label that has one. The label filters its own events, so it sees them before QLabel's
 * handlers.
 */
#include "Pellucor/UiComponent/LinkLabel.h"

#include <QDesktopServices>
#include <QEvent>
#include <utility>

LinkLabel::LinkLabel(QWidget* parent) : LinkLabel(parent, QUrl(PELLUCOR_HOME_PAGE_URL)) {}

LinkLabel::LinkLabel(QWidget* parent, QUrl address) : QLabel(parent), address_(std::move(address)) {
  installEventFilter(this);
  setAttribute(Qt::WA_MouseTracking);
}

void LinkLabel::enterEvent(QEvent* /*event*/) {
  if (!address_.isEmpty()) setCursor(Qt::PointingHandCursor);
}

void LinkLabel::leaveEvent(QEvent* /*event*/) { setCursor(Qt::ArrowCursor); }

bool LinkLabel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    pressed_ = true;
  } else if (event->type() == QEvent::MouseButtonRelease) {
    // The exchange clears the press even without an address, so a press counts once.
    if (std::exchange(pressed_, false) && !address_.isEmpty()) QDesktopServices::openUrl(address_);
  }
  return QLabel::eventFilter(watched, event);
}
