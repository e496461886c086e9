/*
 * Provides the pieces from which several pages are put together. The functions that take a layout
 * append to it, so the order of the calls is the order on the screen. Where a caller has more to
 * add or to adjust, it gets back the inner layout or the button.
 */
#include "Pellucor/Dialog/PageParts.h"

#include <QCoreApplication>

#include "Pellucor/UiComponent/LinkLabel.h"
#include "Pellucor/UiComponent/PictureButton.h"
#include "Pellucor/UiComponent/Theme.h"

namespace PageParts {

QString CopyrightLine() {
  return QCoreApplication::translate("QObject", "Copyright © Tolvane. All rights reserved.");
}

void AddBand(QBoxLayout* column, const QString& name, int height, const char* color) {
  Form::Add<QWidget>(column, name, Form::Height(height), Theme::Background(color));
}

// The stretch between the logos pushes them to opposite edges. The padding counts towards the
// fixed widths: 220 - 26 leaves 194 pixels for the left picture.
void AddLogoHeader(QBoxLayout* column) {
  AddBand(column, "widget_top_red_line", 3, Theme::kRed);
  auto* header =
      Form::Add<QWidget>(column, "widget_top", Form::Height(85), Theme::Background(Theme::kWhite));
  auto* row = Form::Row(header, "horizontalLayout");
  Form::SetScaledPicture(Form::Add<QLabel>(row, "label_pellucor_logo", Form::Width(220),
                                           "padding:18px 0px 18px 26px;"),
                         ":/Image/Pellucor logo_B.png");
  Form::AddStretch(row);
  Form::Add<QWidget>(row, "widget_space", Form::AtLeast(20));
  Form::SetScaledPicture(
      Form::Add<LinkLabel>(row, "label_tol_vane", Form::Width(224), "padding:25px 18px 25px 0px;"),
      ":/Image/04_Standard_H_Colors.png");
  AddBand(column, "widget_top_blue_line", 1, Theme::kAccent);
}

// The new widget is not returned, but the row's parentWidget() gives it.
QHBoxLayout* AddRow(QBoxLayout* layout, const QString& name, const QString& row_name,
                    const Form::Limits& limits, QMargins margins, int spacing) {
  return Form::Row(Form::Add<QWidget>(layout, name, limits), row_name, margins, spacing);
}

QVBoxLayout* SetUpSettingsPage(QWidget* page, const QString& name, const QString& frame_name,
                               const QString& column_name, QMargins margins) {
  Form::Configure(page, name, Form::Fixed(720, 500));
  // Removes the question mark from the title bar on Windows. Changing a window flag hides a
  // visible window, so this belongs before the page is shown.
  page->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  auto* frame = Form::Column(page, frame_name);
  AddBand(frame, "widget_top_red_line", 3, Theme::kRed);
  // The * rule reaches all widgets inside, so the controls added later are white without a sheet
  // of their own.
  auto* main = Form::Add<QWidget>(
      frame, "widget_main", {},
      R"(* {background-color: #FFF;} QLabel {color: #333; font: 18px "Calibri";})" +
          Theme::ComboBoxSheet());
  AddBand(frame, "widget_black", 10, Theme::kDark);
  return Form::Column(main, column_name, margins, Form::kDefault);
}

// The button takes no keyboard focus, and without auto-default the Enter key in a dialog does not
// click it. Changing the picture with the button's state is left to the caller.
TrackedIconButton* AddActionButton(QBoxLayout* row, const QString& name, const char* picture_set) {
  auto* button = Form::Add<TrackedIconButton>(row, name, {}, PictureButton::Sheet(picture_set));
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  button->setIconSize({32, 32});
  return button;
}

}  // namespace PageParts
