// The patch window's message boxes, and with them the instruments' own calibration.
#include <QMessageBox>
#include <algorithm>

#include "Pellucor/Architecture/Delegate/InstrumentsDelegate.h"
#include "Pellucor/Dialog/Pattern/ButtonWatch.h"
#include "Pellucor/Dialog/Pattern/PatternDialog.h"
#include "Pellucor/UiComponent/Messages.h"
#include "Pellucor/UiComponent/TLMessageBox.h"

namespace {

// Only marked for translation here; a constant is set before a translator is installed, so the
// text goes through tr when a box shows it.
constexpr char kCalibrateFirst[] =
    QT_TRANSLATE_NOOP("PatternDialog", "<p>Please calibration first.</p>");

// The prompt of an instrument whose own button can answer it.
struct IllustratedPrompt {
  InstName kind;
  const char* picture;
  const char* text;
  int width;
};

// An instrument that is missing from this table gets the plain question, and its button is not
// watched.
constexpr IllustratedPrompt kIllustratedPrompts[] = {
    {InstName::i1Pro2, ":/Image/Steps_i1Pro2_01-03.png", kCalibrateFirst, 950},
    {InstName::i1Pro3, ":/Image/Steps_i1Pro3_01-03.png", kCalibrateFirst, 950},
    {InstName::ColorMunki, ":/Image/Colormunki steps_01-02.png",
     QT_TRANSLATE_NOOP("PatternDialog", "<p>Please turn to calibrate-zero mode .</p>"), 1000},
};

// Gives the box its content and returns the button that agrees.
QAbstractButton* Illustrate(TLMessageBox& box, const IllustratedPrompt& prompt) {
  box.setIconPixmap(QPixmap(prompt.picture));
  box.setText(PatternDialog::tr(prompt.text));
  box.SetFixedSize(prompt.width, 0);
  QPushButton* p_button = box.addButton(PatternDialog::tr("&Calibrate"), QMessageBox::YesRole);
  p_button->setShortcut(Qt::Key_Y);
  return p_button;
}

// Yes is the default button, so the Enter key agrees.
QAbstractButton* AskPlainly(TLMessageBox& box) {
  box.setText(PatternDialog::tr(kCalibrateFirst));
  QPushButton* p_button = box.addButton(QMessageBox::Yes);
  p_button->setText(QObject::tr("&Yes"));
  box.setDefaultButton(p_button);
  return p_button;
}

void RunWatchingButton(TLMessageBox& box, QAbstractButton* p_agree,
                       InstrumentsDelegate& instruments) {
  // The callback refers to the box and its button, which the caller owns and which outlive the
  // watch. The watch ends when this function returns, so its thread has left the instrument before
  // calibration begins.
  const ButtonWatch watch(instruments, [&] {
    // The user may have answered in this very turn of the event loop.
    if (box.isVisible()) box.ClickButton(p_agree);
  });
  box.exec();
}

// Uses the box of the first prompt again with its buttons, so Cancel is still offered and the
// agreeing button can be compared as before. No watch runs now: this prompt is answered on the
// screen alone.
bool AskToTurnDialBack(TLMessageBox& box, QAbstractButton* p_agree) {
  box.setIconPixmap(QPixmap(":/Image/Colormunki steps_03-04.png"));
  box.setText(PatternDialog::tr("Please turn to measure mode then click next."));
  p_agree->setText(PatternDialog::tr("Next"));
  box.exec();
  return box.clickedButton() == p_agree;
}

}  // namespace

// An instrument that needs calibration gets the prompt. Otherwise only the CA310 has work left, a
// notice followed by calibration, and others pass at once. The kind is the one given to Init, so
// Init must have run.
bool PatternDialog::CalibrateInstrument(const std::shared_ptr<InstrumentsDelegate>& p_instruments) {
  if (p_instruments->NeedsCalibration()) return PromptForCalibration(*p_instruments);
  if (inst_name_ != InstName::CA310) return true;
  Tell(tr("Please do zero-calibrate CA310 first manually ,then click OK to calibrate monitor."));
  return Calibrate(*p_instruments);
}

bool PatternDialog::PromptForCalibration(InstrumentsDelegate& instruments) {
  TLMessageBox box;
  box.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
  box.setAttribute(Qt::WA_QuitOnClose, false);
  // A style sheet's font reaches a widget when it is polished, normally at its first showing. The
  // message may not have been shown yet, and font would then return the default.
  ui_.widget_form_message->ensurePolished();
  box.setFont(ui_.widget_form_message->font());

  const auto* p_prompt =
      std::ranges::find(kIllustratedPrompts, inst_name_, &IllustratedPrompt::kind);
  const bool has_button = p_prompt != std::end(kIllustratedPrompts);
  QAbstractButton* p_agree = has_button ? Illustrate(box, *p_prompt) : AskPlainly(box);
  box.addButton(QMessageBox::Cancel)->setText(tr("Cancel"));
  box.PlaceAtLeftEdge(screen_rect_);

  if (has_button) {
    RunWatchingButton(box, p_agree, instruments);
  } else {
    box.exec();
  }
  // Closing the box by Cancel or Escape leaves another button as the clicked one, and the short
  // circuit then keeps the instrument from being calibrated.
  if (box.clickedButton() != p_agree || !Calibrate(instruments)) return false;
  // The ColorMunki's dial was turned away for calibration, so it must be turned back before
  // measuring; refusing that also gives false.
  return inst_name_ != InstName::ColorMunki || AskToTurnDialBack(box, p_agree);
}

bool PatternDialog::Calibrate(InstrumentsDelegate& instruments) {
  if (instruments.Calibrate()) return true;
  Tell(tr("The instrument could not be calibrated. Please check it and start again."));
  return false;
}

void PatternDialog::ShowCheckSettingsFail() {
  Tell(tr("The color space settings are not correct, please correct your colorspace settings!"));
}

void PatternDialog::Tell(const QString& text) {
  QMessageBox box(this);
  // The box can be the only window on the screen, and the program must outlive it.
  box.setAttribute(Qt::WA_QuitOnClose, false);
  // This sheet leaves out the icon rule, because the box has the window as its parent and takes
  // the rule from the window's sheet.
  box.setStyleSheet(
      "* {background: #646464; color: white;}"
      "QPushButton {min-width: 98px; min-height: 30px;}");
  box.setText(text);
  RunMessageBox(box);
}
