// Reaches a window's widgets by their object names.
#pragma once

#include <QPushButton>
#include <QWidget>
#include <stdexcept>
#include <string>

template <typename Widget = QPushButton>
Widget& Child(const QWidget& window, const char* name) {
  auto* p_child = window.findChild<Widget*>(name);
  if (!p_child) throw std::invalid_argument(std::string("No such widget: ") + name);
  return *p_child;
}
