// The form of the import page: the question, the choice of a slot, and the progress.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>

#include "Pellucor/UiComponent/TrackedWidgets.h"

struct FormImportPageUi {
  void setupUi(QWidget* page);
  void retranslateUi(QWidget* page) const;

  QPushButton* pushbutton_close = nullptr;
  QLabel* label = nullptr;  // The page writes its question here.
  QProgressBar* progressbar_import = nullptr;
  QLabel* label_2 = nullptr;
  QComboBox* combobox_import_cal = nullptr;
  TrackedIconButton* pushbutton_import_yes = nullptr;
  TrackedIconButton* pushbutton_import_no = nullptr;
};
