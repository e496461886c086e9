/*
 * A timer looks for the active modal widget and operates it if it is a message box or a file
 * dialog. Steps queue up in the order in which the test gives them, and each question or file
 * dialog uses the front one. A step of the wrong kind counts as none: the dialog is rejected, the
 * failure recorded and the step kept.
 */
#include "tests/support/Gui/ModalScript.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <utility>

ModalScript::ModalScript() {
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    QWidget* p_modal = QApplication::activeModalWidget();
    if (auto* p_box = qobject_cast<QMessageBox*>(p_modal)) Operate(*p_box);
    if (auto* p_dialog = qobject_cast<QFileDialog*>(p_modal)) Operate(*p_dialog);
  });
  timer_.start(5);
}

ModalScript::~ModalScript() { EXPECT_EQ(steps_.size(), 0U) << "Expected dialogs did not open."; }

ModalScript& ModalScript::Answer(QMessageBox::StandardButton button) {
  steps_.emplace_back(button);
  return *this;
}

ModalScript& ModalScript::ChooseFile(const QString& name) {
  steps_.emplace_back(name);
  return *this;
}

std::vector<QString> ModalScript::TakeMessages() { return std::exchange(messages_, {}); }

void ModalScript::Operate(QMessageBox& box) {
  messages_.push_back(box.text());
  // A lone button leaves no choice, so no step is used up.
  if (box.buttons().size() == 1) return box.buttons().first()->click();

  const auto* p_answer = steps_.empty() ? nullptr : std::get_if<0>(&steps_.front());
  // Null also when the box lacks the scripted button.
  QAbstractButton* p_button = p_answer ? box.button(*p_answer) : nullptr;
  if (!p_button) {
    ADD_FAILURE() << "Unexpected question: " << box.text().toStdString();
    return box.reject();
  }
  // The step goes before the click, so whatever the click sets off meets the next one.
  steps_.pop_front();
  p_button->click();
}

void ModalScript::Operate(QFileDialog& dialog) {
  if (steps_.empty() || !std::holds_alternative<QString>(steps_.front())) {
    ADD_FAILURE() << "Unexpected file dialog: " << dialog.windowTitle().toStdString();
    return dialog.reject();
  }
  const QString name = std::get<QString>(steps_.front());
  steps_.pop_front();

  auto* p_edit = dialog.findChild<QLineEdit*>("fileNameEdit");
  proposed_path_ = dialog.directory().filePath(p_edit->text());
  if (name.isEmpty()) return dialog.reject();
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  p_edit->setText(name);
  // QFileDialog narrows the access to accept, but the call through the base is virtual and still
  // runs its version.
  static_cast<QDialog&>(dialog).accept();
}
