/*
 * Keeps the pointer's offset from the window's corner: pressed at x 130 on a window at 100, it is
 * 30, so a pointer at 150 moves the window to 120.
 */
#include "Pellucor/UiComponent/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

void WindowDrag::Press(const QWidget& window, const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  is_dragging_ = true;
  drag_offset_ = event.globalPos() - window.pos();
}

void WindowDrag::Move(QWidget& window, const QMouseEvent& event) const {
  if (is_dragging_) window.move(event.globalPos() - drag_offset_);
}
