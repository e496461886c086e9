// The frameless card that tells how far the start-up has come. It shows itself when it is made.
#pragma once

#include <QLabel>
#include <QMainWindow>

struct FormLoadingUi {
  void setupUi(QWidget* window);
  void retranslateUi(QWidget* window) const;

  QLabel* label_status = nullptr;
  QLabel* label_2 = nullptr;  // The copyright line.
};

class FormLoading : public QMainWindow {
  Q_OBJECT

 public:
  explicit FormLoading(QWidget* parent = nullptr);

  // Delivers the pending events, so that the text shows although the caller stays busy.
  void SetProgressText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  FormLoadingUi ui_;
};
