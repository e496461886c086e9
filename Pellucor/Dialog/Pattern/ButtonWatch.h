// Watches the current instrument's button from a pool thread for as long as this object lives.
// Nothing else may use the instruments meanwhile.
#pragma once

#include <QObject>
#include <functional>
#include <future>

class InstrumentsDelegate;

class ButtonWatch {
 public:
  // `on_press` runs at most once, on the caller's thread, and never after this object has gone.
  ButtonWatch(InstrumentsDelegate& instruments, std::function<void()> on_press);
  ~ButtonWatch();

 private:
  InstrumentsDelegate& instruments_;
  QObject receiver_;  // A press that is still queued goes with it.
  std::future<void> task_;
};
