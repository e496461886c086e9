// Plays the user for the message boxes and file dialogs that open while it lives:
//
//   ModalScript user;
//   user.Answer(QMessageBox::Yes).ChooseFile("mine");
//   page.close();
//   EXPECT_THAT(user.TakeMessages(), ElementsAre(...));
//
// A box whose only button is OK needs no step. Any other dialog without a step fails the test, and
// so does a step that is left over.
#pragma once

#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <variant>
#include <vector>

class QFileDialog;

class ModalScript {
 public:
  ModalScript();
  ~ModalScript();

  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  ModalScript& Answer(QMessageBox::StandardButton button);
  // Types the name, which may be a whole path, and accepts; an existing file is replaced without
  // the question. An empty name cancels.
  ModalScript& ChooseFile(const QString& name);

  // The texts of the boxes shown since the last call.
  [[nodiscard]] std::vector<QString> TakeMessages();
  // The path, or just the folder, with which the last file dialog opened.
  [[nodiscard]] const QString& ProposedPath() const { return proposed_path_; }

 private:
  void Operate(QMessageBox& box);
  void Operate(QFileDialog& dialog);

  QTimer timer_;
  std::deque<std::variant<QMessageBox::StandardButton, QString>> steps_;
  std::vector<QString> messages_;
  QString proposed_path_;
};
