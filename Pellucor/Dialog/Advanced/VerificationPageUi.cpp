/*
 * Builds the verification page: options on top, a rule, and below it the target values on the left
 * with the diagram and the start button on the right. SetUpVerificationPage makes each container
 * and hands its layout to the step that fills it. Two steps also get their container back through
 * the layout's parentWidget and keep it in a field. The style sheets are set on the outer widgets
 * and reach the controls by inheritance.
 */
#include "Pellucor/Dialog/Advanced/VerificationPageUi.h"

#include <QComboBox>
#include <QGraphicsView>

#include "Pellucor/Dialog/Advanced/FormParts.h"
#include "Pellucor/Dialog/PageParts.h"
#include "Pellucor/UiComponent/Theme.h"
#include "Pellucor/UiComponent/TrackedWidgets.h"

using namespace Form;
using namespace FormParts;
using PageParts::AddActionButton;

namespace {

// Headings and value captions share this minimum, so they start out equally wide.
constexpr Limits kCaptionLimits = AtLeast(110);

void AddHeading(QBoxLayout* group, const Box& box, const QString& label_name, int rest_width) {
  QBoxLayout* row = AddRow(group, box);
  Add<QLabel>(row, label_name, kCaptionLimits);
  AddStretch(row, rest_width);
}

// Gives the label for the value.
QLabel* AddValue(QBoxLayout* group, const QString& subject, int layout_number) {
  const QString stem = "white_point_" + subject;
  QBoxLayout* row = AddRow(group, {"widget_" + stem, layout_number, {}, {}, {}, 20});
  // Right alignment puts the caption's text next to its value, which follows after a spacing of
  // 20.
  Add<QLabel>(row, "label_" + stem, kCaptionLimits)->setAlignment(kRightAligned);
  auto* value = Add<QLabel>(row, "label_" + stem + "_value", AtLeast(120));
  AddStretch(row, 0, 20);
  return value;
}

}  // namespace

void VerificationPageUi::SetUpVerificationPage(QWidget* page) {
  page->setStyleSheet(RoundedButtonSheet());
  // kTextSheet is a bare list of properties, so it is wrapped in a QLabel rule; a sheet can't mix
  // bare properties with the rules for the combo boxes that follow.
  const QString sheet = QString("QLabel {%1}").arg(kTextSheet) + Theme::ComboBoxSheet();
  QBoxLayout* column = AddColumn(Column(page, "verticalLayout_19"),
                                 {"widget_verification", 18, {}, sheet, {10, 0, 0, 0}});
  AddVerificationOptions(AddColumn(
      column, {"widget_verification_top", 17, AtMost(kUnlimited, 150), {}, {0, 10, 0, 4}}));
  // The gap goes into the rule's own row, after the line, so the line stops short of the right
  // edge.
  AddGap(AddDarkRule(column, 3, 52, 20), 16, 20);

  QBoxLayout* bottom = AddRow(column, {"widget_verification_bottom", 62});
  AddTargetValues(AddColumn(bottom, {"widget_verification_left", 22}));
  // Leaves room for the diagram: its fixed width of 344 and the right margin of 18 make 362, just
  // under 364.
  QBoxLayout* right = AddColumn(bottom, {"widget_verification_right", 24, AtLeast(364)});
  AddVerificationDiagram(AddColumn(right, {"widget_cie", 23, {}, {}, {0, 0, 18, 0}}));
}

void VerificationPageUi::AddVerificationOptions(QBoxLayout* column) {
  widget_verification_top = column->parentWidget();
  // `box` is a reference to the pointer, so the call fills the struct's field. The row is returned
  // without a stretch at its end, so that callers can still append to it.
  const auto add_option = [&](const QString& subject, int layout_number, QComboBox*& box) {
    QBoxLayout* row = AddRow(column, {"widget_" + subject, layout_number, AtLeast(0, 40)});
    Add<QLabel>(row, "label_" + subject, AtLeast(150));
    AddSpacer(row, 20, 0, QSizePolicy::Minimum);
    box = Add<QComboBox>(row, "combobox_" + subject, AtLeast(200));
    return row;
  };

  QBoxLayout* profile = add_option("profile", 49, combobox_profile);
  AddGap(profile, 16, 0);
  label_profile_name = Add<QLabel>(profile, "label_profile_name");
  // A name that contains markup, such as "<b>", is shown as written.
  label_profile_name->setTextFormat(Qt::PlainText);

  QBoxLayout* pattern = add_option("test_pattern", 50, combobox_test_pattern);
  AddGap(pattern, 16, 0);
  SetScaledPicture(Add<QLabel>(pattern, "label_pattern_box", Fixed(24, 24)),
                   ":/Image/Icon_Pattern.png");
  AddGap(pattern, 10, 0);
  label_pattern_value = Add<QLabel>(pattern, "label_pattern_value", AtLeast(25));

  QBoxLayout* uniformity = add_option("uniformity", 51, combobox_uniformity);
  // The stretches come last, after everything else in the rows, and so keep the controls at the
  // left.
  for (QBoxLayout* row : {profile, pattern, uniformity}) AddStretch(row, 30, 20);
}

// Two groups stand one above the other: the white point with its temperature and coordinates, then
// the three primaries. Only the value labels are kept in fields; the captions can be reached by
// object name alone.
void VerificationPageUi::AddTargetValues(QBoxLayout* column) {
  QBoxLayout* white =
      AddColumn(column, {"widget_white_point", 20, AtMost(kUnlimited, 130), {}, {}, 4});
  AddHeading(white, {"widget_white_point_block", 55, {}, {}, {0, 12, 0, 2}}, "label_white_point",
             0);
  label_white_point_cct_value = AddValue(white, "cct", 56);
  label_white_point_x_value = AddValue(white, "x", 53);
  label_white_point_y_value = AddValue(white, "y", 54);
  // Takes up the spare height of the group, so its rows stay together at the top.
  AddStretch(white, 20, 40);

  QBoxLayout* space = AddColumn(column, {"widget_color_space", 21});
  AddHeading(space, {"widget_color_space_block", 57, {}, {}, {0, 14, 0, 8}}, "label_color_spcae",
             343);
  label_white_point_red_x_value = AddValue(space, "red_x", 58);
  label_white_point_red_y_value = AddValue(space, "red_y", 63);
  label_white_point_green_x_value = AddValue(space, "green_x", 59);
  label_white_point_green_y_value = AddValue(space, "green_y", 64);
  label_white_point_blue_x_value = AddValue(space, "blue_x", 60);
  label_white_point_blue_y_value = AddValue(space, "blue_y", 65);
  AddStretch(space, 20, 40);
}

void VerificationPageUi::AddVerificationDiagram(QBoxLayout* column) {
  widget_cie = column->parentWidget();
  AddGap(column, 20, 20);
  // The size is fixed, so the stretch below it, not the view, takes the extra height.
  graphicsview_cie_verification =
      Add<QGraphicsView>(column, "graphicsview_cie_verification", kCie1931Limits, kDiagramSheet);
  AddStretch(column, 20, 20);

  QBoxLayout* row = AddRow(column, {"widget_botton_block", 61, {}, RoundedButtonSheet()});
  AddStretch(row, 40, 20);
  pushbutton_start_verification =
      AddActionButton(row, "pushbutton_start_verification", kStartPictures);
  // Has to come before setChecked, which does nothing on a button that isn't checkable. The button
  // starts out checked.
  pushbutton_start_verification->setCheckable(true);
  pushbutton_start_verification->setChecked(true);
  AddGap(column, 379, 10);
}
