// The form of the result page.
#pragma once

#include <QString>
#include <array>

// Only pointers to these classes appear below, so forward declarations are enough. A source file
// that calls into one of the widgets must include its Qt header itself.
class QCheckBox;
class QComboBox;
class QGraphicsView;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;
class QWidget;

// The struct has no destructor and frees nothing, so the widgets need another owner. Pointers stay
// null until they are assigned, so read none of them before setupUi.
struct Ui_FormNewResultPage {
  // The Target or the Achieved column of the Summary tab.
  struct ValueColumn {
    QLabel* red_xy = nullptr;
    QLabel* green_xy = nullptr;
    QLabel* blue_xy = nullptr;
    QLabel* white_xy = nullptr;
    QLabel* white_k = nullptr;
    QLabel* gamma = nullptr;
    QLabel* luminance = nullptr;
  };

  void setupUi(QWidget* page);
  // Can be const although it changes texts: constness covers the pointers, not the widgets behind
  // them.
  void retranslateUi(QWidget* page) const;
  // Shares the page's width among the tabs that are left.
  void SpreadTabs(int page_width) const;

  QTabWidget* tabWidget = nullptr;
  QPushButton* pushbutton_export_report = nullptr;
  QPushButton* pushbutton_save_report = nullptr;

  QWidget* tab_summary = nullptr;
  ValueColumn target;
  ValueColumn achieved;
  QLabel* label_colorspace_coverage = nullptr;
  QComboBox* combobox_deltaE = nullptr;
  QLabel* label_average_measured = nullptr;
  QLabel* label_maximum_measured = nullptr;
  QGraphicsView* graphicsview_cie = nullptr;
  QRadioButton* radiobutton_xyY = nullptr;
  QRadioButton* radiobutton_Luv = nullptr;

  QWidget* tab_gamma = nullptr;
  // The braces set all four pointers to null; a plain std::array member would hold indeterminate
  // values. Index 0 is white and index 3 is blue.
  std::array<QCheckBox*, 4> curve_checkboxes{};  // White, red, green, blue.
  QGraphicsView* graphics_view_gamma = nullptr;

  QWidget* tab_delta_e = nullptr;
  // Held apart from combobox_deltaE and its two labels on the Summary tab, so each set has to be
  // filled separately.
  QComboBox* combobox_deltaE2 = nullptr;
  QLabel* label_average_measured2 = nullptr;
  QLabel* label_maximum_measured2 = nullptr;
  QPushButton* pushbutton_previous_chart = nullptr;
  QGraphicsView* graphics_view_delta_e = nullptr;
  QPushButton* pushbutton_next_chart = nullptr;

  QWidget* tab_uniformity = nullptr;
  QComboBox* combobox_pattern_uniformity = nullptr;
  QGraphicsView* graphicsView_uniformity = nullptr;

 private:
  void AddButtons(QVBoxLayout* column);
  QWidget* AddTab(const QString& name);
  void SetUpSummaryTab();
  void SetUpSummaryGrid(QGridLayout* grid);
  void SetUpGammaTab();
  void SetUpDeltaETab();
  void SetUpDeltaEStatistics(QGridLayout* grid);
  void SetUpUniformityTab();
};
