// Small things that all steps of a run need: judging a reading, waiting, and the forms of their log
// lines.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <chrono>

#include "Calibration/Color/ColorRecords.h"

[[nodiscard]] bool IsFinite(const TL::XYZ& color);
// Finite, and with a luminance that can be divided by.
[[nodiscard]] bool IsLit(const TL::XYZ& color);

// On the platform's clock, so a run on virtual time does not really wait.
void WaitFor(std::chrono::milliseconds duration);

// Puts the values, left-aligned in 12 characters each, in place of %1, %2 and %3.
[[nodiscard]] QString FillColumns(const QString& format, double first, double second, double third);

// For instance "12.34s".
[[nodiscard]] QString ElapsedText(const QElapsedTimer& timer);

// Blue on yellow: the start or the end of a run.
void LogRunBanner(const QString& text);
// Blue: one step of a run.
void LogStepBanner(const QString& step);

// Marks the entry to a scope and the exit from it in the log.
class ScopeTrace {
 public:
  explicit ScopeTrace(const char* function);
  ~ScopeTrace();
  Q_DISABLE_COPY_MOVE(ScopeTrace)

 private:
  const char* function_;
};
