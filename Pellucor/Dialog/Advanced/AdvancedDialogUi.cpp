/*
 * Builds the widget tree of the advanced window from top to bottom: a thin coloured line, a middle
 * band and a dark bottom band. setupUi fills the middle band with the menu on the left and, on the
 * right, a header above a stack of pages, most of which are filled by the setup methods of the
 * base structs. The free functions create widgets inside the layout they are given, while the
 * methods also keep pointers to the few that are needed later. Captions come last, since
 * retranslateUi looks up the finished widgets by object name.
 */
#include "Pellucor/Dialog/Advanced/AdvancedDialogUi.h"

#include <QStackedWidget>

#include "Pellucor/Dialog/Advanced/FormParts.h"
#include "Pellucor/UiComponent/LinkLabel.h"
#include "Pellucor/UiComponent/Theme.h"
#include "Pellucor/UiComponent/TrackedWidgets.h"

using namespace Form;
using namespace FormParts;
using Theme::Background;
using Theme::kAccent;
using Theme::kDark;
using Theme::kWhite;

namespace {

// Drives the loops of all three menu columns, so that the arrow and blank cells stay in step with
// the entries. Entries 5 and 6 are added apart from the loop, below the stretch.
constexpr int kPageEntryCount = 4;
constexpr int kLogoHeight = 85;
constexpr int kEntryHeight = 70;
constexpr Limits kRuleLimits{{3, 1}, {kUnlimited, 1}};

// Set on widget_middle and so inherited by everything below it. Where a descendant has a sheet of
// its own, that one wins.
constexpr char kBodySheet[] =
    "QWidget {background-color: #FFF;}"
    "QLabel {color: #333; font: 18px \"Calibri\"; border-style: outset;}";
// Tooltips take the sheet of the widget they belong to, so without the second rule they would get
// the dark background as well.
constexpr char kMenuColumnSheet[] =
    "QWidget {background-color: #333;} QToolTip {background-color: #FFF;}";

// An arrow cell or a blank cell, beside a row of the menu.
constexpr Limits CellLimits(int height) { return {{0, height}, {20, height}}; }

// The three columns of the menu each lie in a layout that is nested in their widget's own.
QBoxLayout* AddNestedColumn(QBoxLayout* row, const Box& box, const QString& name) {
  // Created without a parent, since addLayout accepts only a layout that has none. It is nested
  // before it is returned, so the caller gets a layout that already belongs to the column's
  // widget.
  QBoxLayout* inner = Column(nullptr, name);
  AddColumn(row, box)->addLayout(inner);
  return inner;
}

// Adds one entry, an icon button and a text button side by side. `id` must be 1 to 6, because id -
// 1 indexes kLayoutNumbers: 5 takes the number 67 and gives the names button_item5_icon and
// button_item5_text.
void AddMenuEntry(QBoxLayout* column, int id) {
  constexpr int kLayoutNumbers[] = {5, 9, 10, 11, 67, 12};
  constexpr Limits kEntryLimits{{0, kEntryHeight}, {330, kEntryHeight}};
  const QString item = "item" + QString::number(id);
  QBoxLayout* row =
      AddRow(column, {"widget_menu_" + item, kLayoutNumbers[id - 1], kEntryLimits, kOutset});

  auto* icon = Add<TrackedIconButton>(row, "button_" + item + "_icon", Fixed(70, kEntryHeight));
  icon->setIconSize({36, 36});
  icon->setFocusPolicy(Qt::NoFocus);
  if (id != 6) AddStretch(row, 40, 20);

  const QString name = "button_" + item + "_text";
  const Limits limits{{170, kEntryHeight}, {id == 1 || id == 3 ? 170 : 260, kEntryHeight}};
  constexpr char kSheet[] = "text-align: left;";
  QWidget* text = nullptr;
  // Only entry 1 gets the three-line button. AddLeftColumn relies on that to find it by type.
  if (id == 1) {
    icon->setStyleSheet(
        "QPushButton {background-color: #FFF; font: 16pt \"Calibri\"; border-style: outset;}");
    text = Add<TrackedThreeLineTextButton>(row, name, limits, kSheet);
  } else {
    text = Add<TrackedTextButton>(row, name, limits, kSheet);
  }
  text->setFocusPolicy(Qt::NoFocus);
  if (id == 6) row->setAlignment(text, Qt::AlignRight);
}

void AddMenuColumn(QBoxLayout* row) {
  QBoxLayout* column = AddNestedColumn(row, {"widget_left_left", 2, AtMost(240), kMenuColumnSheet},
                                       "layout_left_widget_vertical");
  const auto add_rule = [&](const QString& name) {
    Add<TrackedLineWidget>(column, name, kRuleLimits, Background(kAccent));
  };
  QBoxLayout* logo_row = AddRow(
      column, {"widget_main_icon", 4, {{0, kLogoHeight}, {1000, kLogoHeight}}, Background(kDark)});
  SetScaledPicture(Add<QLabel>(logo_row, "label_logo", {}, "padding: 18px 26px 18px 22px;"),
                   ":/Image/Pellucor logo_W.png");
  add_rule("widget_main_icon_line");
  // Down to the fourth rule the column takes 85 + 1 + 4 * (70 + 1) = 370, before any layout
  // spacing. The other two columns build on the same constants, so a row added here needs its
  // counterpart there.
  for (int id = 1; id <= kPageEntryCount; ++id) {
    AddMenuEntry(column, id);
    add_rule("widget_menu_line" + QString::number(id));
  }
  AddStretch(column, 20, 40);
  add_rule("widget_menu_line5");
  AddMenuEntry(column, 5);
  add_rule("widget_menu_line7");
  AddMenuEntry(column, 6);
  add_rule("widget_menu_line6");
}

// Gives the cell that makes up for the first entry's growth.
QLabel* AddArrowColumn(QBoxLayout* row) {
  const QString white = Background(kWhite);
  QBoxLayout* column = AddNestedColumn(row, {"widget_menu_arrow", 4, Width(14), white},
                                       "layout_menu_arrow_vertical");
  Add<QLabel>(column, "label_menu_arrow_buffer", CellLimits(kLogoHeight), white);
  Add<QWidget>(column, "widget_icon_white_line", kRuleLimits, Background(kAccent) + kOutset);
  QLabel* extra_cell = nullptr;
  for (int id = 1; id <= kPageEntryCount; ++id) {
    const QString number = QString::number(id);
    Add<TrackedArrowLabel>(column, "label_menu_arrow" + number, CellLimits(kEntryHeight), white);
    // With the usual 70 above it, this cell of 50 covers a first entry that is 120 high.
    if (id == 1) {
      extra_cell = Add<TrackedArrowLabel>(column, "label_menu_arrow1_2", CellLimits(50), white);
    }
    Add<TrackedSubLineWidget>(column, "widget_white_line" + number, kRuleLimits, white + kOutset);
  }
  AddStretch(column, 20, 40);
  return extra_cell;
}

void AddBlankColumn(QBoxLayout* row) {
  const QString white = Background(kWhite);
  const QString borderless = white + "border: 0px;";
  QBoxLayout* column =
      AddNestedColumn(row, {"widget_menu_blank", 28, Width(5), white + "border: 0px white;"},
                      "layout_menu_blank_vertical");
  Add<QLabel>(column, "label_menu_blank_buffer", CellLimits(kLogoHeight), borderless);
  Add<QWidget>(column, "widget_blank_white_line", kRuleLimits, Background(kAccent));
  for (int id = 1; id <= kPageEntryCount; ++id) {
    const QString number = QString::number(id);
    Add<TrackedBlankLabel>(column, "label_menu_blank" + number, CellLimits(kEntryHeight),
                           borderless);
    Add<TrackedBlankLineWidget>(column, "widget_white_blank_line" + number, kRuleLimits,
                                id == 1 ? white : white + kOutset);
  }
  AddStretch(column, 20, 40);
}

void AddHeader(QBoxLayout* column) {
  // The 1 on top of the logo's height is for the accent line below, which puts that line level
  // with the rule under the logo in the menu.
  QBoxLayout* header = AddColumn(column, {"widget_right_top", 5, Height(kLogoHeight + 1)});
  QBoxLayout* row = AddRow(header, {"widget_right_top_block", 2});
  AddStretch(row);
  SetScaledPicture(
      Add<LinkLabel>(row, "label_tol_vane", Width(224), "padding: 25px 18px 25px 0px;"),
      ":/Image/04_Standard_H_Colors.png");
  Add<QWidget>(header, "widget_top_blue_line", Height(1), Background(kAccent));
}

void SetUpHomePage(QWidget* page) {
  QBoxLayout* column =
      AddColumn(Column(page, "verticalLayout_26"), {"widget_home", 27, {}, {}, {10, 20, 0, 0}, 20});
  Add<QLabel>(column, "label_home1", {}, "font: 19px Calibri; font-weight: bold;");
  Add<QLabel>(column, "label_home2", {}, kTipSheet);
  AddStretch(column, 20, 537);
}

}  // namespace

void AdvancedDialogUi::setupUi(QWidget* window) {
  // A name that the caller has set is kept. Translation does not depend on it, as the texts use a
  // fixed context.
  if (window->objectName().isEmpty()) window->setObjectName("widget_advanced_mode");
  window->setFixedSize(1024, 768);

  // No constraint from the layout: it would put its own minimum in the place of the fixed size.
  QBoxLayout* bands = Column(window, "verticalLayout");
  bands->setSizeConstraint(QLayout::SetNoConstraint);
  Add<QWidget>(bands, "widget_top_red_line", Height(3), Background(Theme::kRed));
  QBoxLayout* middle = AddRow(bands, {"widget_middle", 0, {}, kBodySheet});
  widget_middle = middle->parentWidget();
  AddLeftColumn(middle);
  AddRightColumn(middle);
  Add<QWidget>(bands, "widget_bottom", Height(16), Background(kDark));

  // Has to stay last: it uses widget_middle, label_profile_name and tablewidget_history, and
  // searches for every widget in the caption table.
  retranslateUi(window);
}

void AdvancedDialogUi::AddLeftColumn(QBoxLayout* middle) {
  QBoxLayout* row = AddRow(middle, {"widget_left", 15, AtMost(256)});
  widget_left = row->parentWidget();
  AddMenuColumn(row);
  label_menu_arrow1_2 = AddArrowColumn(row);
  AddBlankColumn(row);
  // Searches by type alone, so it has to run after AddMenuColumn, and a second three-line button
  // in this column would make the result ambiguous.
  button_item1_text = widget_left->findChild<TrackedThreeLineTextButton*>();
}

void AdvancedDialogUi::AddRightColumn(QBoxLayout* middle) {
  QBoxLayout* column = AddColumn(middle, {"widget_right", 6});
  AddHeader(column);
  stackedWidget =
      Add<QStackedWidget>(AddColumn(column, {"widget_right_middle", 3}), "stackedWidget");
  // The order of these calls sets the page indexes: home 0, device selection 1, calibration 2,
  // verification 3, history 4. A page put in between shifts those after it.
  SetUpHomePage(AddPage(stackedWidget, "widget_page_home"));
  SetUpDevicePage(AddPage(stackedWidget, "widget_page_device_selection"));
  SetUpCalibrationPage(AddPage(stackedWidget, "widget_page_calibration"));
  SetUpVerificationPage(AddPage(stackedWidget, "widget_page_verification"));
  SetUpHistoryPage(AddPage(stackedWidget, "widget_page_history"));
}
