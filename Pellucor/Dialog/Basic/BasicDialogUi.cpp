#include "Pellucor/Dialog/Basic/BasicDialogUi.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QStackedWidget>
#include <tuple>
#include <utility>

#include "Pellucor/Dialog/PageParts.h"
#include "Pellucor/UiComponent/Form.h"
#include "Pellucor/UiComponent/PictureButton.h"
#include "Pellucor/UiComponent/TrackedWidgets.h"

using namespace Form;

namespace {

constexpr char kMenuIconSheet[] =
    "QPushButton {background-color: #FFF; font: 16pt \"Calibri\"; border-style: outset;}";
constexpr char kMenuTextSheet[] = "border-style: outset; text-align:left;";
constexpr char kEntryRuleSheet[] = "background-color:#333; border-style: outset;";
constexpr char kPageTextSheet[] = "border-style: outset; font:16px Calibri;";
constexpr char kValueSheet[] = "border-style: outset; font:14px Calibri;";
constexpr char kTimeSheet[] = "color: #333; font: 16px \"Calibri\"; border-style: outset;";

constexpr int kEntryHeight = 70;
constexpr int kLeftWidth = 274;

constexpr std::pair<const char*, const char*> kTexts[] = {
    {"label_page_welcome",
     QT_TRANSLATE_NOOP("widget_basic_mode",
                       "Welcome to Tolvane Pellucor+\nPlease select your monitor device before "
                       "setting hardware calibration.")},
    {"label_page_select_monitor",
     QT_TRANSLATE_NOOP("widget_basic_mode", "The monitor is selected.")},
    {"label_page_select_colorimeter",
     QT_TRANSLATE_NOOP(
         "widget_basic_mode",
         "<html><head/><body><p>Please select your measurement device.</p><p>- Colorimeters : </p>"
         "<p>Lumidex<sup>&#xae;</sup> Wheel</p><p>X-Rite i1 Display Pro</p>"
         "<p>Datacolor Spyder X</p><p>- Spectrometers :</p><p>X-Rite i1 Pro 2</p>"
         "<p>X-Rite i1 Pro 3</p><p>X-Rite ColorMunki Photo</p><p>X-Rite ColorMunki Design</p>"
         "<p>X-Rite i1Studio</p><p><br/></p></body></html>")},
    {"label_whitepoint_info", QT_TRANSLATE_NOOP("widget_basic_mode", "White Point:")},
    {"label_cct", QT_TRANSLATE_NOOP("widget_basic_mode", "CCT:")},
    {"label_x", QT_TRANSLATE_NOOP("widget_basic_mode", "x:")},
    {"label_y", QT_TRANSLATE_NOOP("widget_basic_mode", "y:")},
    {"label_color_space", QT_TRANSLATE_NOOP("widget_basic_mode", "Color space:")},
    {"label_red_x", QT_TRANSLATE_NOOP("widget_basic_mode", "Red x:")},
    {"label_red_y", QT_TRANSLATE_NOOP("widget_basic_mode", "y:")},
    {"label_green_x", QT_TRANSLATE_NOOP("widget_basic_mode", "Green x:")},
    {"label_green_y", QT_TRANSLATE_NOOP("widget_basic_mode", "y:")},
    {"label_blue_x", QT_TRANSLATE_NOOP("widget_basic_mode", "Blue x:")},
    {"label_blue_y", QT_TRANSLATE_NOOP("widget_basic_mode", "y:")},
    {"label_page_luminance", QT_TRANSLATE_NOOP("widget_basic_mode", "Luminance:")},
    {"label_page_target", QT_TRANSLATE_NOOP("widget_basic_mode", "Target to:")},
    {"label_last_calibration", QT_TRANSLATE_NOOP("widget_basic_mode", "Last calibration:")},
    {"pushbutton_start_calibration_basic",
     QT_TRANSLATE_NOOP("widget_basic_mode", "Start Calibration")},
};

// The layouts of this form are told apart by a number.
QHBoxLayout* NumberedRow(QWidget* owner, int number, QMargins margins = {}, int spacing = 0) {
  return Row(owner, QString("horizontalLayout_%1").arg(number), margins, spacing);
}

QVBoxLayout* NumberedColumn(QWidget* owner, int number, QMargins margins = {}, int spacing = 0) {
  return Column(owner, QString("verticalLayout_%1").arg(number), margins, spacing);
}

QString LabelsSheet(const char* declarations) { return QString("QLabel {%1}").arg(declarations); }

QWidget* AddPage(QStackedWidget* stack, const QString& name, const QString& sheet = {}) {
  auto* page = Make<QWidget>(nullptr, name, {}, sheet);
  stack->addWidget(page);
  return page;
}

void AddIconButton(QBoxLayout* row, const QString& entry, const Limits& limits, int icon_size) {
  auto* button = Add<TrackedIconButton>(row, "button_" + entry + "_icon", limits, kMenuIconSheet);
  button->setIconSize({icon_size, icon_size});
  button->setFocusPolicy(Qt::NoFocus);
}

template <typename Button>
Button* AddTextButton(QBoxLayout* row, const QString& entry, const Limits& limits) {
  auto* button = Add<Button>(row, "button_" + entry + "_text", limits, kMenuTextSheet);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

template <typename Button>
Button* AddMainMenuEntry(QBoxLayout* parent, int id, int width, const Limits& text_limits) {
  const QString entry = QString("item%1").arg(id);
  auto* row = NumberedRow(Add<QWidget>(parent, "widget_menu_" + entry, Width(width)), id + 4);
  AddIconButton(row, entry, Fixed(kEntryHeight, kEntryHeight), 36);
  AddStretch(row, 40, 20);
  return AddTextButton<Button>(row, entry, text_limits);
}

// One entry for each of `row_layouts`, each with a rule below it.
template <typename Button>
void AddListEntries(QBoxLayout* block, const QString& kind, std::initializer_list<int> row_layouts,
                    int height) {
  for (int id = 0; const int layout : row_layouts) {
    const QString entry = kind + QString::number(++id);
    auto* row = NumberedRow(Add<QWidget>(block, "widget_menu_" + entry, Height(height)), layout);
    // The low rows of the presets have no room for a picture.
    if (height == kEntryHeight) AddIconButton(row, entry, {{60, 70}, {60, 80}}, 42);
    AddTextButton<Button>(row, entry, {{170, height}, {kUnlimited, height}});
    Add<TrackedLineWidget>(block, QString("widget_menu_%1_line%2").arg(kind).arg(id), Height(1),
                           kEntryRuleSheet);
  }
}

template <typename Button>
QWidget* AddDeviceMenu(QStackedWidget* stack, const QString& kind, int page_layout,
                       int block_layout, std::initializer_list<int> row_layouts) {
  QWidget* page = AddPage(stack, "widget_menu_page_" + kind);
  auto* column = NumberedColumn(page, page_layout);
  AddStretch(column);
  auto* block = NumberedColumn(Add<QWidget>(column, page->objectName() + "_block"), block_layout);
  AddListEntries<Button>(block, kind, row_layouts, kEntryHeight);
  AddStretch(column);
  return page;
}

QWidget* AddPresetMenu(QStackedWidget* stack) {
  QWidget* page = AddPage(stack, "widget_menu_page_calibration");
  auto* block = NumberedColumn(
      Add<QWidget>(NumberedColumn(page, 21), page->objectName() + "_block"), 19, kDefaultMargins);
  AddStretch(block, 20, 6);
  AddListEntries<TrackedTextButton>(block, "calibration", {36, 29, 30, 31, 32, 38, 39, 40, 41, 42},
                                    30);
  AddStretch(block, 20, 6);
  return page;
}

void AddPicturePage(QStackedWidget* stack, const QString& kind, int page_layout, int block_layout,
                    const QString& picture) {
  const QString name = "left_page_" + kind;
  auto* column = NumberedColumn(AddPage(stack, "widget_" + name, Theme::Background(Theme::kWhite)),
                                page_layout);
  AddStretch(column, 20, 40);
  auto* block =
      NumberedRow(Add<QWidget>(column, "widget_" + name + "_block", AtLeast(0, 170)), block_layout);
  auto* label = Add<QLabel>(block, "label_" + name, Fixed(140, 140));
  label->setAlignment(Qt::AlignCenter);
  SetScaledPicture(label, picture);
  AddStretch(column, 20, 40);
}

BasicDialogUi::ValueRow AddValueRow(QBoxLayout* column, const QString& name, int layout) {
  auto* widget = Add<QWidget>(column, "widget_" + name);
  auto* row = NumberedRow(widget, layout, {}, kDefault);
  auto* caption = Add<QLabel>(row, "label_" + name, Width(70));
  caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return {widget, caption, Add<QLabel>(row, "label_" + name + "_info", {}, kValueSheet)};
}

struct FieldRowNames {
  const char* row;
  int layout;
  const char* caption;
  const char* field;
};

// The caption and the field.
template <typename Field>
std::pair<QLabel*, Field*> AddFieldRow(QBoxLayout* column, const FieldRowNames& names,
                                       const QString& sheet) {
  auto* row =
      NumberedRow(Add<QWidget>(column, names.row), names.layout, {0, 0, kDefault, 0}, kDefault);
  auto* caption = Add<QLabel>(row, names.caption);
  AddSpacer(row, 0, 0, QSizePolicy::Preferred);
  auto* field = Add<Field>(row, names.field, Width(280), sheet);
  field->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  AddGap(row, 4, 20);
  return {caption, field};
}

}  // namespace

void BasicDialogUi::setupUi(QWidget* window) {
  const QString name = window->objectName();
  Configure(window, name.isEmpty() ? "widget_basic_mode" : name, AtMost(1024, 768));
  window->resize(1024, 768);
  auto* column = Column(window, "verticalLayout");
  column->setSizeConstraint(QLayout::SetMinimumSize);

  PageParts::AddLogoHeader(column);
  widget_middle = Add<QWidget>(column, "widget_middle", {}, Theme::Background(Theme::kWhite));
  auto* middle = NumberedRow(widget_middle, 2);
  AddLeftColumn(middle);
  AddRightPart(middle);
  Add<QWidget>(column, "widget_bottom", Height(16), Theme::Background(Theme::kDark));

  retranslateUi(window);
  QMetaObject::connectSlotsByName(window);
}

void BasicDialogUi::AddLeftColumn(QBoxLayout* middle) {
  widget_middle_left = Add<QWidget>(middle, "widget_middle_left", Width(kLeftWidth));
  auto* column = NumberedColumn(widget_middle_left, 2);
  stackedwidget_icon = Add<QStackedWidget>(
      NumberedColumn(Add<QWidget>(column, "widget_middle_left_icon"), 3), "stackedwidget_icon");
  AddPicturePage(stackedwidget_icon, "monitor", 6, 4, ":/Image/Icon_L_Monitors Info_W.png");
  AddPicturePage(stackedwidget_icon, "colorimeter", 7, 12, ":/Image/Icon_L_Colorimeter_W.PNG");
  AddPicturePage(stackedwidget_icon, "calibration", 8, 11,
                 ":/Image/Icon_L_Calibration Setting_W.PNG");

  widget_menu_item1 =
      AddMainMenuEntry<TrackedTextButton>(column, 1, kLeftWidth, {{208, 70}, {204, 70}})
          ->parentWidget();
  AddMainMenuEntry<TrackedTextButton>(column, 2, kLeftWidth, Fixed(204, 70));
  AddMainMenuEntry<TrackedTextButton>(column, 3, kLeftWidth, Fixed(204, 70));
}

void BasicDialogUi::AddRightPart(QBoxLayout* middle) {
  auto* column = NumberedColumn(Add<QWidget>(middle, "widget_middle_right"), 5);
  auto* centre = NumberedRow(Add<QWidget>(column, "widget_right_center", AtMost(750)), 13);

  stackedwidget_menu = Add<QStackedWidget>(centre, "stackedwidget_menu", Width(230));
  widget_menu_page_monitor = AddDeviceMenu<TrackedTwoLineTextButton>(stackedwidget_menu, "monitor",
                                                                     9, 4, {14, 15, 16, 17, 18});
  widget_menu_page_colorimeter = AddDeviceMenu<TrackedTextButton>(stackedwidget_menu, "colorimeter",
                                                                  18, 17, {23, 24, 25, 26, 27});
  widget_menu_page_calibration = AddPresetMenu(stackedwidget_menu);

  stackedwidget_function = Add<QStackedWidget>(centre, "stackedwidget_function", AtMost(520));
  AddTextPages();
  AddCalibrationPage();

  widget_bottom_menu = Add<QWidget>(column, "widget_bottom_menu", Height(kEntryHeight));
  auto* steps = NumberedRow(widget_bottom_menu, 3);
  button_item4_text = AddMainMenuEntry<TrackedTwoLineTextButton>(steps, 4, 250, Fixed(180, 70));
  button_item5_text = AddMainMenuEntry<TrackedTwoLineTextButton>(steps, 5, 250, Fixed(180, 70));
  button_item6_text = AddMainMenuEntry<TrackedTwoLineTextButton>(steps, 6, 250, Fixed(180, 70));
}

void BasicDialogUi::AddTextPages() {
  auto* page = NumberedColumn(AddPage(stackedwidget_function, "widget_function_page_monitor"), 11);
  auto* column = NumberedColumn(Add<QWidget>(page, "widget_page_monitor"), 10, {12, 0, 0, 0});
  AddStretch(column);
  label_page_welcome = Add<QLabel>(column, "label_page_welcome", {}, kPageTextSheet);
  label_page_welcome->setWordWrap(true);
  label_page_select_monitor = Add<QLabel>(column, "label_page_select_monitor", {}, kPageTextSheet);
  AddStretch(column);

  page = NumberedColumn(AddPage(stackedwidget_function, "widget_function_page_colorimeter"), 13);
  column = NumberedColumn(Add<QWidget>(page, "widget_page_colorimeter"), 12, {20, 0, 0, 0});
  AddStretch(column, 20, 40);
  label_page_select_colorimeter =
      Add<QLabel>(column, "label_page_select_colorimeter", {}, kPageTextSheet);
  AddStretch(column, 20, 40);
}

void BasicDialogUi::AddCalibrationPage() {
  auto* outer =
      NumberedColumn(AddPage(stackedwidget_function, "widget_function_page_calibration"), 15);
  auto* page =
      NumberedColumn(Add<QWidget>(outer, "widget_page_calibration"), 14, {10, 0, 10, 0}, 10);
  auto* top = NumberedRow(Add<QWidget>(page, "widget_page_calibration_top"), 19);

  auto* diagram = NumberedColumn(Add<QWidget>(top, "widget_graphicsview_cie"), 22);
  AddGap(diagram, 20, 12);
  graphicsview_cie = Add<QGraphicsView>(diagram, "graphicsview_cie", Fixed(344, 385), "border:0px");
  AddGap(diagram, 10, 12);

  AddValueColumn(top);
  AddCalibrationChoices(page);
}

void BasicDialogUi::AddValueColumn(QBoxLayout* top) {
  auto* column =
      NumberedColumn(Add<QWidget>(top, "widget_whitepoint_info", {}, LabelsSheet(kValueSheet)), 20,
                     {0, kDefault, kDefault, kDefault}, kDefault);
  AddStretch(column);
  Add<QLabel>(column, "label_whitepoint_info");
  cct = AddValueRow(column, "cct", 33);
  white = {AddValueRow(column, "x", 34), AddValueRow(column, "y", 35)};
  AddStretch(column);
  label_color_space = Add<QLabel>(column, "label_color_space");
  primaries = {AddValueRow(column, "red_x", 37),   AddValueRow(column, "red_y", 43),
               AddValueRow(column, "green_x", 45), AddValueRow(column, "green_y", 44),
               AddValueRow(column, "blue_x", 46),  AddValueRow(column, "blue_y", 48)};
  AddStretch(column, 20, 40);
}

void BasicDialogUi::AddCalibrationChoices(QBoxLayout* page) {
  auto* column = NumberedColumn(
      Add<QWidget>(page, "widget_page_calibration_bottom", {}, LabelsSheet(kPageTextSheet)), 16, {},
      kDefault);
  combobox_page_luminance =
      AddFieldRow<QComboBox>(
          column, {"widget_page_luminance", 20, "label_page_luminance", "combobox_page_luminance"},
          Theme::ComboBoxSheet())
          .second;
  std::tie(label_page_target, combobox_page_target) = AddFieldRow<QComboBox>(
      column, {"widget_page_target", 28, "label_page_target", "combobox_page_target"},
      Theme::ComboBoxSheet());
  std::tie(label_last_calibration, label_last_calibration_time) = AddFieldRow<QLabel>(
      column,
      {"widget_calibration_time", 22, "label_last_calibration", "label_last_calibration_time"},
      kTimeSheet);
  widget_page_target = combobox_page_target->parentWidget();
  widget_calibration_time = label_last_calibration_time->parentWidget();

  auto* start = NumberedRow(Add<QWidget>(column, "widget_page_start_calibration", {},
                                         Theme::ActionButtonSheet("4px 8px 4px 8px")),
                            21, {0, 12, 12, 12}, kDefault);
  AddStretch(start, 291, 20);
  pushbutton_start_calibration_basic =
      Add<TrackedIconButton>(start, "pushbutton_start_calibration_basic", {},
                             PictureButton::Sheet("Icon_Calibration Setting"));
  pushbutton_start_calibration_basic->setIconSize({32, 32});
  AddGap(start, 4, 20);
}

void BasicDialogUi::retranslateUi(QWidget* window) const {
  window->setWindowTitle({});
  for (const auto& [name, text] : kTexts) {
    widget_middle->findChild<QWidget*>(name)->setProperty(
        "text", QCoreApplication::translate("widget_basic_mode", text));
  }
}
