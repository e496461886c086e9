#include "Pellucor/UiComponent/TLMessageBox.h"

#include <QAbstractButton>

TLMessageBox::TLMessageBox(QWidget* parent) : QMessageBox(parent) {
  setTextFormat(Qt::RichText);
  setStyleSheet("dialogbuttonbox-buttons-have-icons: 0;\nbutton-layout: 0;");
}

void TLMessageBox::SetFixedSize(const int& width, const int& height) {
  fixed_width_ = width;
  fixed_height_ = height;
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

void TLMessageBox::PinSize() {
  if (fixed_width_ > 0) setFixedWidth(fixed_width_);
  if (fixed_height_ > 0) setFixedHeight(fixed_height_);
}
