/*
 * Runs modal message boxes with button captions in the program's language. The two helpers build a
 * box on the stack and leave the buttons, the captions and the wait for an answer to one common
 * function, which blocks until the box is closed.
 */
#include "Pellucor/UiComponent/Messages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <utility>

namespace {

// Qt's own captions vary with the desktop and do not follow the program's language.
constexpr std::pair<QMessageBox::StandardButton, const char*> kCaptions[] = {
    {QMessageBox::Ok, QT_TRANSLATE_NOOP("QObject", "OK")},
    {QMessageBox::Yes, QT_TRANSLATE_NOOP("QObject", "&Yes")},
    {QMessageBox::No, QT_TRANSLATE_NOOP("QObject", "&No")},
    {QMessageBox::Discard, QT_TRANSLATE_NOOP("QObject", "Discard")},
};

}  // namespace

void ShowMessage(QWidget* parent, const QString& text, const QString& title) {
  QMessageBox box(parent);
  box.setWindowTitle(title);
  box.setText(text);
  RunMessageBox(box);
}

bool AskYesNo(QWidget* parent, const QString& text, QMessageBox::StandardButton default_button) {
  QMessageBox box(parent);
  box.setText(text);
  // No is the one button with a rejecting role, so Qt takes Escape as No and the result is false.
  return RunMessageBox(box, QMessageBox::Yes | QMessageBox::No, default_button) == QMessageBox::Yes;
}

QMessageBox::StandardButton RunMessageBox(QMessageBox& box, QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton default_button) {
  box.setStandardButtons(buttons);
  // The default button is looked up among those in the box, so the buttons must be set first.
  box.setDefaultButton(default_button);
  for (const auto& [which, caption] : kCaptions) {
    // Null for a button that the box does not have. A standard button missing from the table, such
    // as Cancel, keeps Qt's own caption.
    if (QAbstractButton* button = box.button(which)) {
      button->setText(QCoreApplication::translate("QObject", caption));
    }
  }
  // The cast suits standard buttons. For a custom button exec() gives an opaque value, and the
  // caller has to ask the box for clickedButton().
  return static_cast<QMessageBox::StandardButton>(box.exec());
}
