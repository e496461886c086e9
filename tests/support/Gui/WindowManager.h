// A window manager on the test's X server while this object lives. Some window managers place a
// window where its hints leave them free to, which a bare X server never does.
#pragma once

#include <QProcess>
#include <QRect>

class QWidget;

class WindowManager {
 public:
  // Waits until the manager has taken the screen; IsRunning tells whether it did.
  WindowManager();
  ~WindowManager();

  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  [[nodiscard]] bool IsRunning() const { return is_running_; }

  // Where the X server has the window, in root coordinates; empty when it cannot be asked.
  [[nodiscard]] static QRect PlaceOf(const QWidget& window);

 private:
  QProcess process_;
  bool is_running_ = false;
};
