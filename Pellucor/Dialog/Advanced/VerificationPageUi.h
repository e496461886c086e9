// The verification page of the advanced window's form.
#pragma once

class QBoxLayout;
class QComboBox;
class QGraphicsView;
class QLabel;
class QWidget;
class TrackedIconButton;

struct VerificationPageUi {
  QWidget* widget_verification_top = nullptr;
  QComboBox* combobox_profile = nullptr;
  QLabel* label_profile_name = nullptr;
  QComboBox* combobox_test_pattern = nullptr;
  QLabel* label_pattern_value = nullptr;
  QComboBox* combobox_uniformity = nullptr;

  QLabel* label_white_point_cct_value = nullptr;
  QLabel* label_white_point_x_value = nullptr;
  QLabel* label_white_point_y_value = nullptr;
  QLabel* label_white_point_red_x_value = nullptr;
  QLabel* label_white_point_red_y_value = nullptr;
  QLabel* label_white_point_green_x_value = nullptr;
  QLabel* label_white_point_green_y_value = nullptr;
  QLabel* label_white_point_blue_x_value = nullptr;
  QLabel* label_white_point_blue_y_value = nullptr;

  QWidget* widget_cie = nullptr;
  QGraphicsView* graphicsview_cie_verification = nullptr;
  TrackedIconButton* pushbutton_start_verification = nullptr;

 protected:
  void SetUpVerificationPage(QWidget* page);

 private:
  void AddVerificationOptions(QBoxLayout* column);
  void AddTargetValues(QBoxLayout* column);
  void AddVerificationDiagram(QBoxLayout* column);
};
