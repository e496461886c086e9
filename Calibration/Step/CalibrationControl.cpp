#include "Calibration/Step/CalibrationControl.h"

void CalibrationControl::SetCancel(bool cancel) {
  // Under the mutex, so that the request cannot fall between the worker's test and its wait.
  const QMutexLocker lock(&mutex_);
  cancel_ = cancel;
  wait_condition_.wakeAll();
}

void CalibrationControl::SetResume(bool resume) {
  const QMutexLocker lock(&mutex_);
  resume_ = resume;
  wait_condition_.wakeAll();
}

bool CalibrationControl::PassGate() {
  const QMutexLocker lock(&mutex_);
  while (!resume_ && !cancel_) wait_condition_.wait(&mutex_);
  return !cancel_;
}
