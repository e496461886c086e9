// Adding, editing and deleting the user's own targets.
#include <QDir>
#include <QSlider>

#include "Pellucor/Data/CustomTargetFile.h"
#include "Pellucor/Data/RecordTarget.h"
#include "tests/Pellucor/Architecture/Controller/Targets/TargetsApp.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Primaries kOwnPrimaries{{{0.655, 0.325}, {0.27, 0.64}, {0.152, 0.07}}};
// Compared with the message box word for word, so it has to follow the program's text exactly.
constexpr char kNameTaken[] = "The profile name can't same as all profile name .";

// Reads the file and not the list on the page, so it shows what was really written, in the order
// of the file. The tests also call it before anything was saved and expect an empty list then.
std::vector<std::string> StoredNames() {
  std::vector<std::string> names;
  for (const CalibrationData& record : CustomTargetFile::Read().records) {
    names.push_back(record.name);
  }
  return names;
}

// The controls of both pages that the user can work, without the prefixes of their names.
QString Reachable(const TargetsApp& app) {
  const AdvancedDialogUi& ui = app.ui;
  QStringList names;
  for (const QWidget* p_widget : std::initializer_list<const QWidget*>{
           ui.combobox_calibration_settings, ui.pushbutton_calibration_add,
           ui.pushbutton_calibration_minus, ui.pushbutton_calibration_edit,
           ui.pushbutton_calibration_save, ui.pushbutton_calibration_cancel, ui.combobox_luminance,
           ui.combobox_whitepoint, ui.slider_cct, ui.spinbox_white_point_x, ui.combobox_gamut,
           ui.spinbox_blue_y, ui.combobox_gamma, ui.slider_gamma, ui.combobox_uniformity_correction,
           ui.combobox_saveto, ui.pushbutton_more_settings, ui.pushbutton_start_calibration}) {
    // A control counts only if it is both shown and enabled, since the page hides some controls
    // and greys out others.
    if (!p_widget->isVisible() || !p_widget->isEnabled()) continue;
    // "pushbutton_calibration_add" becomes "add" and "combobox_whitepoint" becomes "whitepoint",
    // while "slider_cct" and "spinbox_blue_y" keep their full names.
    names << p_widget->objectName().remove(QRegExp("^(combobox|pushbutton)_(calibration_)?"));
  }
  // Asked only whether it is enabled, because it belongs to the other page, which need not be the
  // one on show.
  if (ui.pushbutton_start_verification->isEnabled()) names << "verify";
  return names.join(' ');
}

// Everything that the calibration page shows of its target.
QStringList PageContent(const TargetsApp& app) {
  const QWidget* p_page = app.p_advance_dialog_->findChild<QWidget*>("widget_page_calibration");
  QStringList content;
  for (const QWidget* p_widget : p_page->findChildren<QWidget*>()) {
    if (!p_widget->isVisible()) continue;
    // A widget without the property returns an invalid value and is passed over. Combo boxes
    // answer to currentText, labels and line edits to text, sliders to value, and a spin box to
    // both text and value, which gives it two entries.
    for (const char* property : {"currentText", "text", "value"}) {
      const QVariant value = p_widget->property(property);
      if (value.isValid()) content << p_widget->objectName() + '=' + value.toString();
    }
  }
  return content;
}

// In each group the choice comes before the number, because the number's editor belongs to that
// choice. Luminance, white, gamut and gamma all end up different from the presets, so a value left
// behind after Cancel would show.
void EnterCustomValues(const TargetsApp& app) {
  app.Choose(app.ui.combobox_luminance, "Custom");
  app.Enter(app.ui.spinbox_luminance, 140);
  app.Choose(app.ui.combobox_whitepoint, "CCT");
  app.Enter(app.ui.spinbox_cct, 5800);
  app.EnterPrimaries(kOwnPrimaries);
  app.Choose(app.ui.combobox_gamma, "Custom");
  app.Enter(app.ui.spinbox_gamma, 2.45);
}

TEST(CustomTargets, CanBeChangedOnlyBetweenAddOrEditAndSave) {
  TargetsApp app;
  // The names stand in the order in which Reachable walks its list, so a control added there has
  // to be put at the same place here.
  const QString browsing = "luminance uniformity_correction saveto more_settings start_calibration";
  const QString open =
      "save cancel luminance whitepoint slider_cct gamut spinbox_blue_y gamma slider_gamma";
  // A preset offers neither minus nor edit. Both appear below, once a target of the user's own is
  // selected.
  EXPECT_EQ(Reachable(app), "settings add " + browsing + " verify");

  app.Add();
  EnterCustomValues(app);
  EXPECT_EQ(Reachable(app), open);

  app.SaveAs("mine");
  EXPECT_EQ(Reachable(app), "settings add minus edit " + browsing + " verify");
  EXPECT_EQ(app.ui.combobox_calibration_settings->currentText(), "mine");
  EXPECT_EQ(app.ui.label_blue_value->text(), "0.152, 0.070");

  app.Edit();
  EXPECT_EQ(Reachable(app), open + " verify");
  EXPECT_EQ(app.ui.lineedit_calibration_settings->text(), "mine");
}

TEST(CustomTargets, CancelBringsBackThePageAndTheTargetAndWritesNothing) {
  TargetsApp app;
  const AdvancedDialogUi& ui = app.ui;
  app.Select("photography");
  // A picture of the whole visible page, to be compared after Cancel.
  const QStringList preset_page = PageContent(app);
  app.Add();
  EnterCustomValues(app);
  app.Cancel();
  EXPECT_EQ(PageContent(app), preset_page);
  EXPECT_FALSE(QFile::exists(CustomTargetFile::Path()));

  app.Add();
  EnterCustomValues(app);
  app.SaveAs("mine");
  const QStringList custom_page = PageContent(app);
  // The page shows rounded figures, so the target in the record is compared as well.
  const Gamut aim = ToTargetColorSpace(app.p_calibration_data_->GetCurrentData());
  app.Edit();
  // The numbers are changed first and the choices after them, which hides their editors again.
  // Cancel therefore has to restore the hidden numbers as well as the choices.
  app.Enter(ui.spinbox_cct, 9000);
  app.Enter(ui.spinbox_gamma, 1.9);
  app.Enter(ui.spinbox_luminance, 300);
  app.Choose(ui.combobox_whitepoint, "Custom");
  app.Choose(ui.combobox_gamut, "EBU");
  app.Choose(ui.combobox_gamma, "DICOM GSDF");
  app.Cancel();
  EXPECT_EQ(PageContent(app), custom_page);
  EXPECT_EQ(ToTargetColorSpace(app.p_calibration_data_->GetCurrentData()), aim);

  // Selecting another target and coming back loads the record anew, which would reveal a change
  // that Cancel had left in it.
  app.Select("AdobeRGB");
  app.Select("mine");
  EXPECT_EQ(PageContent(app), custom_page);
}

TEST(CustomTargets, KeepTheirNamesApart) {
  TargetsApp app;
  const QLineEdit& name = *app.ui.lineedit_calibration_settings;
  app.Select("photography");
  // Each round saves the proposed name, so the next round finds it taken: "photography" is
  // answered first with (1) and then with (2). The number is added to the whole name that was
  // typed, so "photography(1)" becomes "photography(1)(1)" and not "photography(2)".
  for (const auto& [typed, proposed] :
       {std::pair("photography", "photography(1)"), std::pair("photography", "photography(2)"),
        std::pair("photography(1)", "photography(1)(1)")}) {
    app.Add();
    app.SaveAs(typed);
    EXPECT_THAT(app.user.TakeMessages(), ElementsAre(kNameTaken));
    EXPECT_EQ(name.selectedText(), proposed);
    app.SaveAs(name.text());
  }

  app.Select("photography(2)");
  app.Edit();
  // An empty name gives no message and leaves the edit open, so the next name is typed into the
  // same edit. That name belongs to another target and gives the single message expected below.
  app.SaveAs("");
  app.SaveAs("photography(1)");
  EXPECT_THAT(app.user.TakeMessages(), ElementsAre(kNameTaken));
  // A target may keep its own name while it is edited, and names that differ only in case count as
  // different, so neither of these two saves brings a message.
  app.SaveAs("photography(2)");
  app.Edit();
  app.SaveAs("Photography");
  EXPECT_THAT(app.user.TakeMessages(), IsEmpty());
  EXPECT_EQ(app.ui.combobox_calibration_settings->currentText(), "Photography");
  // The renamed target keeps its place in the file.
  EXPECT_THAT(StoredNames(), ElementsAre("photography(1)", "Photography", "photography(1)(1)"));

  app.Add();
  EXPECT_EQ(name.text(), "Photography(1)");
}

TEST(CustomTargets, AreNotSavedWithColoursThatDoNotExist) {
  TargetsApp app;
  // A refused save leaves the edit open, so each case below goes on from the values of the one
  // before.
  const auto expect_refused = [&] {
    app.SaveAs("mine");
    EXPECT_THAT(app.user.TakeMessages(),
                ElementsAre("The color space settings are not correct, please correct your "
                            "colorspace settings!"));
    EXPECT_THAT(StoredNames(), IsEmpty());
  };
  app.Add();
  // Red has x + y = 1.2, which would leave -0.2 for z, and no colour has that. A native white does
  // not excuse it.
  app.EnterPrimaries({{{0.8, 0.4}, {0.3, 0.6}, {0.15, 0.06}}});
  expect_refused();
  app.Choose(app.ui.combobox_whitepoint, "Native");
  expect_refused();

  app.EnterPrimaries(kOwnPrimaries);
  app.Choose(app.ui.combobox_whitepoint, "Custom");
  // Here the primaries are good and the white is at fault: 0.6 + 0.6 is again more than 1.
  app.Enter(app.ui.spinbox_white_point_x, 0.6);
  app.Enter(app.ui.spinbox_white_point_y, 0.6);
  expect_refused();

  // With a native white the impossible custom white no longer counts, so the save goes through.
  // Only the red x is entered anew, and y must still be 0.325 in the file.
  app.Choose(app.ui.combobox_whitepoint, "Native");
  app.Enter(app.ui.spinbox_red_x, 0.65);
  app.SaveAs("mine");
  ASSERT_THAT(StoredNames(), ElementsAre("mine"));
  EXPECT_THAT(CustomTargetFile::Read().records[0].custom_gamut.red, HasXy(Xy{0.65, 0.325}));
}

TEST(CustomTargets, AreDeletedOnlyAfterYes) {
  TargetsApp app;
  for (const char* name : {"first", "second"}) {
    app.Add();
    // Unlike the AdobeRGB preset that is selected after the deletion, so the gamut shown then
    // proves that the page was filled again.
    app.Choose(app.ui.combobox_gamut, "EBU");
    app.SaveAs(name);
  }
  app.Select("first");
  // The answer is set before the click, because the question is put and answered while the click
  // is still being handled.
  app.user.Answer(QMessageBox::No);
  app.Click(app.ui.pushbutton_calibration_minus);
  EXPECT_THAT(app.user.TakeMessages(), ElementsAre("Are you sure to delete this profile ?"));
  EXPECT_THAT(StoredNames(), ElementsAre("first", "second"));

  app.user.Answer(QMessageBox::Yes);
  app.Click(app.ui.pushbutton_calibration_minus);
  EXPECT_THAT(StoredNames(), ElementsAre("second"));
  EXPECT_FALSE(EntriesOf(app.ui.combobox_calibration_settings).contains("first"));
  EXPECT_EQ(app.ui.combobox_calibration_settings->currentText(), "AdobeRGB");
  EXPECT_EQ(app.ui.combobox_gamut->currentText(), "AdobeRGB");
  EXPECT_FALSE(app.ui.pushbutton_calibration_minus->isVisible());
}

TEST(CustomTargets, TellTheUserWhenTheirFileCannotBeWritten) {
  TargetsApp app;
  // Makes a directory at the very path of the file, so that opening the file for writing must
  // fail.
  ASSERT_TRUE(QDir().mkpath(CustomTargetFile::Path()));
  app.Add();
  app.SaveAs("mine");
  EXPECT_THAT(app.user.TakeMessages().at(0).toStdString(), HasSubstr("could not be written"));
  EXPECT_EQ(app.ui.combobox_calibration_settings->currentText(), "mine");
}

TEST(CustomTargets, AnOpenEditEndsWhenTheDevicesOrTheWindowChange) {
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.monitors.push_back(ShippedBench("office.ini").monitors[0]);
  TargetsApp app(file);
  app.Add();
  app.SaveAs("mine");

  // The changes run one after another on the same app, so the second monitor stays unplugged after
  // the first of them.
  const std::vector<std::function<void()>> changes = {
      [&] { app.Replug([&] { app.bench.GetMonitor(1).SetPlugged(false); }); },
      [&] {
        app.Replug([&] { app.bench.GetMonitor().SetHubPlugged(false); });
        app.Replug([&] { app.bench.GetMonitor().SetHubPlugged(true); });
      },
      [&] {
        emit app.p_advance_dialog_->SwitchToBasicMode();
        emit app.p_basic_dialog_->SwitchToAdvancedMode();
      }};
  for (const auto& change : changes) {
    app.Select("mine");
    app.Edit();
    // D93 differs from the saved D65, so the check below can tell a dropped edit from one that was
    // kept.
    app.Choose(app.ui.combobox_whitepoint, "D93");
    change();
    EXPECT_FALSE(app.ui.pushbutton_calibration_save->isVisible());
    EXPECT_FALSE(app.ui.combobox_whitepoint->isEnabled());
    EXPECT_EQ(app.ui.combobox_whitepoint->currentText(), "D65");
    EXPECT_FALSE(app.p_calibration_data_->IsEditing());
  }
}

}  // namespace
