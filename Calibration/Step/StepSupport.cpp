/*
 * Holds the helpers that the steps share. IsLit builds on IsFinite, and the banners and ScopeTrace
 * write to Qt's debug output.
 */
#include "Calibration/Step/StepSupport.h"

#include <QDebug>
#include <cmath>

#include "Platform/Core/Clock.h"

bool IsFinite(const TL::XYZ& color) {
  return std::isfinite(color.X) && std::isfinite(color.Y) && std::isfinite(color.Z);
}

// An infinite Y would pass the comparison alone, as would a NaN in X or Z, so finiteness is tested
// too.
bool IsLit(const TL::XYZ& color) { return IsFinite(color) && color.Y > 0.0; }

void WaitFor(std::chrono::milliseconds duration) { Platform::GetClock()->Sleep(duration); }

QString FillColumns(const QString& format, double first, double second, double third) {
  // A negative width makes QString::arg pad on the right.
  constexpr int kLeftAligned = -12;
  return format.arg(first, kLeftAligned).arg(second, kLeftAligned).arg(third, kLeftAligned);
}

QString ElapsedText(const QElapsedTimer& timer) {
  return QString::number(static_cast<double>(timer.elapsed()) / 1000.0, 'f', 2) + 's';
}

void LogRunBanner(const QString& text) {
  qDebug().noquote() << "\033[34;43m======= " + text + " =======\033[0m";
}

void LogStepBanner(const QString& step) {
  qDebug().noquote() << "\033[34m>>>>>>> " + step + "\033[0m";
}

// Keeps only the pointer, so the text must outlive the object; the destructor reads it again.
ScopeTrace::ScopeTrace(const char* function) : function_(function) {
  QMessageLogger(__FILE__, __LINE__, function_).debug("======= Enter =======");
}

ScopeTrace::~ScopeTrace() {
  QMessageLogger(__FILE__, __LINE__, function_).debug("======= Leave =======");
}
