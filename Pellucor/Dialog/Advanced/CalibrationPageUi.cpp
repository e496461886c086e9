/*
 * Builds the calibration page: a preset bar on top, the settings in a column on the left, and the
 * diagrams with the action buttons on the right. Small helpers each add one kind of row, a
 * selector, an editor or an option, and hand back its widgets; the methods store those in the
 * members that other code works with. The order of the calls is the order on the screen. Object
 * names matter beyond this code, because style sheets and retranslateUi find widgets by them. No
 * combo box is filled and no signal is connected here.
 */
#include "Pellucor/Dialog/Advanced/CalibrationPageUi.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <tuple>
#include <utility>

#include "Pellucor/Dialog/Advanced/FormParts.h"
#include "Pellucor/Dialog/PageParts.h"
#include "Pellucor/UiComponent/Theme.h"
#include "Pellucor/UiComponent/TrackedWidgets.h"

using namespace Form;
using namespace FormParts;
using PageParts::AddActionButton;

namespace {

// Enforced by the line edit itself, which cuts off longer text whether it is typed, pasted or set
// by code.
constexpr int kLongestTargetName = 20;

// Written without a selector, as it is set directly on the one line edit that uses it.
constexpr char kLineEditSheet[] =
    "border: 1px solid #444; color: #29abe2; padding: 0px 0px 0px 4px; font: 16px Calibri;";

// Moves the two buttons from their usual place, one above the other, to either side of the number:
// down at the left, up at the right. It is set on the whole settings column, so each spin box
// there gets it.
constexpr char kSpinBoxSheet[] =
    "QDoubleSpinBox {color: #29abe2; font: 16px \"Calibri\"; background: white;"
    " border: 1px solid #333333;}"
    "QDoubleSpinBox:!enabled {color: #AAA; border: 1px solid #AAA;}"
    "QDoubleSpinBox::down-button, QDoubleSpinBox::up-button {subcontrol-origin: border;"
    " width: 15px; height: 15px; background: white; border: 0px solid #333333;}"
    "QDoubleSpinBox::down-button:disabled, QDoubleSpinBox::up-button:disabled {border-color: #AAA;}"
    "QDoubleSpinBox::down-button {subcontrol-position: center left; border-left-width: 1px;"
    " image: url(:/Image/Deskmira_Icon mode button_Left_G.png);}"
    "QDoubleSpinBox::up-button {subcontrol-position: center right; border-right-width: 1px;"
    " image: url(:/Image/Deskmira_Icon mode button_Right_G.png);}";

// The groove itself is transparent; the visible bar is made by the parts before and after the
// handle. Their margins of 9px above and below leave 2px of the groove's 20px. A change to the
// groove's height therefore changes the thickness of the bar.
constexpr char kSliderSheet[] =
    "QSlider {background: transparent; padding: 0px 2px 0px 2px; height: 30px; border: 0px;}"
    "QSlider::groove:horizontal {subcontrol-origin: content; background: transparent;"
    " height: 20px;}"
    "QSlider::handle:horizontal {background-color: transparent; width: 26px; margin: -6px;"
    " image: url(:/Image/QX OSD_UI_Icon_Slider-48.png);}"
    "QSlider::sub-page:horizontal {background: #29abe2; margin: 9px 6px; border-radius: 3px;}"
    "QSlider::add-page:horizontal {background: #333; margin: 9px 6px; border-radius: 3px;}"
    "QSlider::sub-page:horizontal:disabled, QSlider::add-page:horizontal:disabled {"
    "background: #AAA;}";

// Makes the rules for the three text buttons of the preset bar, chosen by object name: "save"
// gives #pushbutton_calibration_save. The names must match those that add_button builds in
// AddPresetBar. The add and minus buttons are left out, since they carry picture sheets of their
// own.
QString PresetBarSheet() {
  QString sheet;
  for (const char* button : {"save", "cancel", "edit"}) {
    sheet += QString(
                 "#%1 {padding: 0px 12px 0px 12px; font: 18px \"Calibri\"; color: #333;"
                 " border-style: solid; border-width: 1px; border-radius: 8px;}"
                 "#%1:!enabled {color: #AAA;}"
                 "#%1:hover {color: #29abe2;}"
                 "#%1:pressed {background-color: #29abe2; color: #fff;}")
                 .arg(QString("pushbutton_calibration_") + button);
  }
  return sheet;
}

// Expects three pictures per set: Icon_Add needs Icon_Add_G.png at rest, Icon_Add_B.png under the
// mouse and Icon_Add_WB.png while pressed. The pressed rule has to follow the hover rule, because
// a pressed button is usually hovered as well and the later of two equal rules wins. A disabled
// button keeps the resting picture.
QString SignButtonSheet(const char* picture_set) {
  return QString(
             "QPushButton {image: url(:/Image/%1_G.png); border-style: outset;}"
             "QPushButton:enabled:hover {image: url(:/Image/%1_B.png);}"
             "QPushButton:enabled:pressed {image: url(:/Image/%1_WB.png);}")
      .arg(picture_set);
}

// What a spin box accepts. The step must be expressible in the given decimals, as the box rounds
// its value to them: a step of 0.001 needs 3.
struct Range {
  int decimals;
  double minimum;
  double maximum;
  double step;
};
constexpr Range kLuminanceRange{0, 80, 500, 1};
constexpr Range kCctRange{0, 4000, 15000, 10};
constexpr Range kWhiteRange{3, 0.2, 0.6, 0.001};
constexpr Range kPrimaryRange{3, 0.001, 0.9, 0.001};
constexpr Range kGammaRange{2, 1, 3, 0.01};
constexpr Limits kEditorRowLimits = AtLeast(0, 30);

// A caption and a combo box. The caption's text is set by retranslateUi, as are all others.
std::pair<QLabel*, QComboBox*> AddSelector(QBoxLayout* column, const QString& subject,
                                           int layout_number, const QString& caption_name,
                                           int bottom_margin = 6) {
  // The names come from the subject: "gamut" gives widget_gamut and combobox_gamut. The caption's
  // name is passed separately, because some differ from that pattern, such as label_luminance_2.
  QBoxLayout* row = AddRow(
      column, {"widget_" + subject, layout_number, AtLeast(0, 36), {}, {0, 0, 0, bottom_margin}});
  auto* caption = Add<QLabel>(row, caption_name, AtMost(180));
  AddStretch(row);
  return {caption, Add<QComboBox>(row, "combobox_" + subject, Fixed(160, 24))};
}

// Plain pointers to widgets that belong to the form. `widget` is the container of the row, through
// which the caption, slider and box can be shown or hidden together.
struct EditorRow {
  QWidget* widget;
  QLabel* caption;
  QSlider* slider;
  QDoubleSpinBox* box;
};

// A caption, a slider and a spin box.
EditorRow AddEditor(QBoxLayout* column, const Box& box, const QString& caption_name,
                    const QString& subject, const Range& range, double value) {
  QBoxLayout* row = AddRow(column, box);
  row->setSpacing(4);
  auto* caption = Add<QLabel>(row, caption_name, Width(110));
  caption->setAlignment(kRightAligned);
  AddSpacer(row, 35, 20, QSizePolicy::Maximum);

  auto* slider = Add<QSlider>(row, "slider_" + subject, {{100, 0}, {120, kUnlimited}});
  slider->setOrientation(Qt::Horizontal);
  // A slider holds whole numbers only, so it runs from 0 to 100 whatever the range of the box, and
  // its position is not the value. AddLuminance replaces this range with real units.
  slider->setRange(0, 100);

  auto* spin_box = Add<QDoubleSpinBox>(row, "spinbox_" + subject, Width(100));
  spin_box->setAlignment(Qt::AlignCenter);
  // The order counts. Bounds are rounded to the decimals in force, so with the default of 2 a
  // minimum of 0.001 would become 0. The value is clamped to the range in force, so with the
  // default maximum of 99.99 a luminance of 120 would be cut short.
  spin_box->setDecimals(range.decimals);
  spin_box->setRange(range.minimum, range.maximum);
  spin_box->setSingleStep(range.step);
  spin_box->setValue(value);
  return {row->parentWidget(), caption, slider, spin_box};
}

// A caption and the room for its value; gives the row.
QBoxLayout* AddOption(QBoxLayout* column, const QString& subject, int layout_number) {
  // "saveto" gives widget_saveto and label_saveto; the latter must match the caption table. The
  // caller adds the value widget to the returned row, so it lands to the right of the spacer.
  QBoxLayout* row = AddRow(column, {"widget_" + subject, layout_number, {}, {}, {0, 6, 0, 6}});
  Add<QLabel>(row, "label_" + subject);
  AddSpacer(row, 0, 0, QSizePolicy::Preferred);
  return row;
}

}  // namespace

void CalibrationPageUi::SetUpCalibrationPage(QWidget* page) {
  QBoxLayout* block = AddColumn(Column(page, "verticalLayout_13"),
                                {"widget_calibration_block", 25, {}, {}, {10, 0, 0, 0}});
  QBoxLayout* top = AddRow(block, {"widget_calibration_top", 29, {}, {}, {0, 16, 0, 0}});
  AddPresetBar(AddRow(top, {"widget_calibration_settings", 43, AtLeast(0, 40), PresetBarSheet()}));

  QBoxLayout* area = AddRow(block, {"widget_calibration", 22, {}, {}, {}, 10});
  // The sheets are joined on the column, so the combo boxes, sliders and spin boxes inside need
  // none of their own. The combo box of the preset bar lies outside it and therefore gets its
  // sheet separately.
  QBoxLayout* settings = AddColumn(
      area,
      {"widget_calibration_left", 14, {}, kSpinBoxSheet + Theme::ComboBoxSheet() + kSliderSheet});
  AddDarkRule(settings, 1, 46, 24);
  AddLuminance(settings);
  AddWhitePoint(settings);
  AddColorSpaceAndGamma(settings);
  AddMonitorOptions(settings);
  AddStretch(settings, 20, 40);

  QBoxLayout* right = AddColumn(area, {"widget_calibration_right", 16, {}, {}, {0, 10, 8, 0}});
  AddDiagrams(right);
  AddStretch(right, 20, 40);
  AddCalibrationButtons(right);
  AddGap(right, 379, 10);
}

void CalibrationPageUi::AddPresetBar(QBoxLayout* row) {
  // Buttons are placed in the order of the calls. The action becomes the end of the object name,
  // which PresetBarSheet and the caption table refer to.
  const auto add_button = [&](const QString& action, const Limits& limits,
                              const QString& sheet = {}) {
    return Add<QPushButton>(row, "pushbutton_calibration_" + action, limits, sheet);
  };
  Add<QLabel>(row, "label_profilename_2");
  AddSpacer(row, 7, 0, QSizePolicy::Preferred);
  // The line edit and the combo box after it have the same fixed size, so showing one in place of
  // the other does not shift the buttons.
  lineedit_calibration_settings =
      Add<QLineEdit>(row, "lineedit_calibration_settings", Fixed(200, 24), kLineEditSheet);
  lineedit_calibration_settings->setMaxLength(kLongestTargetName);
  combobox_calibration_settings =
      Add<QComboBox>(row, "combobox_calibration_settings", Fixed(200, 24), Theme::ComboBoxSheet());
  AddGap(row, 8, 20);
  pushbutton_calibration_add = add_button("add", Fixed(26, 26), SignButtonSheet("Icon_Add"));
  pushbutton_calibration_save = add_button("save", Fixed(90, 26));
  AddGap(row, 8, 20);
  // Unlike save and edit, which are fixed at 90, this button may grow wider when its translated
  // text needs it.
  pushbutton_calibration_cancel = add_button("cancel", AtLeast(90, 26));
  pushbutton_calibration_minus = add_button("minus", Fixed(26, 26), SignButtonSheet("Icon_Del"));
  AddGap(row, 4, 20);
  pushbutton_calibration_edit = add_button("edit", Fixed(90, 26));
  AddStretch(row, 16, 20);
}

void CalibrationPageUi::AddLuminance(QBoxLayout* column) {
  combobox_luminance = AddSelector(column, "luminance", 34, "label_luminance_2").second;
  const EditorRow editor = AddEditor(column, {"widget_luminance_custom", 73, kEditorRowLimits},
                                     "label_luminance_custom", "luminance", kLuminanceRange, 120);
  Configure(editor.caption, "label_luminance_custom", {},
            "#label_luminance_custom {font: 10px \"Calibri\";}");
  widget_luminance_custom = editor.widget;
  spinbox_luminance = editor.box;
  slider_luminance = editor.slider;
  // Here the slider runs in the same units as the box, 80 to 500, so its position is the luminance
  // itself. The bounds are whole numbers and lose nothing in the cast. This has to come before
  // setValue: within the 0 to 100 set by AddEditor, 120 would be clamped to 100.
  slider_luminance->setRange(static_cast<int>(kLuminanceRange.minimum),
                             static_cast<int>(kLuminanceRange.maximum));
  // Keys and clicks on the bar move the slider by 5, while the spin box goes in steps of 1 for
  // fine changes.
  slider_luminance->setSingleStep(5);
  slider_luminance->setPageStep(5);
  slider_luminance->setValue(120);
}

void CalibrationPageUi::AddWhitePoint(QBoxLayout* column) {
  // Sets the caption at once, since the caption table has no entry for these rows; "CCT:", "x:"
  // and "y:" thus stay the same in every language. The tuple's order, container, slider, box, must
  // match the std::tie calls below.
  const auto add = [&](const Box& box, const char* caption_name, const char* caption,
                       const char* subject, const Range& range, double value) {
    const EditorRow editor = AddEditor(column, box, caption_name, subject, range, value);
    editor.caption->setText(caption);
    return std::tuple(editor.widget, editor.slider, editor.box);
  };
  combobox_whitepoint = AddSelector(column, "whitepoint", 36, "label_whitepoint").second;
  std::tie(widget_cct_custom, slider_cct, spinbox_cct) =
      add({"widget_cct_custom", 122, Height(30)}, "label_cct", "CCT:", "cct", kCctRange, 15000);
  // The caption names end in _2 because the caption table already uses label_white_point_x and
  // label_white_point_y, and retranslateUi searches all pages at once.
  std::tie(widget_white_point_custom_x, slider_white_point_x, spinbox_white_point_x) =
      add({"widget_white_point_custom_x", 77, Height(30)}, "label_white_point_x_2",
          "x:", "white_point_x", kWhiteRange, 0.3);
  std::tie(widget_white_point_custom_y, slider_white_point_y, spinbox_white_point_y) =
      add({"widget_white_point_custom_y", 78, kEditorRowLimits}, "label_white_point_y_2",
          "y:", "white_point_y", kWhiteRange, 0.3);
}

void CalibrationPageUi::AddColorSpaceAndGamma(QBoxLayout* column) {
  std::tie(label_gamut, combobox_gamut) = AddSelector(column, "gamut", 37, "label_gamut");
  // Page 0 shows the primaries as plain text and page 1 lets them be edited. The index is set only
  // after both pages are in, because Qt ignores an index that does not exist yet.
  stackedWidget_colorspace_rgb = Add<QStackedWidget>(column, "stackedWidget_colorspace_rgb");
  AddPrimaryValues(AddPage(stackedWidget_colorspace_rgb, "widget_page_colorspace_rgb"));
  AddPrimaryEditors(AddPage(stackedWidget_colorspace_rgb, "widget_page_colorspace_custom"));
  stackedWidget_colorspace_rgb->setCurrentIndex(1);

  // The bottom margin is 0 here instead of the usual 6, so the custom gamma row follows closely.
  combobox_gamma = AddSelector(column, "gamma", 38, "label_gamma1", 0).second;
  combobox_gamma->setMaxVisibleItems(11);
  const EditorRow editor = AddEditor(column, {"widget_gamma_custom", 123, kEditorRowLimits},
                                     "label_gamma_custom", "gamma", kGammaRange, 2.2);
  widget_gamma_custom = editor.widget;
  slider_gamma = editor.slider;
  spinbox_gamma = editor.box;
}

void CalibrationPageUi::AddPrimaryValues(QWidget* page) {
  QBoxLayout* column = Column(page, "verticalLayout_29");
  // Caption and value have the same size limits as the caption and combo box of AddSelector, which
  // lets the values line up below the boxes. The value labels stay empty until other code fills
  // them. The captions are set here, as the caption table does not list them.
  const auto add = [&](const QString& primary, int layout_number, const char* text) {
    QBoxLayout* row = AddRow(column, {"widget_" + primary, layout_number, kEditorRowLimits});
    auto* caption = Add<QLabel>(row, "label_" + primary, AtMost(180), kTextSheet);
    caption->setText(text);
    caption->setAlignment(kRightAligned);
    AddSpacer(row, 100, 0, QSizePolicy::Preferred);
    return std::pair(caption,
                     Add<QLabel>(row, "label_" + primary + "_value", Fixed(160, 24), kTextSheet));
  };
  std::tie(label_red, label_red_value) = add("red", 42, "Red xy:");
  std::tie(label_green, label_green_value) = add("green", 44, "Green xy:");
  std::tie(label_blue, label_blue_value) = add("blue", 45, "Blue xy:");
  AddStretch(column, 20, 40);
}

void CalibrationPageUi::AddPrimaryEditors(QWidget* page) {
  QBoxLayout* column =
      AddColumn(Column(page, "verticalLayout_31"), {"widget_colorspace_custom", 30});
  // One subject names the whole row: "red_x" gives widget_red_x, label_red_x, slider_red_x and
  // spinbox_red_x. The caption text arrives through label_red_x in the caption table.
  const auto add = [&](const QString& subject, int layout_number, double value) {
    const EditorRow editor =
        AddEditor(column, {"widget_" + subject, layout_number, kEditorRowLimits},
                  "label_" + subject, subject, kPrimaryRange, value);
    return std::pair(editor.slider, editor.box);
  };
  std::tie(slider_red_x, spinbox_red_x) = add("red_x", 66, 0.3);
  std::tie(slider_red_y, spinbox_red_y) = add("red_y", 70, 0.33);
  std::tie(slider_green_x, spinbox_green_x) = add("green_x", 76, 0.3);
  std::tie(slider_green_y, spinbox_green_y) = add("green_y", 75, 0.6);
  std::tie(slider_blue_x, spinbox_blue_x) = add("blue_x", 71, 0.15);
  std::tie(slider_blue_y, spinbox_blue_y) = add("blue_y", 72, 0.06);
}

void CalibrationPageUi::AddMonitorOptions(QBoxLayout* column) {
  // Keeps the block around the line rather than the line itself, so that hiding it also removes
  // the space around the line.
  widget_calibra_line2_block = AddDarkRule(column, 2, 47, 24)->parentWidget();
  // Gives back the container along with the combo box, so that an option can be hidden together
  // with its caption.
  const auto add_choice = [&](const QString& subject, int layout_number) {
    QBoxLayout* row = AddOption(column, subject, layout_number);
    return std::pair(row->parentWidget(),
                     Add<QComboBox>(row, "combobox_" + subject, Fixed(120, 24)));
  };
  std::tie(widget_uniformity_correction, combobox_uniformity_correction) =
      add_choice("uniformity_correction", 39);
  std::tie(widget_saveto, combobox_saveto) = add_choice("saveto", 40);

  // Built like the options above, but with a label in place of the combo box, as this value is
  // only shown.
  QBoxLayout* row = AddOption(column, "lastcalibration", 41);
  widget_lastcalibration = row->parentWidget();
  label_lastcalibration_value =
      Add<QLabel>(row, "label_lastcalibration_value", Fixed(160, 24),
                  "color: #333; font: 16px \"Calibri\"; border-style: outset;");
}

void CalibrationPageUi::AddDiagrams(QBoxLayout* column) {
  stackWidget_chromaticity_diagram =
      Add<QStackedWidget>(column, "stackWidget_chromaticity_diagram");
  // The kind names both the page and its view: "cie1931" gives widget_page_cie1931 and
  // graphicsview_cie1931. The pages are indexed in the order of the calls, 1931 at 0 and 1976 at
  // 1.
  const auto add_view = [&](const QString& kind, const char* layout_name, const Limits& limits) {
    QWidget* page = AddPage(stackWidget_chromaticity_diagram, "widget_page_" + kind);
    return Add<QGraphicsView>(Row(page, layout_name, {10, 0, 0, 0}), "graphicsview_" + kind, limits,
                              kDiagramSheet);
  };
  graphicsview_cie1931 = add_view("cie1931", "horizontalLayout_68", kCie1931Limits);
  // Lets the view's size hint follow its scene, within the limits given above.
  graphicsview_cie1931->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  graphicsview_cie1976 = add_view("cie1976", "horizontalLayout_69", {{360, 360}, {360, 385}});
  stackWidget_chromaticity_diagram->setCurrentIndex(1);

  QBoxLayout* choice = AddRow(column, {"widget_select_cie", 7, {}, {}, {20, 0, 0, 0}});
  // Both radio buttons sit in the same parent widget, which is what makes Qt treat them as
  // exclusive: checking one clears the other without a button group. Moving one to another
  // container would break that.
  radiobutton_cie1931 = Add<QRadioButton>(choice, "radiobutton_cie1931", {}, kTextSheet);
  radiobutton_cie1976 = Add<QRadioButton>(choice, "radiobutton_cie1976", {}, kTextSheet);
  radiobutton_cie1931->setChecked(true);
}

void CalibrationPageUi::AddCalibrationButtons(QBoxLayout* column) {
  constexpr Limits kLimits{{0, 70}, {380, 70}};
  QBoxLayout* row = AddRow(
      column,
      {"widget_calibration_right_bottom", 48, kLimits, RoundedButtonSheet(), {0, 0, 10, 0}, 8});
  row->parentWidget()->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
  // From here on the layout sets the minimum and maximum size of the bar from its contents, taking
  // over from kLimits, so the bar follows its buttons when a translation changes their width.
  row->setSizeConstraint(QLayout::SetMinAndMaxSize);
  AddSpacer(row, 50, 0, QSizePolicy::Maximum);
  pushbutton_more_settings = AddActionButton(row, "pushbutton_more_settings", kSettingsPictures);
  pushbutton_more_settings->setMouseTracking(false);
  pushbutton_start_calibration =
      AddActionButton(row, "pushbutton_start_calibration", kStartPictures);
}
