// The modal message boxes of the windows. Callers pass texts that they have translated in their
// own context; the captions of the buttons are translated here.
#pragma once

#include <QMessageBox>
#include <QString>

// A box with OK as its only and default button.
void ShowMessage(QWidget* parent, const QString& text, const QString& title = {});

// A box with Yes and No; true for Yes.
[[nodiscard]] bool AskYesNo(QWidget* parent, const QString& text,
                            QMessageBox::StandardButton default_button = QMessageBox::Yes);

// For a box that needs more, such as an icon or a third button: gives it the buttons, runs it and
// returns the one chosen.
QMessageBox::StandardButton RunMessageBox(
    QMessageBox& box, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton default_button = QMessageBox::Ok);
