/*
 * Runs openbox as a child process for the object's lifetime and puts each question about the
 * desktop or a window to a short-lived xdotool process. The constructor blocks until such a
 * question is answered, and the destructor waits for the manager to end.
 */
#include "tests/support/Gui/WindowManager.h"

#include <QTest>
#include <QWidget>
#include <optional>

namespace {

constexpr int kLimitMs = 30'000;

// Its output; nothing when it fails.
std::optional<QString> Xdotool(const QStringList& arguments) {
  QProcess process;
  process.start("xdotool", arguments);
  const bool is_good = process.waitForFinished(kLimitMs) &&
                       process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  return is_good ? std::optional(QString(process.readAllStandardOutput())) : std::nullopt;
}

}  // namespace

WindowManager::WindowManager() {
  process_.start("openbox", QStringList());
  // The manager names the current desktop once it has taken the screen.
  is_running_ = process_.waitForStarted(kLimitMs) &&
                QTest::qWaitFor([] { return Xdotool({"get_desktop"}).has_value(); }, kLimitMs);
}

WindowManager::~WindowManager() {
  process_.terminate();
  process_.waitForFinished(kLimitMs);
}

QRect WindowManager::PlaceOf(const QWidget& window) {
  const auto shell =
      Xdotool({"getwindowgeometry", "--shell", QString::number(window.effectiveWinId())});
  // No answer gives a null rectangle, which isEmpty() reports.
  if (!shell) return {};
  QRect place;
  for (const QString& line : shell->split('\n', Qt::SkipEmptyParts)) {
    const QString name = line.section('=', 0, 0);
    const int value = line.section('=', 1).toInt();
    // moveLeft and moveTop keep the size, and setWidth and setHeight keep the corner, so the lines
    // may come in any order.
    if (name == "X") place.moveLeft(value);
    if (name == "Y") place.moveTop(value);
    if (name == "WIDTH") place.setWidth(value);
    if (name == "HEIGHT") place.setHeight(value);
  }
  return place;
}
