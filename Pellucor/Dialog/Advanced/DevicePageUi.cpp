/*
 * Builds the device page from top to bottom: a monitor block, a thin rule and an instrument block.
 * Both blocks go through the same helpers, which add a tip, a list of entries beside a picture,
 * and a row of symbols with their meanings. The `kind` string passed to the helpers becomes part
 * of the widgets' names, so it decides what a lookup by object name or a style sheet selector
 * finds. The texts are not set here; only the two menus and the instrument's picture are kept in
 * fields.
 */
#include "Pellucor/Dialog/Advanced/DevicePageUi.h"

#include <initializer_list>

#include "Pellucor/Dialog/Advanced/FormParts.h"
#include "Pellucor/UiComponent/Theme.h"
#include "Pellucor/UiComponent/TrackedWidgets.h"

using namespace Form;
using namespace FormParts;

namespace {

// Entries are named from 1, as in "monitor1" to "monitor3". Their layout numbers run on from 19
// and 26, so a fifth entry would reach 23 and 30, which other rows of the page use already.
constexpr int kEntryCount = 3;
constexpr int kEntryHeight = 60;
constexpr Limits kBlockLimits = AtLeast(0, 320);

// One symbol of the lists with its meaning.
struct Notation {
  // `label_stem` gets "_icon" and "_text" appended for the two labels. `picture` is the middle of
  // a resource path: "Icon_Software" becomes ":/Image/Icon_Software_G.png".
  Box box;
  QString label_stem;
  const char* picture;
  Limits text_limits;
};

// `filler` is the object name of the empty widget that follows the text. It is passed in because
// the two blocks name it differently.
void AddTip(QBoxLayout* block, const QString& kind, const Box& box, const QString& filler) {
  QBoxLayout* row = AddRow(block, box);
  AddGap(row, 10, 20);
  Add<QLabel>(row, "label_" + kind + "_tip", {{350, 0}, {kUnlimited, 70}}, kTipSheet)
      ->setWordWrap(true);
  Add<QWidget>(row, filler, AtMost(kUnlimited, 70));
}

// The entries' layouts are numbered upwards from `first_entry_layout`.
QWidget* AddEntryList(QBoxLayout* middle, const QString& kind, const Box& frame, int list_layout,
                      int first_entry_layout) {
  AddGap(middle, 4, 20);
  // Two containers are nested here: the outer row carries the frame's margins and sheet, the inner
  // column holds the entries.
  QBoxLayout* list =
      AddColumn(AddRow(middle, frame), {"widget_" + kind + "_menu", list_layout, AtLeast(248)});
  for (int i = 0; i < kEntryCount; ++i) {
    const QString entry = kind + QString::number(i + 1);
    // For "monitor" and i = 0 this makes "widget_menu_monitor1" with "horizontalLayout_19"; the
    // last entry gets "horizontalLayout_21".
    QBoxLayout* row =
        AddRow(list, {"widget_menu_" + entry, first_entry_layout + i, Height(kEntryHeight)});
    auto* icon = Add<TrackedIconButton>(row, "button_" + entry + "_icon", Fixed(60, kEntryHeight),
                                        "QPushButton {border-style: outset;}");
    icon->setIconSize({40, 40});
    // Neither button of an entry takes the keyboard focus, by Tab or by click.
    icon->setFocusPolicy(Qt::NoFocus);
    auto* text = Add<TrackedTextButton>(row, "button_" + entry + "_text", Fixed(322, kEntryHeight),
                                        "border-style: outset; text-align: left;");
    text->setFocusPolicy(Qt::NoFocus);
    // With this policy Qt leaves a right click on the text to the parent widget. It depends on the
    // exact string "monitor", so changing that kind's name would switch it off without an error.
    if (kind == "monitor") text->setContextMenuPolicy(Qt::NoContextMenu);
  }
  AddStretch(list, 20, 10);
  // The widget that holds the entries, not the frame around it.
  return list->parentWidget();
}

// Equal spacers on both sides keep the picture in the middle. The label stretches its pixmap to
// 200 by 200, so a picture that isn't square is distorted.
QLabel* AddPicture(QBoxLayout* middle, const QString& kind, int layout_number, int side_width,
                   QSizePolicy::Policy side_policy) {
  QBoxLayout* row = AddRow(middle, {"widget_" + kind + "_picture", layout_number});
  AddSpacer(row, side_width, 0, side_policy);
  auto* picture = Add<QLabel>(row, "label_" + kind + "_picture", Fixed(200, 200));
  picture->setScaledContents(true);
  AddSpacer(row, side_width, 0, side_policy);
  return picture;
}

void AddNotations(QBoxLayout* block, const QString& kind, int layout_number,
                  std::initializer_list<Notation> notations) {
  QBoxLayout* row = AddRow(block, {"widget_" + kind + "_notation", layout_number, Height(50)});
  for (const Notation& notation : notations) {
    QBoxLayout* item = AddRow(row, notation.box);
    item->setSpacing(6);
    // The row already holds this item's widget, so the count is 1 in the first pass only, and just
    // the first symbol is set in from the left.
    if (row->count() == 1) AddGap(item, 10, 20);
    SetScaledPicture(Add<QLabel>(item, notation.label_stem + "_icon", Fixed(32, 32)),
                     QString(":/Image/%1_G.png").arg(notation.picture));
    Add<QLabel>(item, notation.label_stem + "_text", notation.text_limits, "font: 12px Calibri;")
        ->setWordWrap(true);
  }
  AddStretch(row, 291, 20);
}

}  // namespace

void DevicePageUi::SetUpDevicePage(QWidget* page) {
  // The outer layout belongs to the page itself; the blocks go into a widget inside it.
  QBoxLayout* column = AddColumn(Column(page, "verticalLayout_7"), {"widget_device_selection", 8});
  AddMonitorBlock(column);
  QBoxLayout* rule = AddRow(column, {"widget_gray_line_block", 3, Height(2)});
  AddGap(rule, 10, 20);
  Add<QWidget>(rule, "widget_gray_line", {}, Theme::Background(Theme::kDisabled));
  AddGap(rule, 30, 20);
  AddInstrumentBlock(column);
}

// The picture is set once and its label isn't kept, unlike the instrument's, which starts without
// a picture and is kept in a field.
void DevicePageUi::AddMonitorBlock(QBoxLayout* column) {
  const QString kind = "monitor";
  QBoxLayout* block =
      AddColumn(column, {"widget_monitor_selection", 9, kBlockLimits, {}, {0, 8, 0, 4}});
  AddTip(block, kind, {"widget_monitor_tip", 8, {{0, 65}, {kUnlimited, 60}}}, "widget");
  QBoxLayout* middle = AddRow(block, {"widget_monitor_middle", 6});
  // A sheet also applies to a widget's descendants, so the tooltips of the entries inside the
  // frame get this background.
  const Box frame{
      "widget_monitor_menu_block", 23, {}, "QToolTip {background-color: #FFF;}", {0, 10, 0, 10}};
  widget_monitor_menu = AddEntryList(middle, kind, frame, 10, 19);
  SetScaledPicture(AddPicture(middle, kind, 13, 23, QSizePolicy::Fixed),
                   ":/Image/QX5103_H-Front.png");
  AddNotations(
      block, kind, 18,
      {{{"widget_sw_support_tip", 14}, "label_sw_support_tip", "Icon_Software", AtLeast(110)},
       {{"widget_hw_support_tip", 16}, "label_hw_support_tip", "Icon_Hardware", AtLeast(118)},
       {{"widget_no_support_tip", 17}, "label_no_support_tip", "Icon_Disconnect", AtLeast(110)}});
}

void DevicePageUi::AddInstrumentBlock(QBoxLayout* column) {
  const QString kind = "colorimeter";
  QBoxLayout* block = AddColumn(column, {"widget_colorsensor_selection", 12, kBlockLimits});
  AddTip(block, kind, {"widget_colorimeter_tip", 35, Height(60)}, "widget_blank");
  QBoxLayout* middle = AddRow(block, {"widget_colorimeter_middle", 24});
  const Box frame{"widget_colorimeter_menu_block", 25, {}, {}, {0, 10, 0, 10}};
  widget_colorimeter_menu = AddEntryList(middle, kind, frame, 11, 26);
  // No width is reserved at the sides, and the Preferred policy lets the spacers grow and shrink,
  // where the monitor's stay at 23.
  label_colorimeter_picture = AddPicture(middle, kind, 30, 0, QSizePolicy::Preferred);
  AddNotations(block, kind, 31,
               {{{"widget_colorimeter_pic_tip", 33},
                 "label_colorimeter_tip",
                 "Icon_Colorimeter",
                 Width(110)},
                {{"widget_spectrometer_tip", 32},
                 "label_spectrometer_tip",
                 "Icon_Spectrometer",
                 Width(110)}});
}
