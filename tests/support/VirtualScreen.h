// An Xvfb server of 1920 × 1080 pixels at 96 dpi that lives as long as this object.
#pragma once

#include <sys/types.h>

#include <QByteArray>

class VirtualScreen {
 public:
  VirtualScreen();
  ~VirtualScreen();

  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  // The value for DISPLAY; empty when the server did not start.
  [[nodiscard]] const QByteArray& Display() const { return display_; }

 private:
  pid_t server_ = -1;
  QByteArray display_;
};
