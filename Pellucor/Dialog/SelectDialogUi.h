// The form of the mode selection: a picture and a caption for each of the two modes.
#pragma once

#include <QCheckBox>

#include "Pellucor/UiComponent/TrackedWidgets.h"

struct SelectDialogUi {
  // The two light up together.
  struct ModeButtons {
    TrackedIconButton* icon = nullptr;
    TrackedTextButton* text = nullptr;
  };

  void setupUi(QWidget* window);
  void retranslateUi(QWidget* window) const;

  ModeButtons basic;
  ModeButtons advanced;
  QCheckBox* checkbox_skip_option = nullptr;
};
