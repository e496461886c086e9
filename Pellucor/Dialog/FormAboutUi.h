// The form of the about page: the update button, the version, and three preferences.
#pragma once

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "Pellucor/UiComponent/TrackedWidgets.h"

struct FormAboutUi {
  static constexpr char kOkPictures[] = "Icon_Confirm";

  void setupUi(QWidget* page);
  void retranslateUi() const;

  QPushButton* pushbutton_check_for_update = nullptr;
  QLabel* label_check_for_update = nullptr;
  QLabel* label_version_word = nullptr;
  QLabel* label_application_version = nullptr;
  QLabel* label_default_select_page = nullptr;
  QComboBox* combobox_select_page = nullptr;  // The index is the default mode.
  QLabel* label_language = nullptr;
  QComboBox* combobox_select_language = nullptr;
  QCheckBox* checkbox_version = nullptr;
  QLabel* label_copyright = nullptr;
  TrackedIconButton* pushbutton_ok_small = nullptr;

 private:
  void SetUpVersion(QBoxLayout* column);
  void SetUpPreferences(QBoxLayout* column);
};
