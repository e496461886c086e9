// The calibration page of the advanced window's form.
#pragma once

// Holds the pointers to the calibration page's controls, each null until something assigns it. A
// derived class starts the build through the protected SetUpCalibrationPage, to which the private
// Add methods lend the separate sections. The struct has no destructor, so dropping it deletes no
// widget. The control types are only declared here, so code that calls their methods must include
// their headers itself.
class QBoxLayout;
class QComboBox;
class QDoubleSpinBox;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QWidget;
class TrackedIconButton;

struct CalibrationPageUi {
  // The heights of `stackedWidget_colorspace_rgb` with the primaries' values and with their
  // editors.
  static constexpr int kPrimaryValuesHeight = 100;
  // 62 more than the height for the values. Both heights are fixed numbers, so a change to the
  // contents of either page doesn't alter them.
  static constexpr int kPrimaryEditorsHeight = 162;

  QLineEdit* lineedit_calibration_settings = nullptr;
  QComboBox* combobox_calibration_settings = nullptr;
  QPushButton* pushbutton_calibration_add = nullptr;
  QPushButton* pushbutton_calibration_save = nullptr;
  QPushButton* pushbutton_calibration_cancel = nullptr;
  QPushButton* pushbutton_calibration_minus = nullptr;
  QPushButton* pushbutton_calibration_edit = nullptr;

  // A box of choices comes with a container for the custom value, in which a slider is paired with
  // a spin box. A QSlider holds whole numbers only, so a fraction such as 0.25 can't be its value
  // directly and has to be scaled.
  QComboBox* combobox_luminance = nullptr;
  QWidget* widget_luminance_custom = nullptr;
  QSlider* slider_luminance = nullptr;
  QDoubleSpinBox* spinbox_luminance = nullptr;

  QComboBox* combobox_whitepoint = nullptr;
  QWidget* widget_cct_custom = nullptr;
  QSlider* slider_cct = nullptr;
  QDoubleSpinBox* spinbox_cct = nullptr;
  QWidget* widget_white_point_custom_x = nullptr;
  QSlider* slider_white_point_x = nullptr;
  QDoubleSpinBox* spinbox_white_point_x = nullptr;
  QWidget* widget_white_point_custom_y = nullptr;
  QSlider* slider_white_point_y = nullptr;
  QDoubleSpinBox* spinbox_white_point_y = nullptr;

  QLabel* label_gamut = nullptr;
  QComboBox* combobox_gamut = nullptr;
  // A QStackedWidget shows one page at a time, so the values and the editors share this place and
  // are not visible together.
  QStackedWidget* stackedWidget_colorspace_rgb = nullptr;
  QLabel* label_red = nullptr;
  QLabel* label_red_value = nullptr;
  QLabel* label_green = nullptr;
  QLabel* label_green_value = nullptr;
  QLabel* label_blue = nullptr;
  QLabel* label_blue_value = nullptr;
  // Three primaries with two coordinates make six pairs. SetQuietly takes such a pair with the
  // spin box first, the reverse of the order here.
  QSlider* slider_red_x = nullptr;
  QDoubleSpinBox* spinbox_red_x = nullptr;
  QSlider* slider_red_y = nullptr;
  QDoubleSpinBox* spinbox_red_y = nullptr;
  QSlider* slider_green_x = nullptr;
  QDoubleSpinBox* spinbox_green_x = nullptr;
  QSlider* slider_green_y = nullptr;
  QDoubleSpinBox* spinbox_green_y = nullptr;
  QSlider* slider_blue_x = nullptr;
  QDoubleSpinBox* spinbox_blue_x = nullptr;
  QSlider* slider_blue_y = nullptr;
  QDoubleSpinBox* spinbox_blue_y = nullptr;

  QComboBox* combobox_gamma = nullptr;
  QWidget* widget_gamma_custom = nullptr;
  QSlider* slider_gamma = nullptr;
  QDoubleSpinBox* spinbox_gamma = nullptr;

  QWidget* widget_calibra_line2_block = nullptr;
  QWidget* widget_uniformity_correction = nullptr;
  QComboBox* combobox_uniformity_correction = nullptr;
  QWidget* widget_saveto = nullptr;
  QComboBox* combobox_saveto = nullptr;
  QWidget* widget_lastcalibration = nullptr;
  QLabel* label_lastcalibration_value = nullptr;

  QStackedWidget* stackWidget_chromaticity_diagram = nullptr;
  QGraphicsView* graphicsview_cie1931 = nullptr;
  QGraphicsView* graphicsview_cie1976 = nullptr;
  QRadioButton* radiobutton_cie1931 = nullptr;
  QRadioButton* radiobutton_cie1976 = nullptr;
  TrackedIconButton* pushbutton_more_settings = nullptr;
  TrackedIconButton* pushbutton_start_calibration = nullptr;

 protected:
  void SetUpCalibrationPage(QWidget* page);

 private:
  void AddPresetBar(QBoxLayout* row);
  void AddLuminance(QBoxLayout* column);
  void AddWhitePoint(QBoxLayout* column);
  // This step and the next take a widget, where the other steps take a layout to append to.
  void AddPrimaryValues(QWidget* page);
  void AddPrimaryEditors(QWidget* page);
  void AddColorSpaceAndGamma(QBoxLayout* column);
  void AddMonitorOptions(QBoxLayout* column);
  void AddDiagrams(QBoxLayout* column);
  void AddCalibrationButtons(QBoxLayout* column);
};
