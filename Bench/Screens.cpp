/*
 * Clamps the monitor's index to the last screen; with none, index -1 yields null.
 */
#include "Bench/Screens.h"

#include <QGuiApplication>
#include <algorithm>

namespace Bench {

QScreen* ScreenOfMonitor(std::size_t index) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  return screens.value(std::min(static_cast<int>(index), screens.size() - 1), nullptr);
}

}  // namespace Bench
