// Plays the user at the patch window while it lives: clicks Next when the sensor is to be placed,
// and Measure at each position of a uniformity grid.
#pragma once

#include <QPushButton>
#include <QTimer>
#include <functional>

class PatchWindowUser {
 public:
  // Is called at each wait, counted from 0, before the usual click. False leaves that click out,
  // for an action that has answered in its own way.
  using Action = std::function<bool(QWidget& window, int wait)>;

  explicit PatchWindowUser(Action action = {});

  // How often the window has waited for the user.
  [[nodiscard]] int WaitCount() const { return wait_count_; }

 private:
  void Look();

  QTimer timer_;
  Action action_;
  int wait_count_ = 0;
};
