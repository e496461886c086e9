// The choice lists, and the sliders and spin boxes of the calibration page.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <initializer_list>
#include <utility>

#include "Pellucor/Dialog/Advanced/AdvancedDialog.h"

namespace {

// Picks the overload that carries the number. Some Qt versions have a second valueChanged that
// carries text, and there a plain member pointer would be ambiguous.
constexpr auto kSpinBoxChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);

// A box and its slider each set the other. With signals on, a typed value would move the slider,
// and the slider would write its coarser value back into the box and report the change twice. The
// blocker restores the earlier signal state when it goes out of scope.
template <typename Widget, typename Value>
void SetQuietly(Widget* widget, Value value) {
  const QSignalBlocker blocker(widget);
  widget->setValue(value);
}

void Hide(std::initializer_list<QWidget*> widgets) {
  for (QWidget* widget : widgets) widget->hide();
}

}  // namespace

// Ties a slider and its box to their two handlers and to the signal that reports the value. An
// Editor is the index into the table, so a row out of place would move the wrong pair of widgets
// and emit the wrong signal.
struct AdvancedDialog::EditorRow {
  QSlider* AdvancedDialogUi::*slider;
  QDoubleSpinBox* AdvancedDialogUi::*box;
  void (AdvancedDialog::*on_slider)(int position);
  void (AdvancedDialog::*on_box)(double value);
  void (AdvancedDialog::*signal)(double value);
};

// In the order of Editor.
const AdvancedDialog::EditorRow AdvancedDialog::kEditors[] = {
    {&AdvancedDialogUi::slider_cct, &AdvancedDialogUi::spinbox_cct,
     &AdvancedDialog::OnCctChangedSlider, &AdvancedDialog::OnCctChangedSpinBox,
     &AdvancedDialog::CctCustomChanged},
    {&AdvancedDialogUi::slider_white_point_x, &AdvancedDialogUi::spinbox_white_point_x,
     &AdvancedDialog::OnWhitePointXChangedSlider, &AdvancedDialog::OnWhitePointXChangedSpinBox,
     &AdvancedDialog::WhitePointXChanged},
    {&AdvancedDialogUi::slider_white_point_y, &AdvancedDialogUi::spinbox_white_point_y,
     &AdvancedDialog::OnWhitePointYChangedSlider, &AdvancedDialog::OnWhitePointYChangedSpinBox,
     &AdvancedDialog::WhitePointYChanged},
    {&AdvancedDialogUi::slider_red_x, &AdvancedDialogUi::spinbox_red_x,
     &AdvancedDialog::OnRedXChangedSlider, &AdvancedDialog::OnRedXChangedSpinBox,
     &AdvancedDialog::RedXChanged},
    {&AdvancedDialogUi::slider_red_y, &AdvancedDialogUi::spinbox_red_y,
     &AdvancedDialog::OnRedYChangedSlider, &AdvancedDialog::OnRedYChangedSpinBox,
     &AdvancedDialog::RedYChanged},
    {&AdvancedDialogUi::slider_green_x, &AdvancedDialogUi::spinbox_green_x,
     &AdvancedDialog::OnGreenXChangedSlider, &AdvancedDialog::OnGreenXChangedSpinBox,
     &AdvancedDialog::GreenXChanged},
    {&AdvancedDialogUi::slider_green_y, &AdvancedDialogUi::spinbox_green_y,
     &AdvancedDialog::OnGreenYChangedSlider, &AdvancedDialog::OnGreenYChangedSpinBox,
     &AdvancedDialog::GreenYChanged},
    {&AdvancedDialogUi::slider_blue_x, &AdvancedDialogUi::spinbox_blue_x,
     &AdvancedDialog::OnBlueXChangedSlider, &AdvancedDialog::OnBlueXChangedSpinBox,
     &AdvancedDialog::BlueXChanged},
    {&AdvancedDialogUi::slider_blue_y, &AdvancedDialogUi::spinbox_blue_y,
     &AdvancedDialog::OnBlueYChangedSlider, &AdvancedDialog::OnBlueYChangedSpinBox,
     &AdvancedDialog::BlueYChanged},
    {&AdvancedDialogUi::slider_gamma, &AdvancedDialogUi::spinbox_gamma,
     &AdvancedDialog::OnGammaChangedSlider, &AdvancedDialog::OnGammaChangedSpinBox,
     &AdvancedDialog::GammaChanged},
};

// Rows count from 0, so in the gamma list "2.2" is row 3 and "Custom" is row 10. Inserting or
// moving a text shifts the rows after it, and the enumerations have to change along with it.
void AdvancedDialog::FillChoices() const {
  const QStringList grids = {"Off", "3 x 3", "5 x 5", "7 x 3"};
  // The rows are the values of the enumerations in Choices.h.
  const std::pair<QComboBox*, QStringList> lists[] = {
      {ui_.combobox_luminance,
       {"80 cd/m²", "100 cd/m²", "120 cd/m²", "160 cd/m²", "200 cd/m²", "250 cd/m²", "Native",
        "Custom"}},
      {ui_.combobox_whitepoint,
       {"D50", "D55", "D63", "D65", "D75", "D93", "Native", "Custom", "CCT"}},
      {ui_.combobox_gamut,
       {"sRGB", "AdobeRGB", "EBU", "REC709", "SMPTE_C", "DCI_P3", "Native", "Custom"}},
      {ui_.combobox_gamma,
       {"1.6", "1.8", "2.0", "2.2", "2.35", "2.4", "2.6", "sRGB", "Rec709", "DICOM GSDF",
        "Custom"}},
      {ui_.combobox_uniformity_correction, grids},
      {ui_.combobox_saveto, {"Cal 1", "Cal 2", "Cal 3"}},
      {ui_.combobox_test_pattern,
       {"IEC_61966_4", "ISO_12646", "Pantone Solid Coated", "RGB Gamma"}},
      {ui_.combobox_uniformity, grids},
  };
  for (const auto& [box, texts] : lists) FillBox(box, texts);
}

void AdvancedDialog::SetUpCalibrationControls() {
  Hide({ui_.lineedit_calibration_settings, ui_.pushbutton_calibration_save,
        ui_.pushbutton_calibration_cancel, ui_.pushbutton_calibration_minus,
        ui_.pushbutton_calibration_edit});
  ui_.stackWidget_chromaticity_diagram->setCurrentIndex(0);

  // Set before the controller loads its first target, so that no show can replace the primaries of
  // the colour space shown last, from which a switch to "Custom" starts.
  constexpr std::pair<Editor, double> kStartingPrimaries[] = {
      {kRedX, 0.63},    {kRedY, 0.34},   {kGreenX, 0.31},
      {kGreenY, 0.595}, {kBlueX, 0.155}, {kBlueY, 0.07},
  };
  // These values are set before the connections below exist, so they send no signal out of the
  // dialog and leave the sliders where they are. InitCalibrationPage moves the sliders at the
  // first show.
  for (const auto& [editor, value] : kStartingPrimaries) {
    (ui_.*kEditors[editor].box)->setValue(value);
  }

  // Luminance is kept out of the table because its signal carries an int and its slider position
  // is the value itself, not a share of a range.
  connect(ui_.spinbox_luminance, kSpinBoxChanged, this, &AdvancedDialog::OnLuminanceChangedSpinBox);
  connect(ui_.slider_luminance, &QSlider::valueChanged, this,
          &AdvancedDialog::OnLuminanceChangedSlider);
  for (const EditorRow& editor : kEditors) {
    connect(ui_.*editor.box, kSpinBoxChanged, this, editor.on_box);
    connect(ui_.*editor.slider, &QSlider::valueChanged, this, editor.on_slider);
  }
}

void AdvancedDialog::InitCalibrationPage() const {
  Hide({ui_.widget_luminance_custom, ui_.widget_cct_custom, ui_.widget_white_point_custom_x,
        ui_.widget_white_point_custom_y, ui_.widget_gamma_custom});
  ui_.stackedWidget_colorspace_rgb->setCurrentIndex(0);
  ui_.stackedWidget_colorspace_rgb->setFixedHeight(AdvancedDialogUi::kPrimaryValuesHeight);
  // Brings each slider to the value its box holds by now, without telling any receiver, since
  // nothing has been edited.
  for (const EditorRow& editor : kEditors) {
    SyncSliderWithSpinBox(ui_.*editor.box, ui_.*editor.slider);
  }
}

// Maps the share of the box's range onto the slider's range. With a box from 1 to 3 and a slider
// from 0 to 100, the value 2.255 gives 100 * 1.255 / 2 = 62.75, and the cast cuts it to 62. The
// box needs a maximum above its minimum, or the division has no meaning.
void AdvancedDialog::SyncSliderWithSpinBox(const QDoubleSpinBox* box, QSlider* slider) {
  const double steps = slider->maximum() - slider->minimum();
  const double position = slider->minimum() + steps * (box->value() - box->minimum()) /
                                                  (box->maximum() - box->minimum());
  SetQuietly(slider, static_cast<int>(position));
}

void AdvancedDialog::FollowSpinBox(Editor editor, double value) {
  const EditorRow& row = kEditors[editor];
  SyncSliderWithSpinBox(ui_.*row.box, ui_.*row.slider);
  // Sends the value from the box, not one derived from the slider, so the digits lost in the
  // coarse position still reach the receiver.
  emit(this->*row.signal)(value);
}

void AdvancedDialog::FollowSlider(Editor editor, int position) {
  const EditorRow& row = kEditors[editor];
  QDoubleSpinBox* box = ui_.*row.box;
  // The way back from position to value. With a slider from 0 to 100 and a box from 1 to 3,
  // position 75 gives 1 + 75 * 2 / 100 = 2.5. The range is a double, so no digits are lost to
  // integer division. The slider is not set again and stays under the user's hand.
  SetQuietly(box, box->minimum() +
                      position * (box->maximum() - box->minimum()) / (ui_.*row.slider)->maximum());
  // The box has rounded it to its decimals.
  emit(this->*row.signal)(box->value());
}

void AdvancedDialog::OnLuminanceChangedSpinBox(double value) {
  // The cast drops decimals, so 120.7 would move the slider to 120 and be reported as 120.
  const int luminance = static_cast<int>(value);
  SetQuietly(ui_.slider_luminance, luminance);
  emit LuminanceCustomChanged(luminance);
}

void AdvancedDialog::OnLuminanceChangedSlider(int position) {
  // The position is written into the box unscaled, and the quiet setter keeps
  // OnLuminanceChangedSpinBox from reporting the same change a second time.
  SetQuietly(ui_.spinbox_luminance, position);
  emit LuminanceCustomChanged(position);
}
