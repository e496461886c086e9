/*
 * Builds the widget tree of the result page: a banner, four tabs and a row of two buttons. Tables
 * of object names, source texts and grid cells drive much of it: the setup methods create widgets
 * under those names, the style sheets pick them out by name prefix, and a last pass finds them
 * again by name to set the captions. A name therefore has to agree in all three places. The tab
 * style is not part of the setup but is applied separately, once the page width and the number of
 * tabs are known.
 */
#include "Pellucor/Dialog/Result/Ui_FormNewResultPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "Pellucor/UiComponent/Form.h"
#include "Pellucor/UiComponent/Theme.h"

using namespace Form;

namespace {

constexpr char kButtonSheet[] =
    "QPushButton {font: 18px \"Calibri\"; background-color: white; color: #333333;"
    " border: 2px solid #555555; border-radius: 10px; padding: 0px 12px;}"
    "QPushButton:hover {color: #29abe2; border-color: #29abe2;}"
    "QPushButton:pressed {background-color: #29abe2; color: white;}"
    "QPushButton:disabled {color: rgba(51,51,51,50);}";

constexpr char kPagingSheet[] =
    "QPushButton {border: none; font: 21px \"Calibri\";}"
    "QPushButton:disabled {color: rgba(51,51,51,50);}";

constexpr char kComboSheet[] =
    "QComboBox {border: 1px solid black; padding: 3px 5px; color: #29abe2;"
    " font: 18px \"Calibri\";}"
    "QComboBox::drop-down {width: 16px; padding-right: 4px; border: none;"
    " image: url(:/Image/Deskmira_Icon mode button_Down_G.png);}"
    "QComboBox QAbstractItemView {border: 2px solid #29abe2; selection-background-color: #555;"
    " selection-color: white;}";

// The %1 is the tab width, filled in by SpreadTabs. The sheet passes through QString::arg, so a
// further %1 to %99 in it would be taken for a placeholder.
constexpr char kTabSheet[] =
    "QWidget {background-color: white;}"
    "QTabWidget::pane {border-top: 1px solid #29abe2;}"
    "QTabWidget::tab-bar {left: 50px;}"
    "QTabBar::tab {width:%1px; height: 40px; margin-right: 2px; background: #333333;"
    " border: 2px solid #C4C4C3; border-bottom-color: #29abe2; color: white;"
    " font: 22px \"Calibri\"; border-top-left-radius: 8px; border-top-right-radius: 8px;"
    " min-width: 10ex; padding: 2px;}"
    "QTabBar::tab:!selected {background: #333333; border-color: #333333; margin-top: 3px;"
    " height: 32px;}"
    "QTabBar::tab:selected, QTabBar::tab:hover {background: #29abe2;}"
    "QTabBar::tab:selected {border-color: #29abe2;}";

// The selectors match the start of the object name, so a label gets its look from its name alone.
// A label whose name starts with label_line_ is only a black surface, and its fixed width or
// height of 1 makes it a line.
constexpr char kSummarySheet[] =
    "QLabel {font: 20px \"Calibri\"; color: #333333;}"
    "QLabel[objectName^=\"label_line_\"] {background-color: black;}"
    "QLabel[objectName^=\"label_title_\"] {font: bold 20px \"Calibri\"; margin: 7px 0px;}"
    "QLabel[objectName^=\"label_target_\"], QLabel[objectName^=\"label_achieved_\"]"
    " {font: 14px \"Calibri\"; margin: 7px 0px;}";

constexpr char kStatisticsSheet[] =
    "QLabel {font: 18px \"Calibri\"; color: #333333;}"
    "QLabel[objectName^=\"label_line_\"] {background-color: black;}"
    "QLabel[objectName^=\"label_title_\"] {font: bold 18px \"Calibri\";}";

constexpr char kBezelSheet[] = "QGroupBox {border: 10px solid #333333; border-radius: 18px;}";
constexpr char kNoBorder[] = "border:0px;";

// One caption: the object name of its widget, the untranslated text, and the grid cell as row and
// column. The cell stays at its default for widgets that are not placed from a table.
struct Title {
  const char* name;
  const char* text;
  Cell cell{};
};

// Both grids put their vertical line and their measured values in these columns, so a change here
// moves the summary and the Delta E statistics together.
constexpr int kTargetColumn = 2;
constexpr int kLineColumn = 3;
constexpr int kAchievedColumn = 4;

// Rows 4, 7, 9, 11 and 13 are left free for the horizontal lines that SetUpSummaryGrid draws. The
// macro only marks a text for translation; the lookup happens in Translated.
constexpr Title kSummaryTitles[] = {
    {"label_title_target", QT_TRANSLATE_NOOP("FormNewResultPage", "Target"), {0, kTargetColumn}},
    {"label_title_achieved",
     QT_TRANSLATE_NOOP("FormNewResultPage", "Achieved"),
     {0, kAchievedColumn}},
    {"label_title_colorspace", QT_TRANSLATE_NOOP("FormNewResultPage", "Color Space"), {1, 0}},
    {"label_title_red", QT_TRANSLATE_NOOP("FormNewResultPage", "Red"), {1, 1}},
    {"label_title_green", QT_TRANSLATE_NOOP("FormNewResultPage", "Green"), {2, 1}},
    {"label_title_blue", QT_TRANSLATE_NOOP("FormNewResultPage", "Blue"), {3, 1}},
    {"label_title_white_point", QT_TRANSLATE_NOOP("FormNewResultPage", "White Point"), {5, 0}},
    {"label_title_white_xy", QT_TRANSLATE_NOOP("FormNewResultPage", "xy"), {5, 1}},
    {"label_title_cct", QT_TRANSLATE_NOOP("FormNewResultPage", "CCT"), {6, 1}},
    {"label_title_gamma", QT_TRANSLATE_NOOP("FormNewResultPage", "Gamma"), {8, 0}},
    {"label_title_luminance", QT_TRANSLATE_NOOP("FormNewResultPage", "Luminance"), {10, 0}},
    {"label_title_color_coverage",
     QT_TRANSLATE_NOOP("FormNewResultPage", "Color Coverage"),
     {12, 0}},
    {"label_title_average", QT_TRANSLATE_NOOP("FormNewResultPage", "Average"), {14, 1}},
    {"label_title_maximum", QT_TRANSLATE_NOOP("FormNewResultPage", "Maximum"), {15, 1}},
};

// The rows start at 2, and SetUpDeltaEStatistics numbers its line labels from them, so moving a
// row renames its line.
constexpr Title kStatisticsTitles[] = {
    {"label_title_deltae_measured",
     QT_TRANSLATE_NOOP("FormNewResultPage", "Measured"),
     {2, kAchievedColumn}},
    {"label_title_deltae_average", QT_TRANSLATE_NOOP("FormNewResultPage", "Average"), {3, 2}},
    {"label_title_deltae_maximum", QT_TRANSLATE_NOOP("FormNewResultPage", "Maximum"), {4, 2}},
};

// Read by index together with curve_checkboxes, so the order decides which member gets which name,
// and there must be an entry for each member.
constexpr Title kCurveBoxes[] = {
    {"checkbox_white", QT_TRANSLATE_NOOP("FormNewResultPage", "White")},
    {"checkbox_red", QT_TRANSLATE_NOOP("FormNewResultPage", "Red")},
    {"checkbox_green", QT_TRANSLATE_NOOP("FormNewResultPage", "Green")},
    {"checkbox_blue", QT_TRANSLATE_NOOP("FormNewResultPage", "Blue")}};

// These widgets are created in several setup methods; each name must be the one given there, or
// retranslateUi does not find the widget.
constexpr Title kOtherCaptions[] = {
    {"pushbutton_export_report", QT_TRANSLATE_NOOP("FormNewResultPage", "Export Report")},
    {"pushbutton_save_report", QT_TRANSLATE_NOOP("FormNewResultPage", "Save ICC Profile")},
    {"radiobutton_xyY", QT_TRANSLATE_NOOP("FormNewResultPage", "CIE1931 xyY")},
    {"radiobutton_Luv", QT_TRANSLATE_NOOP("FormNewResultPage", "CIE1976 u'v'")},
    {"label_50", QT_TRANSLATE_NOOP("FormNewResultPage", "Color")}};

constexpr Title kTabs[] = {
    {"tab_summary", QT_TRANSLATE_NOOP("FormNewResultPage", "Summary")},
    {"tab_gamma", QT_TRANSLATE_NOOP("FormNewResultPage", "Gamma")},
    {"tab_delta_e", QT_TRANSLATE_NOOP("FormNewResultPage", "Delta E")},
    {"tab_uniformity", QT_TRANSLATE_NOOP("FormNewResultPage", "Uniformity")}};

QString Translated(const Title& title) {
  // The context must equal the one in the QT_TRANSLATE_NOOP marks, otherwise the lookup misses and
  // the source text is returned.
  return QCoreApplication::translate("FormNewResultPage", title.text);
}

QLabel* AddCentred(QGridLayout* grid, const Cell& cell, const QString& name) {
  auto* label = Add<QLabel>(grid, cell, name);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// Creates the value labels of one column in the rows of their titles. The prefix makes the names
// differ between the columns, as in label_target_red_xy and label_achieved_red_xy, and lets the
// summary sheet style them.
Ui_FormNewResultPage::ValueColumn AddValueColumn(QGridLayout* grid, int column,
                                                 const QString& prefix) {
  const auto add = [&](int row, const char* name) {
    return AddCentred(grid, {row, column}, prefix + name);
  };
  // The values fill the fields of ValueColumn by position, so their order here must follow its
  // declaration.
  return {add(1, "red_xy"),  add(2, "green_xy"), add(3, "blue_xy"),   add(5, "white_xy"),
          add(6, "white_k"), add(8, "gamma"),    add(10, "luminance")};
}

// Pads the number to two digits: 'v' and 3 give label_line_v03.
QString LineName(char direction, int number) {
  return QString("label_line_%1%2").arg(direction).arg(number, 2, 10, QChar('0'));
}

QComboBox* AddComboHolder(QGridLayout* grid, const Cell& cell, const QString& holder_name,
                          const QString& name) {
  // The box has a fixed size of 160 by 30, so a holder fills the cell and the stretch behind the
  // box keeps it at the left.
  auto* row = Row(Add<QWidget>(grid, cell, holder_name), holder_name + "_layout");
  auto* box = Add<QComboBox>(row, name, Fixed(160, 30), kComboSheet);
  AddStretch(row);
  return box;
}

QGraphicsView* AddView(QBoxLayout* layout, const QString& name, const Limits& limits) {
  auto* view = Add<QGraphicsView>(layout, name, limits, kNoBorder);
  // With the scroll bars off, a scene larger than the view is cut at the edges, so whoever fills
  // the view has to fit the scene to it.
  view->setRenderHint(QPainter::Antialiasing);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return view;
}

QPushButton* AddPagingButton(QBoxLayout* row, const QString& name, const QString& picture) {
  auto* button = Add<QPushButton>(row, name, {}, kPagingSheet);
  button->setIcon(QIcon(picture));
  button->setIconSize({32, 32});
  return button;
}

void AddBanner(QVBoxLayout* column) {
  // The window manager's title bar takes the place of this one.
  auto* title = Add<QWidget>(column, "widget_title", Height(32), Theme::Background("#333333"));
  auto* title_row = Row(title, "layout_title");
  AddStretch(title_row);
  // Created although hidden, so the button still exists under its name.
  Add<QPushButton>(title_row, "pushbutton_close", Fixed(32, 32))->hide();
  title->hide();
  Add<QWidget>(column, "title_red_line_widget", Height(3), Theme::Background("#FF0000"));

  auto* row = Row(Add<QWidget>(column, "widget_logo"), "layout_logo", {11, 11, 35, 11});
  auto* logo = Add<QPushButton>(row, "pushbutton_pellucor_logo", {{240, 80}, {kUnlimited, 80}},
                                "background-color:white; border:none;");
  // Flat and without focus, the button serves as a picture that the Tab key passes over.
  logo->setFlat(true);
  logo->setFocusPolicy(Qt::NoFocus);
  logo->setIcon(QIcon(":/Image/Pellucor logo_B.png"));
  logo->setIconSize({192, 52});
  AddStretch(row);
  SetScaledPicture(Add<QLabel>(row, "label_tl_logo", Fixed(230, 42)),
                   ":/Image/04_Standard_H_Colors.png");
}

}  // namespace

// The order of the calls matters: the tab widget must exist before a tab is added to it, the tabs
// appear in the order of their setup calls, and the captions come last because they are set on
// widgets looked up by name.
void Ui_FormNewResultPage::setupUi(QWidget* page) {
  // The text colour is stated so that a dark desktop theme cannot put white on white.
  Configure(page, "FormNewResultPage", {{1024, 768}, {1024, 773}},
            "background-color:white; color:#333333;");
  page->resize(1024, 773);
  page->setWindowIcon(QIcon(Theme::kWindowIcon));

  auto* column = Column(page, "verticalLayout");
  AddBanner(column);
  auto* body = Column(Add<QWidget>(column, "widget_main_body"), "layout_main_body");
  tabWidget = Add<QTabWidget>(body, "tabWidget", Fixed(1024, 598));
  // Otherwise the tab bar could stretch the tabs to fill its width instead of keeping the width
  // from the style sheet.
  tabWidget->tabBar()->setExpanding(false);
  SetUpSummaryTab();
  SetUpGammaTab();
  SetUpDeltaETab();
  SetUpUniformityTab();
  // Placed in the page's own column and not in a tab, so the buttons stay visible whichever tab is
  // open.
  AddButtons(column);
  retranslateUi(page);
}

void Ui_FormNewResultPage::AddButtons(QVBoxLayout* column) {
  auto* row =
      Row(Add<QWidget>(column, "horizontal_widget_bottom"), "layout_bottom", {11, 11, 11, 11}, 11);
  // The stretch comes first and pushes both buttons to the right edge.
  AddStretch(row);
  pushbutton_export_report =
      Add<QPushButton>(row, "pushbutton_export_report", AtLeast(200, 36), kButtonSheet);
  pushbutton_save_report =
      Add<QPushButton>(row, "pushbutton_save_report", AtLeast(200, 36), kButtonSheet);
}

QWidget* Ui_FormNewResultPage::AddTab(const QString& name) {
  auto* tab = Make<QWidget>(tabWidget, name);
  // The tab starts without a title; retranslateUi finds it by its object name and sets one.
  tabWidget->addTab(tab, {});
  return tab;
}

void Ui_FormNewResultPage::SetUpSummaryTab() {
  tab_summary = AddTab("tab_summary");
  auto* row = Row(tab_summary, "layout_summary", {30, 11, 11, 11}, 20);
  SetUpSummaryGrid(Grid(Add<QWidget>(row, "widget_grid", {}, kSummarySheet), "gridLayout"));

  auto* column = Column(Add<QWidget>(row, "widget_graphicsview_cie", AtMost(400)), "layout_cie");
  AddGap(column, 20, 50);
  graphicsview_cie = AddView(column, "graphicsview_cie", Fixed(344, 385));
  auto* choices = Row(Add<QWidget>(column, "uv_xy_widget", {}, "font: 18px \"Calibri\";"),
                      "layout_uv_xy", {27, 0, 0, 0});
  radiobutton_xyY = Add<QRadioButton>(choices, "radiobutton_xyY");
  radiobutton_Luv = Add<QRadioButton>(choices, "radiobutton_Luv");
  // Radio buttons with the same parent exclude each other, so checking one here is enough to start
  // with a definite choice.
  radiobutton_xyY->setChecked(true);
}

void Ui_FormNewResultPage::SetUpSummaryGrid(QGridLayout* grid) {
  for (const Title& title : kSummaryTitles) {
    auto* label = Add<QLabel>(grid, title.cell, title.name);
    // Only the column headings in row 0 are centred; the row titles keep the default alignment.
    if (title.cell.row == 0) label->setAlignment(Qt::AlignCenter);
  }
  target = AddValueColumn(grid, kTargetColumn, "label_target_");
  achieved = AddValueColumn(grid, kAchievedColumn, "label_achieved_");
  label_colorspace_coverage = AddCentred(grid, {12, kAchievedColumn}, "label_colorspace_coverage");
  // Stands to the left of the Average and Maximum titles, whose rows are 14 and 15.
  combobox_deltaE = AddComboHolder(grid, {14, 0}, "widget_2", "combobox_deltaE");
  label_average_measured = AddCentred(grid, {14, kAchievedColumn}, "label_average_measured");
  label_maximum_measured = AddCentred(grid, {15, kAchievedColumn}, "label_maximum_measured");

  // One short line for each row that holds text; the rows left out belong to the horizontal lines.
  // The number counts the lines and not the rows, so row 8 gets label_line_v07.
  for (int number = 0; const int row : {0, 1, 2, 3, 5, 6, 8, 10, 12, 14, 15}) {
    Add<QLabel>(grid, {row, kLineColumn}, LineName('v', ++number), Width(1));
  }
  for (int number = 0; const int row : {4, 7, 9, 11, 13}) {
    // Each line spans one row and all five columns, from 0 to kAchievedColumn.
    Add<QLabel>(grid, {row, 0, 1, kAchievedColumn + 1}, LineName('h', ++number), Height(1));
  }
  grid->setColumnMinimumWidth(0, 175);
  // The two value columns share the spare width equally, whatever the length of their texts.
  grid->setColumnStretch(kTargetColumn, 1);
  grid->setColumnStretch(kAchievedColumn, 1);
}

void Ui_FormNewResultPage::SetUpGammaTab() {
  tab_gamma = AddTab("tab_gamma");
  auto* column = Column(tab_gamma, "layout_gamma", {11, 6, 11, 0});
  auto* row = Row(Add<QWidget>(column, "widget_check_box_wrgb", AtMost(kUnlimited, 80),
                               "font: bold 20px \"Calibri\";"),
                  "layout_check_box_wrgb", {}, 40);
  // Together with the stretch after the loop this centres the check boxes.
  AddStretch(row);
  for (std::size_t channel = 0; channel < curve_checkboxes.size(); ++channel) {
    curve_checkboxes[channel] = Add<QCheckBox>(row, kCurveBoxes[channel].name);
    // All curves start as selected.
    curve_checkboxes[channel]->setChecked(true);
  }
  AddStretch(row);
  graphics_view_gamma = AddView(column, "graphics_view_gamma", AtLeast(900, 500));
}

void Ui_FormNewResultPage::SetUpDeltaETab() {
  tab_delta_e = AddTab("tab_delta_e");
  auto* column = Column(tab_delta_e, "layout_delta_e", {11, 6, 11, 0});
  SetUpDeltaEStatistics(
      Grid(Add<QWidget>(column, "widget_4", {}, kStatisticsSheet), "gridLayout_3"));

  auto* row = Row(Add<QWidget>(column, "widget_deltae_layout"), "layout_deltae", {20, 0, 20, 0});
  // The order of adding puts the chart between its two paging buttons.
  pushbutton_previous_chart =
      AddPagingButton(row, "pushbutton_previous_chart", ":/Image/Icon_Previous2_G.png");
  graphics_view_delta_e = AddView(row, "graphics_view_delta_e", AtLeast(850, 453));
  pushbutton_next_chart = AddPagingButton(row, "pushbutton_next_chart", ":/Image/Icon_Next2_G.png");
}

void Ui_FormNewResultPage::SetUpDeltaEStatistics(QGridLayout* grid) {
  for (const Title& title : kStatisticsTitles) {
    AddCentred(grid, title.cell, title.name)->setMinimumWidth(120);
    // The rows 2, 3 and 4 give label_line_d01 to label_line_d03.
    Add<QLabel>(grid, {title.cell.row, kLineColumn}, LineName('d', title.cell.row - 1), Width(1));
  }
  combobox_deltaE2 = AddComboHolder(grid, {3, 1}, "widget_5", "combobox_deltaE2");
  label_average_measured2 = AddCentred(grid, {3, kAchievedColumn}, "label_average_measured2");
  label_maximum_measured2 = AddCentred(grid, {4, kAchievedColumn}, "label_maximum_measured2");
  // Empty columns stretch equally on both sides, 0 and 5, and keep the statistics in the middle.
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(kAchievedColumn + 1, 1);
}

void Ui_FormNewResultPage::SetUpUniformityTab() {
  tab_uniformity = AddTab("tab_uniformity");
  auto* column = Column(tab_uniformity, "layout_uniformity", {150, 0, 150, 55});
  auto* row = Row(Add<QWidget>(column, "widget_pattern_uniformity"), "layout_pattern_uniformity",
                  {0, 6, 0, 6}, 11);
  // Its text, "Color", comes from kOtherCaptions by way of this object name.
  Add<QLabel>(row, "label_50", {}, "font: bold 21px \"Calibri\";");
  combobox_pattern_uniformity =
      Add<QComboBox>(row, "combobox_pattern_uniformity", AtLeast(130), kComboSheet);
  AddStretch(row);

  auto* monitor = Column(Add<QWidget>(column, "widget_monitor_uniformity", AtLeast(500)),
                         "layout_monitor_uniformity");
  // The thick rounded border is drawn as the frame of a monitor around the view, with the picture
  // of its base added below.
  auto* bezel = Add<QGroupBox>(monitor, "group_box_uniformity_border",
                               {{0, 400}, {kUnlimited, 600}}, kBezelSheet);
  // The margins keep the view from touching the inside of the border.
  graphicsView_uniformity = AddView(Column(bezel, "layout_uniformity_border", {4, 4, 4, 4}),
                                    "graphicsView_uniformity", {});

  auto* base = Row(Add<QWidget>(column, "widget_monitor_base", AtMost(kUnlimited, 160)),
                   "layout_monitor_base");
  SetScaledPicture(Add<QLabel>(base, "label_6", Fixed(240, 46)), ":/Image/MonitorBase.png");
}

// Divides the page width among the tabs present and then opens the first one. There must be at
// least one tab, since the count is the divisor, and it has to be called again after a tab is
// added or removed. For a width of 1024, four tabs get (1024 - 24 - 116) / 4 = 221 pixels each,
// and three get 296, rounded down.
void Ui_FormNewResultPage::SpreadTabs(int page_width) const {
  const int count = tabWidget->count();
  tabWidget->setStyleSheet(QString(kTabSheet).arg((page_width - 6 * count - 116) / count));
  tabWidget->setCurrentIndex(0);
}

// Sets all captions anew from the tables without creating anything, so it can be repeated after a
// change of language.
void Ui_FormNewResultPage::retranslateUi(QWidget* page) const {
  const auto caption_all = [page](const auto& titles) {
    for (const Title& title : titles) {
      // Labels, push buttons, check boxes and radio buttons all have a "text" property, so one
      // loop serves them without knowing their class. The result of the search is used unchecked:
      // each name in these four tables must belong to a widget under the page.
      page->findChild<QWidget*>(title.name)->setProperty("text", Translated(title));
    }
  };
  caption_all(kSummaryTitles);
  caption_all(kStatisticsTitles);
  caption_all(kCurveBoxes);
  caption_all(kOtherCaptions);
  // A tab that was taken out has no index, and is then passed over.
  for (const Title& tab : kTabs) {
    // Tab titles belong to the tab widget and not to the tab's page, so they are set by index
    // instead of through the "text" property.
    tabWidget->setTabText(tabWidget->indexOf(page->findChild<QWidget*>(tab.name)), Translated(tab));
  }
}
