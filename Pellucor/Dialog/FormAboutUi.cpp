/*
 * Builds the about page from top to bottom and keeps pointers to the widgets that FormAbout uses.
 * Widgets are made without their translatable texts, which retranslateUi fills in at the end of
 * setupUi and again at each language change. The object names are part of the contract: FormAbout
 * connects its slots by them, so a renamed button, box or check box no longer reaches its slot.
 */
#include "Pellucor/Dialog/FormAboutUi.h"

#include <QCoreApplication>

#include "Pellucor/Dialog/PageParts.h"

namespace {

// The hover and pressed pictures apply only to an enabled button. While FormAbout has it disabled,
// the plain picture shows even under the pointer.
constexpr char kUpdateSheet[] = R"(
    QPushButton {image: url(:/Image/Icon_Update_W.png); border: none; outline: none;}
    QPushButton:enabled:hover {image: url(:/Image/Icon_Update_B.png);}
    QPushButton:enabled:pressed {image: url(:/Image/Icon_Update_BW.png);})";

// A row with a stretch at its start; a second at its end centres what is added between.
QHBoxLayout* BeginCentredRow(QBoxLayout* column, const char* name, const char* row_name,
                             int vertical_margin = 6) {
  auto* row =
      PageParts::AddRow(column, name, row_name, {}, {0, vertical_margin, 0, vertical_margin}, 10);
  // Callers add the closing stretch themselves after their last widget; without it the contents
  // would be pushed to the right.
  Form::AddStretch(row);
  return row;
}

}  // namespace

void FormAboutUi::setupUi(QWidget* page) {
  auto* column = PageParts::SetUpSettingsPage(page, "FormAbout", "verticalLayout",
                                              "verticalLayout_2", {0, 16, 0, 10});
  // The column adds no space of its own, so the gaps come from the rows' margins: two neighbouring
  // rows with the default of 6 stand 12 apart.
  column->setSpacing(0);
  SetUpVersion(column);
  SetUpPreferences(column);

  auto* row = BeginCentredRow(column, "widget_copyright", "horizontalLayout", 0);
  label_copyright = Form::Add<QLabel>(row, "label_copyright");
  Form::AddStretch(row);

  row = PageParts::AddRow(column, "widget_ok_small", "horizontalLayout_3", {}, {0, 0, 18, 0});
  // The sheet is set on the row's widget, and Qt hands it down to the button inside.
  row->parentWidget()->setStyleSheet(Theme::ActionButtonSheet());
  // Only an opening stretch here, which keeps the button at the right edge instead of the centre.
  Form::AddStretch(row);
  // The same picture set is used by FormAbout for the hovered and pressed states, so all states of
  // the button match.
  pushbutton_ok_small = PageParts::AddActionButton(row, "pushbutton_ok_small", kOkPictures);
  // This has to come last, because it dereferences widgets made in all the steps above.
  retranslateUi();
}

void FormAboutUi::SetUpVersion(QBoxLayout* column) {
  auto* row = PageParts::AddRow(column, "widget_sw_icon", "horizontalLayout_15", {}, {});
  pushbutton_check_for_update = Form::Add<QPushButton>(row, "pushbutton_check_for_update",
                                                       Form::Fixed(150, 150), kUpdateSheet);

  row = BeginCentredRow(column, "widget_check_for_update", "verticalLayout_3");
  label_check_for_update =
      Form::Add<QLabel>(row, "label_check_for_update", {}, "font-weight: bold;");
  Form::AddStretch(row);

  row = BeginCentredRow(column, "widget_app_version", "horizontalLayout_14");
  label_version_word = Form::Add<QLabel>(row, "label_version_word", Form::AtLeast(64, 30));
  // The number is not a translatable text: FormAbout fills it in, and retranslateUi leaves it
  // alone.
  label_application_version = Form::Add<QLabel>(row, "label_application_version");
  Form::AddStretch(row);
}

void FormAboutUi::SetUpPreferences(QBoxLayout* column) {
  // The page row and the language row share these least widths, so their centred contents line up
  // as long as the texts fit.
  constexpr Form::Limits kLabel = Form::AtLeast(160);
  constexpr Form::Limits kBox = Form::AtLeast(160, 30);
  auto* row = BeginCentredRow(column, "widget_default_page", "horizontalLayout_31");
  label_default_select_page = Form::Add<QLabel>(row, "label_default_select_page", kLabel);
  combobox_select_page = Form::Add<QComboBox>(row, "combobox_select_page", kBox);
  // Their texts come with the language.
  combobox_select_page->addItems({{}, {}, {}});
  // The items are still empty here and their length changes with the language, so the box must
  // follow its contents.
  combobox_select_page->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  Form::AddStretch(row);

  row = BeginCentredRow(column, "widget_language_select", "horizontalLayout_4");
  label_language = Form::Add<QLabel>(row, "label_language", kLabel);
  // The box starts without entries; FormAbout adds one for each language file it finds.
  combobox_select_language = Form::Add<QComboBox>(row, "combobox_select_language", kBox);
  Form::AddStretch(row);

  row = BeginCentredRow(column, "widget_check_version", "horizontalLayout_17", 10);
  checkbox_version = Form::Add<QCheckBox>(row, "checkbox_version", {},
                                          R"(color: #333; font: 18px "Calibri"; spacing: 6px;)");
  Form::AddStretch(row);
}

void FormAboutUi::retranslateUi() const {
  // The context is spelled out because this struct is no QObject with a tr of its own. It must
  // stay "FormAbout", the context under which the translations of that class are kept.
  label_check_for_update->setText(QCoreApplication::translate("FormAbout", "Check for Update Now"));
  label_version_word->setText(QCoreApplication::translate("FormAbout", "Version:"));
  label_default_select_page->setText(
      QCoreApplication::translate("FormAbout", "Default Select Page:"));
  // Changing the texts in place keeps the selected index and so sends no index change, which
  // FormAbout would store. The order is fixed, since the index is the stored mode: 0 selection, 1
  // basic, 2 advance. The three items must already exist, as setItemText ignores an index without
  // one.
  combobox_select_page->setItemText(0, QCoreApplication::translate("FormAbout", "Selection Page"));
  combobox_select_page->setItemText(1, QCoreApplication::translate("FormAbout", "Basic Page"));
  combobox_select_page->setItemText(2, QCoreApplication::translate("FormAbout", "Advance Page"));
  label_language->setText(QCoreApplication::translate("FormAbout", "Language:"));
  checkbox_version->setText(
      QCoreApplication::translate("FormAbout", "Check for a newer version at start-up"));
  label_copyright->setText(PageParts::CopyrightLine());
  pushbutton_ok_small->setText(QCoreApplication::translate("FormAbout", "OK"));
}
