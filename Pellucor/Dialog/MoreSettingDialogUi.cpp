/*
 * Builds the form of the profile settings: SetUpChoices fills the upper part with four label and
 * box pairs, and setupUi adds the two buttons below. The position of an item in its box is the
 * number that MoreSettingDialog keeps in the record, so the order of the lists is part of the
 * data. Labels and buttons get their text in retranslateUi, which needs the widgets to exist; the
 * box items are fixed and are not translated.
 */
#include "Pellucor/Dialog/MoreSettingDialogUi.h"

#include <QCoreApplication>

#include "Pellucor/Dialog/PageParts.h"

namespace {

constexpr char kHeadingSheet[] = "font-weight: bold;";

// Gives the choice rows the same height limit and margins. The spacing is 0, so any distance
// between widgets is added explicitly, as in the patches row.
QHBoxLayout* AddChoiceRow(QBoxLayout* column, const char* name, const char* row_name) {
  return PageParts::AddRow(column, name, row_name, Form::AtMost(Form::kUnlimited, 40), {9, 4, 9, 4},
                           0);
}

// The braces evaluate their parts in order, so the label is added first and stands left of the
// box.
MoreSettingDialogUi::Choice AddChoice(QBoxLayout* row, const char* label_name, const char* box_name,
                                      const QStringList& items) {
  // The labels share a width, so that the boxes stand in a line in every language.
  const MoreSettingDialogUi::Choice choice{Form::Add<QLabel>(row, label_name, Form::AtLeast(218)),
                                           Form::Add<QComboBox>(row, box_name, Form::AtLeast(200))};
  // The count is read before the item is added, so the data of each item equals its index: "2.2"
  // gets 0 and "4.0" gets 1.
  for (const QString& item : items) choice.box->addItem(item, choice.box->count());
  return choice;
}

}  // namespace

void MoreSettingDialogUi::setupUi(QWidget* page) {
  auto* column = PageParts::SetUpSettingsPage(page, "MoreSettingDialog", "verticalLayout_2",
                                              "verticalLayout_3", {20, 10, 20, 10});
  SetUpChoices(Form::Add<QWidget>(column, "widget_top", Form::Height(300)));
  // Takes up the spare height and so keeps the buttons at the lower edge.
  Form::AddStretch(column, 20, 117);

  auto* buttons = PageParts::AddRow(column, "widget_bottom", "horizontalLayout");
  // AddActionButton leaves the common button style to the row, so the sheet is set on the widget
  // that holds the layout.
  buttons->parentWidget()->setStyleSheet(Theme::ActionButtonSheet());
  Form::AddStretch(buttons, 410, 13);
  pushbutton_user_default =
      PageParts::AddActionButton(buttons, "pushbutton_user_default", kDefaultPictures);
  pushbutton_ok_2 = PageParts::AddActionButton(buttons, "pushbutton_ok_2", kOkPictures);
  retranslateUi();
}

void MoreSettingDialogUi::SetUpChoices(QWidget* top) {
  auto* column = Form::Column(top, "verticalLayout", Form::kDefaultMargins, Form::kDefault);
  label_icc_setting = Form::Add<QLabel>(column, "label_icc_setting", {}, kHeadingSheet);
  auto* row = AddChoiceRow(column, "widget_chromatic_adaptation", "horizontalLayout_2");
  // The index is what gets stored. A new method belongs at the end, since one inserted earlier
  // would give existing settings another meaning.
  chromatic_adaptation =
      AddChoice(row, "label_chromati_adaptation", "combobox_chromatic_adaptation",
                {"Bradford", "CMCCAT2000", "CIE CAT02", "VonKires", "Sharp CAT", "XYZ Scaling"});
  // Keeps the label and box at the left and takes the remaining width.
  Form::AddStretch(row);
  row = AddChoiceRow(column, "widget_iccprofile_version", "horizontalLayout_3");
  iccprofile_version =
      AddChoice(row, "label_iccprofile_version", "combobox_iccprofile_version", {"2.2", "4.0"});
  Form::AddStretch(row);
  row = AddChoiceRow(column, "widget_profile_type", "horizontalLayout_4");
  profile_type =
      AddChoice(row, "label_profile_type", "combobox_profile_type", {"Matrix", "Matrix+LUT"});
  Form::AddStretch(row);

  Form::AddGap(column, 20, 14);
  label_test_pattern_setting =
      Form::Add<QLabel>(column, "label_test_pattern_setting", {}, kHeadingSheet);
  row = AddChoiceRow(column, "widget_patches", "horizontalLayout_5");
  // MoreSettingDialog also looks this index up in SettingValueMaps::TestPatternChoiceMap, so the
  // list and that map must agree.
  patches = AddChoice(row, "label_patches", "combobox_patches",
                      {"IEC_61966_4", "ISO_12646", "Pantone Solid Coated", "RGB Gamma"});
  Form::AddGap(row, 14, 20);
  Form::SetScaledPicture(Form::Add<QLabel>(row, "label_patches_box", Form::Fixed(24, 24)),
                         ":/Image/Icon_Pattern.png");
  Form::AddGap(row, 14, 20);
  // Stays empty here; MoreSettingDialog::ShowPatchCount writes the number.
  label_patches_value = Form::Add<QLabel>(row, "label_patches_value", Form::AtLeast(25));
  Form::AddStretch(row);
}

// Can be called again after each change of language. It leaves the choices and the patch count as
// they are.
void MoreSettingDialogUi::retranslateUi() const {
  label_icc_setting->setText(
      QCoreApplication::translate("MoreSettingDialog", "ICC Profile Setting"));
  chromatic_adaptation.label->setText(
      QCoreApplication::translate("MoreSettingDialog", "Chromatic Adaptation:"));
  iccprofile_version.label->setText(
      QCoreApplication::translate("MoreSettingDialog", "ICC Profile Version:"));
  profile_type.label->setText(QCoreApplication::translate("MoreSettingDialog", "Profile Type:"));
  label_test_pattern_setting->setText(
      QCoreApplication::translate("MoreSettingDialog", "Test Pattern Setting"));
  patches.label->setText(QCoreApplication::translate("MoreSettingDialog", "Patches:"));
  pushbutton_user_default->setText(
      QCoreApplication::translate("MoreSettingDialog", "User default"));
  pushbutton_ok_2->setText(QCoreApplication::translate("MoreSettingDialog", "OK"));
}
