/*
 * Builds the import page once, from top to bottom: a title bar, the question with its progress
 * bar, the row with the slot box, and the two answer buttons. setupUi creates the widgets and
 * keeps pointers to those that the page works with later; retranslateUi then writes the fixed
 * texts through these pointers, so it must not run before setupUi. The question and the items of
 * the box are not filled in here.
 */
#include "Pellucor/Dialog/FormImportPageUi.h"

#include <QCoreApplication>

#include "Pellucor/Dialog/PageParts.h"
#include "Pellucor/UiComponent/PictureButton.h"

namespace {

constexpr char kLabelSheet[] = R"(font: 21px "Calibri"; background-color: white; color: #333333;)";
constexpr char kComboSheet[] = R"(
    QComboBox {border: 1px solid black; padding: 3px 5px; color: #29abe2; font: 18px "Calibri";}
    QComboBox::drop-down {width: 16px; padding: 0px 4px; border: none;
                          image: url(:/Image/Icon_Scroll.png);}
    QComboBox QAbstractItemView {border: 2px solid #29abe2; selection-background-color: #555;
                                 selection-color: white;})";
// Hover and pressed are tied to :enabled, so a disabled button keeps its faded look under the
// pointer. The pressed rule stands last because a pressed button is also hovered, and of two
// equally specific rules the later one wins.
constexpr char kAnswerSheet[] = R"(
    QPushButton {font: 21px "Calibri"; background-color: white; color: #333333;
                 border: 1px solid #333333; border-radius: 13px; outline: none;}
    QPushButton:!enabled {color: rgba(51, 51, 51, 50); border-color: rgba(51, 51, 51, 50);}
    QPushButton:enabled:hover {color: #29abe2; border-color: #29abe2;}
    QPushButton:enabled:pressed {color: white; background-color: #29abe2;})";

// Returns its close button.
QPushButton* AddTitleBar(QBoxLayout* column) {
  auto* title =
      Form::Add<QWidget>(column, "widget_title", Form::Height(32), Theme::Background(Theme::kDark));
  auto* row = Form::Row(title, "horizontalLayout_2");
  // The blank has a least width but no greatest, while the close button stops at 32 pixels, so
  // spare width goes to the blank and the button stays at the right edge.
  Form::Add<QWidget>(row, "left_blank_title", Form::AtLeast(400, 30));
  auto* close = Form::Add<QPushButton>(row, "pushbutton_close", Form::AtMost(32, 32),
                                       "border: none; outline: none;");
  close->setIcon(QIcon(":/Image/Icon_Close_W.png"));
  close->setIconSize({32, 32});
  PageParts::AddBand(column, "title_red_line_widget", 3, "#FF0000");
  return close;
}

TrackedIconButton* AddAnswer(QBoxLayout* row, const char* name, const char* picture_set) {
  // The rules of the picture set follow the shared ones, so they win where both are equally
  // specific.
  auto* button = Form::Add<TrackedIconButton>(row, name, Form::AtLeast(130, 45),
                                              kAnswerSheet + PictureButton::Sheet(picture_set));
  button->setIconSize({36, 36});
  PictureButton::FollowPointer(button, picture_set);
  return button;
}

}  // namespace

void FormImportPageUi::setupUi(QWidget* page) {
  Form::Configure(page, "FormImportPage", Form::AtLeast(500, 400));
  page->resize(700, 400);
  auto* body = Form::Add<QWidget>(Form::Column(page, "verticalLayout"), "widget",
                                  Form::AtLeast(500, 400), Theme::Background(Theme::kWhite));
  auto* column = Form::Column(body, "verticalLayout_2");
  pushbutton_close = AddTitleBar(column);
  Form::AddStretch(column, 20, 40);

  // Only the left and right margins are set, to 15 pixels; top, bottom and spacing keep the
  // default.
  auto* question = Form::Column(Form::Add<QWidget>(column, "widget_4"), "verticalLayout_3",
                                {15, Form::kDefault, 15, Form::kDefault}, Form::kDefault);
  label = Form::Add<QLabel>(question, "label", Form::AtLeast(500, 80), kLabelSheet);
  label->setWordWrap(true);
  // The model name in it comes from the monitor.
  label->setTextFormat(Qt::PlainText);
  progressbar_import = Form::Add<QProgressBar>(question, "progressbar_import");

  auto* choice = PageParts::AddRow(column, "widget_3", "horizontalLayout_4", Form::AtMost(700));
  Form::AddStretch(choice, 40, 20);
  // The least and the greatest width are both 100, so a longer translation wraps and the label
  // grows in height instead of pushing the box aside.
  label_2 = Form::Add<QLabel>(choice, "label_2", {{100, 40}, {100, Form::kUnlimited}}, kLabelSheet);
  label_2->setWordWrap(true);
  combobox_import_cal =
      Form::Add<QComboBox>(choice, "combobox_import_cal", Form::Width(120), kComboSheet);
  Form::AddStretch(choice, 40, 20);

  auto* answers = PageParts::AddRow(column, "widget_2", "horizontalLayout");
  Form::AddStretch(answers, 40, 20);
  pushbutton_import_yes = AddAnswer(answers, "pushbutton_import_yes", "Icon_Yes");
  // The gap keeps the buttons apart, while the stretches on both sides share the spare width and
  // so centre the pair.
  Form::AddGap(answers, 40, 20);
  pushbutton_import_no = AddAnswer(answers, "pushbutton_import_no", "Icon_No");
  Form::AddStretch(answers, 40, 20);
  Form::AddStretch(column, 20, 40);
  // Comes last because it writes to label_2 and both answer buttons.
  retranslateUi(page);
}

// The texts are looked up by the context "FormImportPage" and the English source, so a change to
// either loses the existing translation. The question in label is not touched: after a change of
// language it stays as it was until it is written again.
void FormImportPageUi::retranslateUi(QWidget* page) const {
  page->setWindowTitle(QCoreApplication::translate("FormImportPage", "Dialog"));
  label_2->setText(QCoreApplication::translate("FormImportPage", "Export to"));
  pushbutton_import_yes->setText(QCoreApplication::translate("FormImportPage", "Yes"));
  pushbutton_import_no->setText(QCoreApplication::translate("FormImportPage", "No"));
}
