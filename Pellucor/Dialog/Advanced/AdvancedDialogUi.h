// The form of the advanced window: the menu column and the stack of five pages. Its members are
// the widgets that code works with, under their object names; the window owns them all.
#pragma once

#include "Pellucor/Dialog/Advanced/CalibrationPageUi.h"
#include "Pellucor/Dialog/Advanced/HistoryPageUi.h"
#include "Pellucor/Dialog/Advanced/VerificationPageUi.h"

class TrackedThreeLineTextButton;

struct AdvancedDialogUi : CalibrationPageUi, VerificationPageUi, HistoryPageUi {
  void setupUi(QWidget* window);
  // Also empties the window's title and `label_profile_name`.
  void retranslateUi(QWidget* window) const;

  QWidget* widget_left = nullptr;
  TrackedThreeLineTextButton* button_item1_text = nullptr;
  QLabel* label_menu_arrow1_2 = nullptr;
  QStackedWidget* stackedWidget = nullptr;

  QWidget* widget_monitor_menu = nullptr;
  QWidget* widget_colorimeter_menu = nullptr;
  QLabel* label_colorimeter_picture = nullptr;

 private:
  void SetUpLeftColumn();
  void SetUpRightColumn(QWidget* right);
  void SetUpDevicePage(QWidget* page);
  void AddMonitorBlock(QBoxLayout* column);
  void AddInstrumentBlock(QBoxLayout* column);
};
