// The form of the basic window. The menu regions find their buttons by object name, so only the
// widgets that the window and its controller reach directly have a member.
#pragma once

#include <array>

class QBoxLayout;
class QComboBox;
class QGraphicsView;
class QLabel;
class QStackedWidget;
class QWidget;
class TrackedIconButton;
class TrackedTwoLineTextButton;

struct BasicDialogUi {
  // A line of the value column beside the diagram.
  struct ValueRow {
    QWidget* row = nullptr;
    QLabel* caption = nullptr;
    QLabel* value = nullptr;
  };

  void setupUi(QWidget* window);
  void retranslateUi(QWidget* window) const;

  QWidget* widget_middle = nullptr;
  QWidget* widget_middle_left = nullptr;
  QWidget* widget_menu_item1 = nullptr;
  QWidget* widget_bottom_menu = nullptr;
  // The three steps; each shows its choice in its second line.
  TrackedTwoLineTextButton* button_item4_text = nullptr;
  TrackedTwoLineTextButton* button_item5_text = nullptr;
  TrackedTwoLineTextButton* button_item6_text = nullptr;

  // One page for each step.
  QStackedWidget* stackedwidget_icon = nullptr;
  QStackedWidget* stackedwidget_menu = nullptr;
  QStackedWidget* stackedwidget_function = nullptr;
  QWidget* widget_menu_page_monitor = nullptr;
  QWidget* widget_menu_page_colorimeter = nullptr;
  QWidget* widget_menu_page_calibration = nullptr;

  QLabel* label_page_welcome = nullptr;
  QLabel* label_page_select_monitor = nullptr;
  QLabel* label_page_select_colorimeter = nullptr;

  QGraphicsView* graphicsview_cie = nullptr;
  ValueRow cct;
  std::array<ValueRow, 2> white{};  // x, y.
  QLabel* label_color_space = nullptr;
  std::array<ValueRow, 6> primaries{};  // x, y of red, green and blue.

  QComboBox* combobox_page_luminance = nullptr;
  QWidget* widget_page_target = nullptr;
  QLabel* label_page_target = nullptr;
  QComboBox* combobox_page_target = nullptr;
  QWidget* widget_calibration_time = nullptr;
  QLabel* label_last_calibration = nullptr;
  QLabel* label_last_calibration_time = nullptr;
  TrackedIconButton* pushbutton_start_calibration_basic = nullptr;

 private:
  void AddLeftColumn(QBoxLayout* middle);
  void AddRightPart(QBoxLayout* middle);
  void AddTextPages();
  void AddCalibrationPage();
  void AddValueColumn(QBoxLayout* top);
  void AddCalibrationChoices(QBoxLayout* page);
};
