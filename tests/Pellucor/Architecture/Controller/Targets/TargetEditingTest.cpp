// The calibration page: its controls, the record behind them and the diagrams beside them.
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>

#include "Pellucor/Data/RecordTarget.h"
#include "Pellucor/Dialog/MoreSettingDialog.h"
#include "tests/Pellucor/Architecture/Controller/Targets/TargetsApp.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reads the record behind the page, so a test can compare what the calibration would aim at with
// what the controls show.
Gamut AimOf(const TargetsApp& app) {
  return ToTargetColorSpace(app.p_calibration_data_->GetCurrentData());
}

// From CIE 1931 x, y to CIE 1976 u', v'. D65 at 0.3127, 0.3290 has the denominator 6.3226 and
// lands at 0.1978, 0.4683.
Xy ToUpVp(const Xy& point) {
  const double denominator = 12 * point[1] - 2 * point[0] + 3;
  return {4 * point[0] / denominator, 9 * point[1] / denominator};
}

// Expects the same target in both diagrams. Converting the three corners is enough for the second
// one, because the conversion keeps straight lines straight.
void ExpectDiagramsShow(const TargetsApp& app, const Primaries& primaries, const Xy& white) {
  const DiagramContent xy = app.Diagram(app.ui.graphicsview_cie1931);
  EXPECT_THAT(xy.target, IsTriangle(primaries));
  EXPECT_THAT(xy.white, IsDrawnAt(white));
  const DiagramContent uv = app.Diagram(app.ui.graphicsview_cie1976);
  EXPECT_THAT(uv.target,
              IsTriangle({ToUpVp(primaries[0]), ToUpVp(primaries[1]), ToUpVp(primaries[2])}));
  EXPECT_THAT(uv.white, IsDrawnAt(ToUpVp(white)));
}

TEST(TargetEditing, ShowsAPresetAndDropsItsChangesWhenAnotherIsSelected) {
  TargetsApp app;
  const AdvancedDialogUi& ui = app.ui;
  app.Select("photography");
  EXPECT_EQ(ui.combobox_whitepoint->currentText(), "D55");
  EXPECT_EQ(ui.combobox_gamut->currentText(), "sRGB");
  EXPECT_EQ(ui.label_green_value->text(), "0.300, 0.600");

  app.Choose(ui.combobox_luminance, "Custom");
  // The editor starts from the preset's own 100 cd/m², so choosing "Custom" alone changes no
  // value.
  EXPECT_EQ(ui.spinbox_luminance->value(), 100);
  app.Enter(ui.spinbox_luminance, 135);
  app.Choose(ui.combobox_uniformity_correction, "5 x 5");
  // A copy of the record, which also shows that a preset's luminance and uniformity can be changed
  // without Add.
  const CalibrationData changed = app.p_calibration_data_->GetCurrentData();
  EXPECT_EQ(CalibrationDataHelper::ToLuminanceValue(changed.luminance, changed), 135);
  EXPECT_EQ(changed.uniformity, 2);

  app.Select("sRGB");
  app.Select("photography");
  EXPECT_EQ(ui.combobox_luminance->currentText(), "100 cd/m²");
  EXPECT_FALSE(ui.widget_luminance_custom->isVisible());
  EXPECT_EQ(ui.combobox_uniformity_correction->currentText(), "Off");
}

TEST(TargetEditing, DiagramsFollowEveryEdit) {
  TargetsApp app;
  const AdvancedDialogUi& ui = app.ui;
  ExpectDiagramsShow(app, Published::kAdobeRgb, Published::kD65);
  app.Select("photography");
  ExpectDiagramsShow(app, Published::kSrgb, Published::kD55);

  app.Add();
  app.Choose(ui.combobox_gamut, "DCI_P3");
  app.Choose(ui.combobox_whitepoint, "D50");
  ExpectDiagramsShow(app, Published::kP3, Published::kD50);

  app.Choose(ui.combobox_gamut, "Custom");
  // Only x is entered. The y of 0.69 still comes from DCI_P3, which was chosen before "Custom",
  // and appears in the edited primaries below.
  app.Enter(ui.spinbox_green_x, 0.2);
  app.Choose(ui.combobox_whitepoint, "Custom");
  app.Enter(ui.spinbox_white_point_x, 0.29);
  app.Enter(ui.spinbox_white_point_y, 0.31);
  const Primaries edited{{{0.68, 0.32}, {0.2, 0.69}, {0.15, 0.06}}};
  ExpectDiagramsShow(app, edited, {0.29, 0.31});

  app.Choose(ui.combobox_whitepoint, "CCT");
  // The CCT of D50 on the daylight locus, so the marker has to land on the published white.
  app.Enter(ui.spinbox_cct, 5003);
  ExpectDiagramsShow(app, edited, Published::kD50);

  app.Choose(ui.combobox_whitepoint, "Native");
  // Puts the green x of DCI_P3 back, so the custom primaries equal the published ones again. The
  // native white of this bench is drawn at D65.
  app.Enter(ui.spinbox_green_x, 0.265);
  ExpectDiagramsShow(app, Published::kP3, Published::kD65);

  app.Cancel();
  ExpectDiagramsShow(app, Published::kSrgb, Published::kD55);
  ui.radiobutton_cie1976->click();
  EXPECT_EQ(ui.stackWidget_chromaticity_diagram->currentIndex(), 1);
  ui.radiobutton_cie1931->click();
  EXPECT_EQ(ui.stackWidget_chromaticity_diagram->currentIndex(), 0);
}

// Of the first window shown after the start, too.
TEST(TargetEditing, StartsACustomColourSpaceFromTheStandardOneShownLast) {
  for (const int mode : {Setting::kAdvancedMode, Setting::kBasicMode}) {
    SCOPED_TRACE(mode);
    TargetsApp app(ShippedBench("wide.ini"), mode);
    const AdvancedDialogUi& ui = app.ui;
    // Opens an edit, picks "Custom" without touching a number and cancels, so that every call
    // starts from the target selected at that moment.
    const auto expect_custom_from = [&](const Primaries& primaries) {
      app.Add();
      app.Choose(ui.combobox_gamut, "Custom");
      const QDoubleSpinBox* boxes[] = {ui.spinbox_red_x,   ui.spinbox_red_y,  ui.spinbox_green_x,
                                       ui.spinbox_green_y, ui.spinbox_blue_x, ui.spinbox_blue_y};
      // i / 2 picks the primary and i % 2 its coordinate, so i = 3 is the y of green. The boxes
      // above have to keep that order.
      for (int i = 0; i < 6; ++i) EXPECT_NEAR(boxes[i]->value(), primaries[i / 2][i % 2], 1e-9);
      EXPECT_THAT(AimOf(app), HasPrimaries(primaries));
      EXPECT_THAT(app.Diagram(ui.graphicsview_cie1931).target, IsTriangle(primaries));
      app.Cancel();
    };
    // Nothing has been selected yet, so this is the target that the app shows on its own after the
    // start.
    expect_custom_from(Published::kAdobeRgb);
    app.Select("photography");
    expect_custom_from(Published::kSrgb);
  }
}

TEST(TargetEditing, DrawsNoTriangleForTheNativeGamutOrPrimariesOnOneLine) {
  TargetsApp app;
  const AdvancedDialogUi& ui = app.ui;
  app.Add();
  app.Choose(ui.combobox_gamut, "Native");
  for (const QGraphicsView* p_view : {ui.graphicsview_cie1931, ui.graphicsview_cie1976}) {
    EXPECT_FALSE(app.Diagram(p_view).target);
    // The target stays in the legend although it has no triangle, and its entry says why.
    EXPECT_THAT(app.Diagram(p_view).legend, ElementsAre("Target = Native", "sRGB", "AdobeRGB"));
  }
  EXPECT_FALSE(ui.label_red_value->isVisible());

  // All three points have y = 0.25, so the triangle would have no area.
  app.EnterPrimaries({{{0.5, 0.25}, {0.25, 0.25}, {0.125, 0.25}}});
  EXPECT_FALSE(app.Diagram(ui.graphicsview_cie1931).target);

  app.Choose(ui.combobox_gamut, "sRGB");
  // The target joins the sRGB and AdobeRGB triangles that the legend named above.
  EXPECT_EQ(app.Diagram(ui.graphicsview_cie1931).triangle_count, 3);
  EXPECT_EQ(app.Diagram(ui.graphicsview_cie1931).legend.value(0), "Target");
  EXPECT_TRUE(ui.label_red_value->isVisible());
}

TEST(TargetEditing, AimsAtTheWhiteThatUntouchedEditorsShow) {
  TargetsApp app;
  const AdvancedDialogUi& ui = app.ui;
  app.Select("photography");
  app.Add();
  app.Choose(ui.combobox_whitepoint, "Custom");
  // The box has three decimals and shows D55 rounded. As long as nobody types into it, the record
  // keeps the exact white, so opening the editor must not move the target.
  EXPECT_EQ(ui.spinbox_white_point_x->value(), 0.332);
  EXPECT_EQ(ui.spinbox_white_point_y->value(), 0.347);
  EXPECT_THAT(AimOf(app).white, HasXy(Published::kD55));

  // Daylight of 7719 K.
  app.Choose(ui.combobox_whitepoint, "CCT");
  EXPECT_EQ(ui.spinbox_cct->value(), 7719);
  EXPECT_THAT(AimOf(app).white, HasXy(Xy{0.2967, 0.3124}));

  app.SaveAs("daylight");
  // Another target comes in between, so that 7719 has to be read back from the saved target and is
  // not just left over in the box.
  app.Select("printing_AdobeRGB");
  app.Select("daylight");
  EXPECT_EQ(ui.spinbox_cct->value(), 7719);
  app.Edit();
  app.Choose(ui.combobox_whitepoint, "Custom");
  // Shown as 0.297, while the target keeps 0.2967. Reading the white back from the box would shift
  // it.
  EXPECT_EQ(ui.spinbox_white_point_x->value(), 0.297);
  EXPECT_THAT(AimOf(app).white, HasXy(Xy{0.2967, 0.3124}));
}

TEST(TargetEditing, TheDicomCurveFixesTheLuminanceAtNative) {
  TargetsApp app;
  const AdvancedDialogUi& ui = app.ui;
  app.Add();
  // A custom luminance is chosen first, so that the curve has something to take back. It must
  // change the record as well as the box, and also hide the custom editor.
  app.Choose(ui.combobox_luminance, "Custom");
  app.Choose(ui.combobox_gamma, "DICOM GSDF");
  EXPECT_EQ(ui.combobox_luminance->currentText(), "Native");
  EXPECT_EQ(app.p_calibration_data_->GetCurrentData().luminance, LuminanceType::Native);
  EXPECT_FALSE(ui.combobox_luminance->isEnabled());
  EXPECT_FALSE(ui.widget_luminance_custom->isVisible());

  // Any lock on the luminance ends with the curve that caused it.
  app.Choose(ui.combobox_gamma, "2.4");
  EXPECT_TRUE(ui.combobox_luminance->isEnabled());
}

TEST(TargetEditing, RefusesAColourSpaceBeyondTheMonitorsClassAndShowsTheOneThatStays) {
  // Maps each model to the colour spaces it must refuse. The last one refuses neither of the two.
  const std::map<std::string, QStringList> refused = {
      {"QX5106-4K", {"AdobeRGB", "DCI_P3"}}, {"QX5109", {"AdobeRGB"}}, {"QX5111-4K", {}}};
  for (const auto& [model, names] : refused) {
    TargetsApp app(BenchWithModel(model));
    app.Add();
    for (const auto& [name, primaries] : std::map<QString, Primaries>{
             {"AdobeRGB", Published::kAdobeRgb}, {"DCI_P3", Published::kP3}}) {
      SCOPED_TRACE(model + " " + name.toStdString());
      // Starts each try from sRGB, so a refused choice has a known colour space to fall back to.
      app.Choose(app.ui.combobox_gamut, "sRGB");
      app.Choose(app.ui.combobox_gamut, name);
      const bool is_refused = names.contains(name);
      const QString message = "This color space " + name + " is not supported on this monitor !";
      // The bool serves as the count of messages: one copy if the choice is refused, an empty
      // vector if not.
      EXPECT_EQ(app.user.TakeMessages(), std::vector<QString>(is_refused, message));
      EXPECT_EQ(app.ui.combobox_gamut->currentText(), is_refused ? "sRGB" : name);
      EXPECT_THAT(AimOf(app), HasPrimaries(is_refused ? Published::kSrgb : primaries));
    }
  }
}

TEST(TargetEditing, ShowsTheTrueFiguresOfAPresetThatTheMonitorRefuses) {
  TargetsApp app(BenchWithModel("QX5109"));
  // The preset is selected in spite of the message, and its message is taken here so that it does
  // not mix with later ones.
  app.Select("printing_AdobeRGB");
  EXPECT_EQ(app.user.TakeMessages().size(), 1U);
  app.Add();
  app.Choose(app.ui.combobox_gamut, "sRGB");
  // Cancel has to bring back the preset's own gamut, even though choosing it by hand would be
  // refused on this monitor.
  app.Cancel();
  EXPECT_EQ(app.ui.combobox_gamut->currentText(), "AdobeRGB");
  EXPECT_EQ(app.ui.label_green_value->text(), "0.210, 0.710");
  EXPECT_THAT(AimOf(app), HasPrimaries(Published::kAdobeRgb));
}

TEST(TargetEditing, OffersAMonitorWithoutHardwareCalibrationOneFixedTarget) {
  TargetsApp app(ShippedBench("office.ini"));
  const AdvancedDialogUi& ui = app.ui;
  EXPECT_THAT(EntriesOf(ui.combobox_calibration_settings), ElementsAre("Software Calibration"));
  EXPECT_EQ(ui.combobox_gamma->currentText(), "2.2");
  EXPECT_EQ(ui.combobox_luminance->currentText(), "Native");
  // The record is checked too, because the boxes could show 2.2 while a different curve lay behind
  // them.
  EXPECT_EQ(AimOf(app).gamma, GammaValue::Formula(GammaValue::kPower, 2.2));
  for (const QWidget* p_widget : std::initializer_list<const QWidget*>{
           ui.pushbutton_calibration_add, ui.widget_uniformity_correction, ui.widget_saveto,
           ui.widget_lastcalibration, ui.label_red_value}) {
    EXPECT_FALSE(p_widget->isVisible()) << p_widget->objectName().toStdString();
  }
  EXPECT_FALSE(ui.combobox_gamut->isEnabled());
}

TEST(TargetEditing, NeverRunsAGridThatCannotBeMeasuredOrCorrected) {
  {
    Bench::BenchFile file = ShippedBench("wide.ini");
    file.sensors[0].kind = "SpyderX";
    TargetsApp app(file);
    app.Choose(app.ui.combobox_uniformity_correction, "3 x 3");
    // The refused grid falls back to "Off" and not to the "3 x 3" chosen before it.
    app.Choose(app.ui.combobox_uniformity_correction, "7 x 3");
    EXPECT_THAT(app.user.TakeMessages(),
                ElementsAre("Colorimeter SpyderX 7x3 uniformity correction is not supported."));
    EXPECT_EQ(app.ui.combobox_uniformity_correction->currentText(), "Off");
    EXPECT_EQ(app.p_calibration_data_->GetCurrentData().uniformity, 0);

    app.Select("sRGB");
    // Saved with a grid that this sensor accepts, so the target in the file has uniformity 2.
    app.Choose(app.ui.combobox_uniformity_correction, "5 x 5");
    app.Add();
    app.SaveAs("even");
    EXPECT_EQ(app.p_calibration_data_->GetCurrentData().uniformity, 2);
  }
  // The first app has ended with its block, and this one finds "even" on disk. Its monitor cannot
  // use the grid, so the stored 2 must become 0 when the target is selected.
  TargetsApp app(ShippedBench("compact.ini"));
  app.Select("even");
  EXPECT_FALSE(app.ui.combobox_uniformity_correction->isEnabled());
  EXPECT_EQ(app.p_calibration_data_->GetCurrentData().uniformity, 0);
}

TEST(TargetEditing, KeepsTheFurtherSettingsForEveryTargetOnceTheyAreConfirmed) {
  TargetsApp app;
  app.Click(app.ui.pushbutton_more_settings);
  // findChild returns null if there is no such dialog, so the pointer is tested before its first
  // use below.
  auto* p_dialog = app.p_advance_dialog_->findChild<MoreSettingDialog*>();
  ASSERT_TRUE(p_dialog && p_dialog->isVisible());
  p_dialog->findChild<QComboBox*>("combobox_iccprofile_version")->setCurrentIndex(1);
  app.Click(p_dialog->findChild<QPushButton*>("pushbutton_ok_2"));

  // Selecting a target loads another record, and the confirmed setting has to be in that one as
  // well.
  app.Select("sRGB");
  EXPECT_EQ(app.p_calibration_data_->GetCurrentData().icc_version, 1);
  // A new Setting reads the stored value, which shows that OK also saved it and did not just
  // change the open record.
  EXPECT_EQ(Setting().LoadProfileSettings().icc_version, 1);
  EXPECT_THAT(app.user.TakeMessages(), IsEmpty());
}

}  // namespace
