// The form of the advanced window: the menu column and the stack of five pages. Its members are
// the widgets that code works with, under their object names; the window owns them all.
#pragma once

#include "Pellucor/Dialog/Advanced/CalibrationPageUi.h"
#include "Pellucor/Dialog/Advanced/DevicePageUi.h"
#include "Pellucor/Dialog/Advanced/HistoryPageUi.h"
#include "Pellucor/Dialog/Advanced/VerificationPageUi.h"

class TrackedThreeLineTextButton;

struct AdvancedDialogUi : DevicePageUi, CalibrationPageUi, VerificationPageUi, HistoryPageUi {
  void setupUi(QWidget* window);
  // Also empties the window's title and `label_profile_name`.
  void retranslateUi(QWidget* window) const;

  QWidget* widget_middle = nullptr;
  QWidget* widget_left = nullptr;
  TrackedThreeLineTextButton* button_item1_text = nullptr;
  QLabel* label_menu_arrow1_2 = nullptr;
  QStackedWidget* stackedWidget = nullptr;

 private:
  void AddLeftColumn(QBoxLayout* middle);
  void AddRightColumn(QBoxLayout* middle);
};
