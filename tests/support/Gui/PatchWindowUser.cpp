/*
 * Polls for an exposed patch window and clicks its message or measure button once the action
 * agrees.
 */
#include "tests/support/Gui/PatchWindowUser.h"

#include <QApplication>
#include <QWindow>
#include <utility>

PatchWindowUser::PatchWindowUser(Action action) : action_(std::move(action)) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
  timer_.start(5);
}

void PatchWindowUser::Look() {
  for (QWidget* p_window : QApplication::topLevelWidgets()) {
    if (p_window->objectName() != "PatternDialog" || !p_window->isVisible() ||
        !p_window->windowHandle()->isExposed()) {
      continue;
    }
    // The message button comes first, and at most one button is handled per look.
    for (const char* name : {"form_message_next_button", "pushbutton_measure"}) {
      auto* p_button = p_window->findChild<QPushButton*>(name);
      if (!p_button->isVisible()) continue;
      const int wait = wait_count_++;
      // If the action returns false, the next look asks again with a higher count, starting from
      // 0.
      if (!action_ || action_(*p_window, wait)) p_button->click();
      return;
    }
  }
}
