// The history page of the advanced window's form.
#pragma once

// Holds the pointers to the history page's widgets and the numbering of its table's columns. The
// pointers are null until a derived class calls SetUpHistoryPage, whose private steps fill them.
class QBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;
class TrackedIconButton;

struct HistoryPageUi {
  // The values are the table's column indexes, from 0 for the date to 4 for the profile. The last
  // name is thus the count, 5, and must stay last; inserting a column shifts those after it.
  enum HistoryColumn : int {
    kDateColumn,
    kMonitorColumn,
    kCalibrationColumn,
    kUniformityColumn,
    kProfileColumn,
    kHistoryColumnCount,
  };

  QLabel* label_list_all_history = nullptr;
  QPushButton* pushbutton_history_all = nullptr;
  QLabel* label_selected_monitor = nullptr;
  QTableWidget* tablewidget_history = nullptr;

  QLabel* label_icc_profile_name = nullptr;
  QLabel* label_monitor_name = nullptr;
  QLabel* label_colorsensor_name = nullptr;
  QLabel* label_calibration_profile = nullptr;
  QLabel* label_calibration_date = nullptr;
  QLabel* label_luminance = nullptr;
  QLabel* label_white_point1 = nullptr;
  QLabel* label_gammut = nullptr;
  QLabel* label_gamma = nullptr;

  TrackedIconButton* pushbutton_view_detail = nullptr;
  TrackedIconButton* pushbutton_import_cal = nullptr;
  TrackedIconButton* pushbutton_delete_history = nullptr;

 protected:
  void SetUpHistoryPage(QWidget* page);

 private:
  void AddHistorySwitch(QBoxLayout* column);
  void AddHistoryTable(QBoxLayout* column);
  void AddRecordSummary(QBoxLayout* column);
  void AddHistoryButtons(QBoxLayout* column);
};
