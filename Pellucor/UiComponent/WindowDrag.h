// Lets the user move a window by dragging any free part of it with the left button. The window
// hands its mouse events to the three operations.
#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

class WindowDrag {
 public:
  void Press(const QWidget& window, const QMouseEvent& event);
  void Move(QWidget& window, const QMouseEvent& event) const;
  void Release() { is_dragging_ = false; }

 private:
  bool is_dragging_ = false;
  QPoint drag_offset_;
};
