#include "Pellucor/UiComponent/TLMessageBox.h"

#include <QAbstractButton>
#include <QLayout>

TLMessageBox::TLMessageBox(QWidget* parent) : QMessageBox(parent) {
  setTextFormat(Qt::RichText);
  setStyleSheet("dialogbuttonbox-buttons-have-icons: 0;\nbutton-layout: 0;");
}

void TLMessageBox::SetFixedSize(const int& width, const int& height) {
  fixed_width_ = width;
  fixed_height_ = height;
}

void TLMessageBox::PlaceAtLeftEdge(const QRect& area) {
  left_edge_area_ = area;
  move(area.left(), area.top() + (area.height() - height()) / 2);
}

void TLMessageBox::ClickButton(QAbstractButton* button) {
  if (button) button->click();
}

void TLMessageBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  PinSize();
}

void TLMessageBox::resizeEvent(QResizeEvent* event) {
  QMessageBox::resizeEvent(event);
  PinSize();
}

// QMessageBox sets its own size again on every layout request, even after the window manager has
// taken the window, so a pinned side means one more resize then. A resize also sends the position
// that Qt last heard of, and a window manager that frames the window first reports the frame's
// corner, so the place goes out again after it. The height that QMessageBox gives is what its
// content needs at the width it chose itself: too much at a wider pinned width, and much too much
// for a text that it wraps into many short lines, as it does Japanese.
void TLMessageBox::PinSize() {
  if (fixed_width_ > 0) setFixedWidth(fixed_width_);
  if (fixed_height_ > 0) {
    setFixedHeight(fixed_height_);
  } else if (fixed_width_ > 0 && layout() != nullptr) {
    layout()->activate();
    setFixedHeight(layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(fixed_width_)
                                                 : layout()->totalMinimumSize().height());
  }
  if (!left_edge_area_.isNull()) PlaceAtLeftEdge(left_edge_area_);
}
