// What the GUI thread and the worker share during a run: the cancel and step-back requests, the
// pause gate, and the reason for the run's end.
#pragma once

#include <QMutex>
#include <QWaitCondition>
#include <atomic>

enum class CalibrationStatus : int {
  kNoUsableLight = 0,  // The sensor saw too little light, or readings that make no sense.
  kGamutTooSmall = 1,  // The measured gamut covers too little of the target.
  kCancelled = 2,      // By the user, or by a failure without a code of its own.
  kFinished = 3,
};

class CalibrationControl {
 public:
  // A cancel request also lets a waiting worker leave the gate.
  void SetCancel(bool cancel);
  [[nodiscard]] bool IsCancelled() const { return cancel_; }

  void SetPrevious(bool previous) { previous_ = previous; }
  // Whether a step back was asked for; the request is used up.
  [[nodiscard]] bool TakePrevious() { return previous_.exchange(false); }

  void OpenGate() { SetResume(true); }
  void CloseGate() { SetResume(false); }
  void SetResume(bool resume);
  // Waits until the gate is open. False when the run is cancelled, before or during the wait.
  [[nodiscard]] bool PassGate();

  // Written by the worker only.
  std::atomic<CalibrationStatus> calibration_status_ = CalibrationStatus::kCancelled;

 private:
  bool resume_ = true;  // Guarded by `mutex_`.
  std::atomic<bool> cancel_ = false;
  std::atomic<bool> previous_ = false;
  QMutex mutex_;
  QWaitCondition wait_condition_;
};
