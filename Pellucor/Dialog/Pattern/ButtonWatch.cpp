/*
 * Waits for a press on a pool thread and hands it to the creating thread as a queued call; the
 * destructor stops the wait and blocks until the task ends, because the task uses this object's
 * members.
 */
#include "Pellucor/Dialog/Pattern/ButtonWatch.h"

#include <QThreadPool>
#include <memory>
#include <utility>

#include "Pellucor/Architecture/Delegate/InstrumentsDelegate.h"
#include "Platform/Core/Clock.h"

namespace {

constexpr std::chrono::milliseconds kPauseBeforeWatching{1000};

}  // namespace

ButtonWatch::ButtonWatch(InstrumentsDelegate& instruments, std::function<void()> on_press)
    : instruments_(instruments) {
  // It precedes the start of the task: done inside the task, it could wipe out the stop of a
  // destructor that had already run.
  instruments_.ClearStopWaitForButton();
  const auto p_task =
      std::make_shared<std::packaged_task<void()>>([this, on_press = std::move(on_press)] {
        Platform::GetClock()->Sleep(kPauseBeforeWatching);
        if (instruments_.WaitForButtonPressed()) {
          QMetaObject::invokeMethod(&receiver_, on_press, Qt::QueuedConnection);
        }
      });
  task_ = p_task->get_future();
  QThreadPool::globalInstance()->start([p_task] { (*p_task)(); });
}

ButtonWatch::~ButtonWatch() {
  instruments_.StopWaitForButton();
  task_.wait();
}
