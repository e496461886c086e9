// The widgets that lie on the patch: the status panel, the sensor's outline and the request to
// place the sensor.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

struct PatternDialogUi {
  void setupUi(QWidget* window);
  void retranslateUi(QWidget* window) const;

  QWidget* widget_top = nullptr;
  QLabel* label_calibration = nullptr;
  QProgressBar* progressBar_calibration = nullptr;
  QPushButton* pushbutton_measure = nullptr;
  QPushButton* pushbutton_cancel_calibration = nullptr;
  QPushButton* pushbutton_previous = nullptr;
  QLabel* label_colorsensor = nullptr;
  QWidget* widget_form_message = nullptr;
  QLabel* label_form_message = nullptr;
  QPushButton* form_message_next_button = nullptr;

 private:
  void SetUpStatusPanel(QWidget* window);
  void SetUpFormMessage(QWidget* window);
};
