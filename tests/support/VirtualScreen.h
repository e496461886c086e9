// An X server that lives as long as this object.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QByteArrayList>

class VirtualScreen {
 public:
  // Xvfb with 1920 × 1080 pixels at 96 dpi.
  VirtualScreen();
  // Another server: its program and its own arguments.
  explicit VirtualScreen(QByteArrayList command);
  ~VirtualScreen();

  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  // The value for DISPLAY; empty when the server did not start.
  [[nodiscard]] const QByteArray& Display() const { return display_; }

 private:
  pid_t server_ = -1;
  QByteArray display_;
};
