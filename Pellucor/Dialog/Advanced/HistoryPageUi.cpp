/*
 * Builds the history page: a switch, the table of records, a summary of one record and the action
 * buttons. SetUpHistoryPage appends them to a single column, so the order of its calls is the
 * order on the page. The steps store the widgets in the struct's fields and leave the value labels
 * and the table's cells empty. The fields are therefore valid only after the set-up has run.
 */
#include "Pellucor/Dialog/Advanced/HistoryPageUi.h"

#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>

#include "Pellucor/Dialog/Advanced/FormParts.h"
#include "Pellucor/Dialog/PageParts.h"
#include "Pellucor/UiComponent/Theme.h"
#include "Pellucor/UiComponent/TrackedWidgets.h"

using namespace Form;
using namespace FormParts;
using PageParts::AddActionButton;

namespace {

// The table has this many empty rows until other code changes the count.
constexpr int kPlaceholderRowCount = 7;

constexpr char kTableSheet[] =
    "QTableWidget {font: 14px \"Calibri\"; color: #333333; gridline-color: white;"
    " background: white; alternate-background-color: lightgray; selection-color: white;"
    " selection-background-color: #29abe2; border: 1px solid white; padding: 0px 0px;}"
    "QHeaderView::section {font: 18px \"Calibri\"; color: white; background-color: #333333;"
    " border: 1px solid white; padding-left: 4px; height: 24px;}";

constexpr char kSummarySheet[] =
    "QLabel {font: 18px \"Calibri\"; background-color: white; color: #333333;}";

}  // namespace

void HistoryPageUi::SetUpHistoryPage(QWidget* page) {
  QBoxLayout* column = Column(page, "verticalLayout_1222", {8, 8, 8, 8});
  AddHistorySwitch(column);
  AddHistoryTable(column);
  Add<QWidget>(column, "widget_9", Height(1), Theme::Background(Theme::kAccent) + kOutset);
  AddRecordSummary(column);
  // Lies between the summary and the buttons, so it has to be added between those two steps.
  AddSpacer(column, 0, 0, QSizePolicy::Maximum);
  AddHistoryButtons(column);
}

void HistoryPageUi::AddHistorySwitch(QBoxLayout* column) {
  QBoxLayout* row = AddRow(column, {"widget_list_selection_switch", 371, {}, {}, {0, 0, 0, 1}, 6});
  label_list_all_history = Add<QLabel>(row, "label_list_all_history");
  pushbutton_history_all = Add<QPushButton>(row, "pushbutton_history_all", {}, kOutset);
  label_selected_monitor = Add<QLabel>(row, "label_selected_monitor");
  AddStretch(row);

  // The state selects the picture: Off is the unchecked button, On the checked one. Without
  // setCheckable below, the button would stay in the Off state.
  QIcon icon;
  icon.addFile(":/Image/Icon_Switch Right_B.png", {}, QIcon::Normal, QIcon::Off);
  icon.addFile(":/Image/Icon_Switch Left_B.png", {}, QIcon::Active, QIcon::On);
  pushbutton_history_all->setIcon(icon);
  pushbutton_history_all->setIconSize({36, 36});
  pushbutton_history_all->setCheckable(true);
  pushbutton_history_all->setFlat(true);
}

void HistoryPageUi::AddHistoryTable(QBoxLayout* column) {
  auto* table = Add<QTableWidget>(column, "tablewidget_history", {}, kTableSheet);
  // The count comes from the enum, so a column added there before the last name also appears here.
  // The headers' texts are not set here.
  table->setColumnCount(kHistoryColumnCount);
  table->setRowCount(kPlaceholderRowCount);
  // The contents are measured when the table is first shown, so the rows and columns present at
  // that moment count; later changes don't resize it.
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
  // Stops editing by the user only; code can still set the cells.
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table instead of moving from cell to cell.
  table->setTabKeyNavigation(false);
  table->setDropIndicatorShown(false);
  table->setDragDropOverwriteMode(false);
  table->setAlternatingRowColors(true);
  table->horizontalHeader()->setMinimumSectionSize(19);
  table->horizontalHeader()->setDefaultSectionSize(135);
  // The last column takes the width that remains, whatever its default. With five columns the
  // first four start with 4 * 135 = 540.
  table->horizontalHeader()->setStretchLastSection(true);
  table->verticalHeader()->hide();
  tablewidget_history = table;
}

void HistoryPageUi::AddRecordSummary(QBoxLayout* column) {
  QGridLayout* grid = Grid(Add<QWidget>(column, "widget_profile_detail", {}, kSummarySheet),
                           "gridLayout_7", {kDefault, kDefault, kDefault, 22}, kDefault);
  // The values come from files and devices, so they are never taken for markup.
  const auto add_value = [&](const Cell& cell, const char* name) {
    auto* value = Add<QLabel>(grid, cell, name);
    value->setTextFormat(Qt::PlainText);
    return value;
  };
  // Puts the caption in the column just left of the value, so a value's column must be at least 1.
  // For {4, 2} the caption goes to row 4, column 1. `caption` is only the end of the caption
  // label's object name, not its text.
  const auto add = [&](const Cell& cell, const QString& caption, const char* name) {
    Add<QLabel>(grid, {cell.row, cell.column - 1}, "label_history_" + caption);
    return add_value(cell, name);
  };
  label_icc_profile_name = add({0, 1, 1, 3}, "iccprofile", "label_icc_profile_name");
  // The label's own sheet wins over the one of the surrounding widget, but only for the font; the
  // colours still come from there.
  label_icc_profile_name->setStyleSheet("font: bold 18px \"Calibri\";");
  label_monitor_name = add({1, 1, 1, 2}, "monitor", "label_monitor_name");
  label_colorsensor_name = add({2, 1, 1, 2}, "measurement", "label_colorsensor_name");
  label_calibration_profile = add({3, 1}, "settings", "label_calibration_profile");
  // Shares row 3 with the settings' name and has no caption, hence the direct call of `add_value`.
  label_calibration_date = add_value({3, 2}, "label_calibration_date");
  label_luminance = add({4, 2}, "luminance", "label_luminance");
  label_white_point1 = add({5, 2}, "whitepoint", "label_white_point1");
  label_gammut = add({6, 2}, "colorspace", "label_gammut");
  label_gamma = add({7, 2}, "gamma", "label_gamma");
  // Takes up room to the right of the values. The grid owns the item and deletes it.
  grid->addItem(new QSpacerItem(200, 20, QSizePolicy::Preferred, QSizePolicy::Minimum), 4, 3);
}

void HistoryPageUi::AddHistoryButtons(QBoxLayout* column) {
  QBoxLayout* row = AddRow(
      column,
      {"widget_bottom_buttons", 381, {}, RoundedButtonSheet(), {kDefault, kDefault, 10, 1}, 8});
  // Comes before the buttons, which pushes them to the right end of the row.
  AddStretch(row, 40, 20);
  pushbutton_view_detail = AddActionButton(row, "pushbutton_view_detail", kDetailPictures);
  pushbutton_import_cal = AddActionButton(row, "pushbutton_import_cal", kImportPictures);
  pushbutton_delete_history = AddActionButton(row, "pushbutton_delete_history", kDeletePictures);
  pushbutton_view_detail->setMinimumSize(100, 33);
  pushbutton_import_cal->setMinimumSize(100, 33);
  pushbutton_delete_history->setAcceptDrops(true);
  for (QWidget* button :
       {pushbutton_view_detail, pushbutton_import_cal, pushbutton_delete_history}) {
    // The buttons can be reached both by Tab and by click.
    button->setFocusPolicy(Qt::StrongFocus);
  }
}
