// The form of the profile settings: four choices, whose items stand in the order of their values.
#pragma once

#include <QComboBox>
#include <QLabel>

#include "Pellucor/UiComponent/TrackedWidgets.h"

struct MoreSettingDialogUi {
  static constexpr char kDefaultPictures[] = "Icon_Default";
  static constexpr char kOkPictures[] = "Icon_Confirm";

  struct Choice {
    QLabel* label = nullptr;
    QComboBox* box = nullptr;
  };

  void setupUi(QWidget* page);
  void retranslateUi() const;

  QLabel* label_icc_setting = nullptr;
  Choice chromatic_adaptation;
  Choice iccprofile_version;
  Choice profile_type;
  QLabel* label_test_pattern_setting = nullptr;
  Choice patches;
  QLabel* label_patches_value = nullptr;
  TrackedIconButton* pushbutton_user_default = nullptr;
  TrackedIconButton* pushbutton_ok_2 = nullptr;

 private:
  void SetUpChoices(QWidget* top);
};
