/*
 * Builds the widgets that lie on the patch, gives them their fixed places and styles, and fills in
 * their texts. setupUi creates the status panel, then the message, then the sensor's outline, and
 * the order of creation decides which lies on top. Texts are set in retranslateUi alone, which the
 * window calls again when the language changes. Several places given here are only starting values
 * that PatternDialog replaces once it knows the screen.
 */
#include "Pellucor/Dialog/Pattern/PatternDialogUi.h"

#include <QCoreApplication>

#include "Pellucor/UiComponent/Form.h"

namespace {

// The boxes that the window opens take the icon rule from here: Qt reads it from a box's own sheet
// only while the box has no parent with a sheet.
constexpr char kWindowSheet[] = R"(
    * {font: 18px "Calibri"; background-color: #646464; color: white;
       dialogbuttonbox-buttons-have-icons: 0;}
    QPushButton {border: 1px solid white; border-radius: 14px; padding: 0px;
                 background-image: none;}
    QPushButton:hover {color: #29abe2; border-color: #29abe2;}
    QPushButton:pressed {color: white; background-color: #29abe2; border-color: #29abe2;}
    QPushButton:disabled {color: rgba(51, 51, 51, 50);})";
constexpr char kProgressSheet[] = R"(
    QProgressBar {font: 18px "Calibri"; border: 1px solid #29abe2; border-radius: 5px;
                  text-align: center;}
    QProgressBar::chunk {background-color: #29abe2; width: 20px;})";
constexpr char kMessageSheet[] = R"(font: 24px "Calibri"; color: white; border: none;)";

}  // namespace

void PatternDialogUi::setupUi(QWidget* window) {
  Form::Configure(window, "PatternDialog", Form::AtLeast(800, 600), kWindowSheet);
  // Only a starting size; PatternDialog later sets the geometry of the screen it covers.
  window->resize(1600, 1200);
  window->setContextMenuPolicy(Qt::NoContextMenu);
  SetUpStatusPanel(window);
  SetUpFormMessage(window);

  // It comes last, so that the message cannot cover it on a narrow screen.
  label_colorsensor =
      Form::Make<QLabel>(window, "label_colorsensor", {}, "background-color: transparent");
  label_colorsensor->setAlignment(Qt::AlignCenter);
  // The outline lies above the other widgets and would otherwise swallow clicks meant for a button
  // beneath it.
  label_colorsensor->setAttribute(Qt::WA_TransparentForMouseEvents);
  Form::SetScaledPicture(label_colorsensor, ":/Image/X-Rite i1 Display Pro-01.png");
  // Must come after all the widgets exist, since it writes to them through their pointers.
  retranslateUi(window);
}

void PatternDialogUi::SetUpStatusPanel(QWidget* window) {
  // The parts below fill this size exactly: a strip of 61 above an area of 270 makes 331, and 40
  // for the spacer, 270 for the cube and 231 for the buttons make 541. A change to one part has to
  // be carried through to the others and to the cube's rectangle in PatternDialog.
  widget_top = Form::Place<QWidget>(window, "widget_top", {0, 0, 541, 331});
  auto* status = Form::Place<QWidget>(widget_top, "widget_status", {0, 0, 541, 61}, "font: 16px;");
  label_calibration = Form::Place<QLabel>(status, "label_calibration", {4, 5, 531, 22});
  progressBar_calibration = Form::Place<QProgressBar>(status, "progressBar_calibration",
                                                      {5, 27, 530, 28}, kProgressSheet);
  progressBar_calibration->setValue(0);
  Form::Place<QWidget>(widget_top, "widget", {0, 61, 40, 270});

  auto* buttons = Form::Place<QWidget>(widget_top, "widget_2", {310, 61, 231, 270});
  pushbutton_measure = Form::Place<QPushButton>(buttons, "pushbutton_measure", {10, 220, 100, 38});
  pushbutton_cancel_calibration =
      Form::Place<QPushButton>(buttons, "pushbutton_cancel_calibration", {118, 220, 100, 38});
  // This place lasts until PatternDialog first swaps the two buttons and moves Previous onto
  // Cancel's rectangle.
  pushbutton_previous =
      Form::Place<QPushButton>(buttons, "pushbutton_previous", {118, 170, 100, 38});
}

void PatternDialogUi::SetUpFormMessage(QWidget* window) {
  // The picture's 480 and the text's 320 make up the width of 800. The top is provisional:
  // ShowFormMessage centres the widget vertically before showing it.
  widget_form_message = Form::Place<QWidget>(window, "widget_form_message", {0, 370, 800, 494});
  auto* left = Form::Place<QWidget>(widget_form_message, "left_widget", {0, 0, 480, 494});
  auto* left_column =
      Form::Column(left, "verticalLayout_3", {0, Form::kDefault, 20, Form::kDefault});
  Form::Add<QLabel>(left_column, "form_message_icon")
      ->setPixmap(QPixmap(":/Image/i1D3 monitor 3 1.0-01.png"));

  auto* frame = Form::Place<QFrame>(widget_form_message, "frame_form_message", {480, 0, 320, 494});
  auto* column = Form::Column(frame, "frame_message_layout", {0, 0, 20, 0});
  Form::AddGap(column, 20, 156);
  label_form_message = Form::Add<QLabel>(column, "label_form_message", {}, kMessageSheet);
  label_form_message->setWordWrap(true);
  label_form_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* buttons = Form::Add<QFrame>(column, "frame_form_message_buttons", Form::Height(80));
  // The name is more than a label: PatternDialog's slot for this button is connected through it.
  form_message_next_button =
      Form::Place<QPushButton>(buttons, "form_message_next_button", {190, 20, 100, 38});
}

// The context is written out because this struct is no QObject and has no tr of its own. It must
// stay equal to the dialog's class name, so that these texts share their translations with the
// dialog's tr calls.
void PatternDialogUi::retranslateUi(QWidget* window) const {
  window->setWindowTitle(QCoreApplication::translate("PatternDialog", "PatternDialog"));
  label_calibration->setText(
      QCoreApplication::translate("PatternDialog", "Calibration information"));
  pushbutton_measure->setText(QCoreApplication::translate("PatternDialog", "Measure"));
  pushbutton_cancel_calibration->setText(QCoreApplication::translate("PatternDialog", "Cancel"));
  pushbutton_previous->setText(QCoreApplication::translate("PatternDialog", "Previous"));
  label_form_message->setText(QCoreApplication::translate(
      "PatternDialog",
      "Please put the colorimeter to center screen of monitor , then click Next."));
  form_message_next_button->setText(QCoreApplication::translate("PatternDialog", "Next"));
}
