// The verification page, and verifications from it.
#include <lcms2.h>

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsView>
#include <functional>

#include "Pellucor/Data/VerificationDataCenter.h"
#include "Pellucor/Dialog/MoreSettingDialog.h"
#include "tests/Pellucor/Architecture/Controller/Targets/TargetsApp.h"
#include "tests/support/App/AdvancedWindow.h"
#include "tests/support/Paths.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In the order that VerificationFigures joins them: CCT with its unit, then x and y of white, red,
// green and blue.
constexpr char kAdobeRgbFigures[] = "6503 K 0.313 0.329 0.640 0.330 0.210 0.710 0.150 0.060";
constexpr char kPhotographyFigures[] = "5502 K 0.332 0.347 0.640 0.330 0.300 0.600 0.150 0.060";
constexpr char kBrowse[] = "Browsing ICC Profile";

enum class CurveForm { Table, Formula };

// A profile that Little CMS makes. Version 2 keeps a formula as one exponent, version 4 as 'para'.
QString WriteProfile(const QString& name, double version, const Primaries& primaries,
                     const Xy& white, double gamma, CurveForm form) {
  std::array<cmsUInt16Number, 1024> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Dividing by 1023 puts the last entry at exactly 65535. With a gamma of 2, entry 512 would be
    // 65535 * (512 / 1023)^2, rounded to 16416.
    table[i] = std::lround(65535 * std::pow(i / 1023.0, gamma));
  }
  cmsToneCurve* p_curve = form == CurveForm::Table
                              ? cmsBuildTabulatedToneCurve16(nullptr, table.size(), table.data())
                              : cmsBuildGamma(nullptr, gamma);
  // The three channels share one curve, so it is freed once, after the profile is closed.
  cmsToneCurve* curves[] = {p_curve, p_curve, p_curve};
  const auto point = [](const Xy& xy) { return cmsCIExyY{xy[0], xy[1], 1}; };
  const cmsCIExyY white_point = point(white);
  const cmsCIExyYTRIPLE triple{point(primaries[0]), point(primaries[1]), point(primaries[2])};
  cmsHPROFILE profile = cmsCreateRGBProfile(&white_point, &triple, curves);
  // The version has to be set before the save, which writes it into the file's header.
  cmsSetProfileVersion(profile, version);
  // A second call with the same name replaces the earlier file, so a test can go on using one name
  // as long as it browses again.
  QString path = QDir::home().filePath(name);
  EXPECT_TRUE(cmsSaveProfileToFile(profile, QFile::encodeName(path)));
  cmsCloseProfile(profile);
  cmsFreeToneCurve(p_curve);
  return path;
}

// The name has two dots on purpose: the page is expected to show only "cinema", the part before
// the first.
QString WriteP3Profile(const QString& name = "cinema.d50.icc") {
  return WriteProfile(name, 4.3, Published::kP3, Published::kD50, 2.6, CurveForm::Table);
}

// Checks one choice in three places: the box's entry, the figures beside it and the diagram. The
// CCT is left out of the comparison.
void ExpectShown(const TargetsApp& app, const QString& entry, const Primaries& primaries,
                 const Xy& white) {
  EXPECT_EQ(app.ui.combobox_profile->currentText(), entry);
  // The CCT takes up two pieces, as "6503 K" splits into "6503" and "K"; the eight coordinates
  // follow.
  const QStringList figures = app.VerificationFigures().split(' ').mid(2);
  for (int i = 0; const Xy& point : {white, primaries[0], primaries[1], primaries[2]}) {
    // The page shows three decimals, so rounding alone can shift a value by 0.0005: 0.3586 is
    // shown as 0.359, which is 0.0004 away. A missing figure reads as 0 and fails the comparison
    // instead of reading past the list.
    for (const double value : point) EXPECT_NEAR(figures.value(i++).toDouble(), value, 0.00051);
  }
  const DiagramContent diagram = app.Diagram(app.ui.graphicsview_cie_verification);
  EXPECT_THAT(diagram.target, IsTriangle(primaries));
  EXPECT_THAT(diagram.white, IsDrawnAt(white));
  EXPECT_EQ(diagram.triangle_count, 1);
  EXPECT_THAT(diagram.legend, ElementsAre("Target"));
}

TEST(VerificationSettings, ShowTheirOwnRecordWhateverTheCalibrationPageDoes) {
  TargetsApp app;
  const AdvancedDialogUi& ui = app.ui;
  EXPECT_EQ(app.VerificationFigures(), kAdobeRgbFigures);
  app.Add();
  app.Choose(ui.combobox_whitepoint, "Native");
  app.EnterPrimaries(Published::kP3);
  app.SaveAs("native white");
  // The new target starts from the one just saved. Only its white is changed here, yet the last
  // check of this test expects P3 primaries for "mine".
  app.Add();
  app.Choose(ui.combobox_whitepoint, "CCT");
  app.Enter(ui.spinbox_cct, 5003);
  app.SaveAs("mine");

  // The calibration page shows a CCT white and custom primaries.
  app.OpenVerificationPage();
  // "native white" was saved too but is not offered. A saved target with a CCT white is listed
  // after the built-in ones and before the browse entry.
  EXPECT_THAT(EntriesOf(ui.combobox_profile),
              ElementsAre("AdobeRGB", "sRGB", "DCI-P3", "photography", "web Design",
                          "printing_AdobeRGB", "mine", kBrowse));
  app.Choose(ui.combobox_profile, "photography");
  ExpectShown(app, "photography", Published::kSrgb, Published::kD55);

  app.OpenCalibrationPage();
  app.Select("sRGB");
  app.OpenVerificationPage();
  // The calibration page now stands at sRGB, while the verification page still has the record
  // chosen on it before.
  ExpectShown(app, "photography", Published::kSrgb, Published::kD55);
  app.Choose(ui.combobox_profile, "mine");
  ExpectShown(app, "mine", Published::kP3, {0.3457, 0.3586});
  EXPECT_EQ(app.p_calibration_data_->GetCurrentVerData().name, "mine");
}

// Every refill of the list shows its first entry, and a verification then takes that record.
TEST(VerificationSettings, TakeTheFirstRecordAgainWheneverTheListIsRefilled) {
  TargetsApp app;
  const auto expect_first_record = [&] {
    ExpectShown(app, "AdobeRGB", Published::kAdobeRgb, Published::kD65);
    EXPECT_EQ(app.p_calibration_data_->GetCurrentVerData().name, "AdobeRGB");
  };
  // Moves the page away from its first record, and checks that the stored record has followed the
  // box.
  const auto verify_against = [&](const QString& entry) {
    app.OpenVerificationPage();
    app.Choose(app.ui.combobox_profile, entry);
    EXPECT_EQ(app.p_calibration_data_->GetCurrentVerData().name, entry.toStdString());
  };
  app.Select("photography");
  app.Add();
  app.SaveAs("mine");
  // Nothing runs while the table is built; the loop calls each action in turn. Each one has to
  // leave "mine" in the list, because the next round chooses it again.
  const std::vector<std::pair<std::string, std::function<void()>>> refills = {
      {"switch to the basic window and back",
       [&] {
         Choose(*app.p_advance_dialog_, AdvancedMenu::Basic);
         Click(app.p_basic_dialog_->findChild<QWidget*>("button_item3_text"));
       }},
      {"add a target and cancel",
       [&] {
         app.Add();
         app.Cancel();
       }},
      {"edit the target and save it",
       [&] {
         app.Select("mine");
         app.Edit();
         app.Choose(app.ui.combobox_whitepoint, "D50");
         app.SaveAs("mine");
       }},
      {"change the language",
       [&] {
         QEvent change(QEvent::LanguageChange);
         // sendEvent delivers the event before it returns, so the list is already refilled when
         // the page is opened, and the event can live on the stack.
         QCoreApplication::sendEvent(app.p_advance_dialog_.get(), &change);
       }},
  };
  for (const auto& [what, refill] : refills) {
    SCOPED_TRACE(what);
    // Without this step the first record might simply have stayed chosen, and the check after the
    // refill would prove nothing.
    verify_against("mine");
    app.OpenCalibrationPage();
    refill();
    app.OpenVerificationPage();
    expect_first_record();
  }

  // Deleting also refills the list, but it stands outside the table because it takes away the
  // entry that the loop relies on.
  verify_against("mine");
  app.OpenCalibrationPage();
  app.Select("mine");
  // The answer has to be ready before the click, which brings up the question.
  app.user.Answer(QMessageBox::Yes);
  app.Click(app.ui.pushbutton_calibration_minus);
  app.OpenVerificationPage();
  expect_first_record();
  EXPECT_FALSE(EntriesOf(app.ui.combobox_profile).contains("mine"));
}

TEST(VerificationSettings, KeepABrowsedProfileOnlyUntilTheListIsRefilled) {
  TargetsApp app;
  app.Add();
  app.Choose(app.ui.combobox_whitepoint, "Native");
  app.SaveAs("native white");
  app.OpenVerificationPage();
  app.Browse(WriteP3Profile());
  ExpectShown(app, kBrowse, Published::kP3, Published::kD50);
  EXPECT_EQ(app.ui.label_profile_name->text(), "cinema");
  EXPECT_THAT(app.Diagram(app.ui.graphicsview_cie1931).target, IsTriangle(Published::kP3));

  // With 120 letters the name does not fit its label: the label ends in an ellipsis, and the tool
  // tip keeps the name in full, without the file's extension.
  const QString long_name(120, 'w');
  app.Browse(WriteProfile(long_name + ".icm", 2.1, Published::kSrgb, Published::kD55, 2.2,
                          CurveForm::Formula));
  EXPECT_TRUE(app.ui.label_profile_name->text().endsWith("w…"));
  EXPECT_EQ(app.ui.label_profile_name->toolTip(), long_name);

  // Choosing a calibration target leaves the list as it is.
  app.OpenCalibrationPage();
  app.Select("sRGB");
  app.OpenVerificationPage();
  ExpectShown(app, kBrowse, Published::kSrgb, Published::kD55);

  // Adding one refills it; the profile stays in store until it is browsed again.
  app.OpenCalibrationPage();
  app.Add();
  app.SaveAs("another");
  app.OpenVerificationPage();
  ExpectShown(app, "AdobeRGB", Published::kAdobeRgb, Published::kD65);
  // The label is cleared along with the choice, while the store still holds the name, as checked
  // below.
  EXPECT_EQ(app.ui.label_profile_name->text(), "");
  const VerificationDataCenter& store = *app.p_calibration_delegate_->GetVerificationDataCenter();
  EXPECT_EQ(store.GetProfileName(), long_name.toStdString());

  app.Choose(app.ui.combobox_profile, "DCI-P3");
  ExpectShown(app, "DCI-P3", Published::kP3, Published::kD65);
  // Neither browsed profile led to a message, so both were accepted: the version 4 table and the
  // version 2 formula.
  EXPECT_THAT(app.user.TakeMessages(), IsEmpty());
}

TEST(VerificationSettings, FallBackToTheFirstRecordAndStoreNothingOfABadProfile) {
  TargetsApp app;
  app.OpenVerificationPage();
  const QString good = WriteP3Profile();
  const QByteArray bytes = ReadFile(good);
  const auto write = [](const QString& name, const QByteArray& content) {
    WriteFile(QDir::home().filePath(name), content);
    return QDir::home().filePath(name);
  };
  // In turn: a cancelled dialog, a file cut in half, plain text, a huge tag count and a
  // well-formed version 4 profile whose curves are formulas. The tag count is the four bytes after
  // the 128-byte ICC header.
  const QStringList paths = {
      "", write("cut.icc", bytes.left(bytes.size() / 2)), write("text.icc", "no profile"),
      write("tags.icc", QByteArray(bytes).replace(128, 4, "\x7F\xFF\xFF\xFF")),
      WriteProfile("para.icc", 4.3, Published::kSrgb, Published::kD65, 2.2, CurveForm::Formula)};
  const VerificationDataCenter& store = *app.p_calibration_delegate_->GetVerificationDataCenter();
  for (const QString& path : paths) {
    SCOPED_TRACE(path.toStdString());
    // Browsing the good profile first moves the page off its first record and gives the store
    // known content. Only then do the checks show both the fall back and that the store was left
    // alone.
    app.Browse(good);
    const Gamut stored = store.GetGamut();
    app.Browse(path);
    EXPECT_EQ(app.user.TakeMessages(),
              std::vector<QString>(!path.isEmpty(),
                                   "The ICC profile is not supported for verification!"));
    ExpectShown(app, "AdobeRGB", Published::kAdobeRgb, Published::kD65);
    EXPECT_EQ(app.ui.label_profile_name->text(), "");
    EXPECT_EQ(store.GetGamut(), stored);
    EXPECT_EQ(store.GetProfileName(), "cinema");
  }
}

TEST(VerificationSettings, CountThePatchesAndKeepOnlyAGridThatCanBeMeasured) {
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.sensors[0].kind = "SpyderX";
  TargetsApp app(file);
  const AdvancedDialogUi& ui = app.ui;
  const VerificationDataCenter& store = *app.p_calibration_delegate_->GetVerificationDataCenter();
  app.OpenVerificationPage();
  EXPECT_EQ(ui.label_pattern_value->text(), "32");
  app.Choose(ui.combobox_test_pattern, "ISO_12646");
  EXPECT_EQ(ui.label_pattern_value->text(), "134");
  app.Choose(ui.combobox_test_pattern, "RGB Gamma");
  app.Choose(ui.combobox_uniformity, "5 x 5");
  app.Choose(ui.combobox_profile, "sRGB");
  EXPECT_EQ(ui.label_pattern_value->text(), "129");
  // The store holds numbers rather than the entries' texts: 3 stands for "RGB Gamma", and below it
  // 2 stands for "5 x 5" and 0 for "Off".
  EXPECT_EQ(store.GetTestPattern(), 3);
  EXPECT_EQ(store.GetUniformityVerification(), 2);

  app.Choose(ui.combobox_uniformity, "7 x 3");
  EXPECT_EQ(app.user.TakeMessages().size(), 1U);
  // A refused grid does not bring back the earlier "5 x 5"; both the box and the store go to
  // "Off".
  EXPECT_EQ(ui.combobox_uniformity->currentText(), "Off");
  EXPECT_EQ(store.GetUniformityVerification(), 0);
}

// One calibration serves all the verifications below, so they differ only in what they compare
// with. Matching targets have to stay within 1.0 and others have to exceed 1.5; the gap keeps a
// borderline mean from counting as either.
TEST(VerificationRun, PassesTheTargetThatWasCalibratedToAndFailsAnother) {
  TargetsApp app;
  app.Select("photography");
  app.Calibrate();
  app.OpenVerificationPage();
  const auto verify_profile = [&](double version, const Primaries& primaries, CurveForm form) {
    app.Browse(WriteProfile("other.icc", version, primaries, Published::kD55, 2.2, form));
    return app.Verify();
  };

  app.Choose(app.ui.combobox_profile, "photography");
  EXPECT_LE(app.Verify(), 1.0);
  // This profile and the next describe the calibrated target again, once as a version 2 formula
  // and once as a version 4 table. Only the primaries differ in the third.
  EXPECT_LE(verify_profile(2.1, Published::kSrgb, CurveForm::Formula), 1.0);
  EXPECT_LE(verify_profile(4.3, Published::kSrgb, CurveForm::Table), 1.0);
  EXPECT_GT(verify_profile(4.3, Published::kP3, CurveForm::Table), 1.5);

  // A cancelled browse shows the first record, and that is what the run takes.
  app.Browse("");
  EXPECT_GT(app.Verify(), 1.5);
  // The large mean alone would not tell which target was used, so the primaries that the run took
  // are checked as well.
  EXPECT_THAT(app.p_calibration_delegate_->GetCalibrationTarget().GetUserTargetColorSpace(),
              HasPrimaries(Published::kAdobeRgb));
}

// The bench file, and the row of the profile's version.
class OwnProfile : public testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(OwnProfile, VerifiesRightAfterItsCalibration) {
  const auto& [bench_name, version_row] = GetParam();
  TargetsApp app(ShippedBench(QString::fromStdString(bench_name + ".ini")));
  app.Click(app.ui.pushbutton_more_settings);
  // The dialog is looked up among the advanced window's children, so it has to be opened by the
  // click above first.
  const auto* p_dialog = app.p_advance_dialog_->findChild<MoreSettingDialog*>();
  p_dialog->findChild<QComboBox*>("combobox_iccprofile_version")->setCurrentIndex(version_row);
  app.Click(p_dialog->findChild<QPushButton*>("pushbutton_ok_2"));
  const QString path = app.Calibrate("own");
  // Byte 8 of an ICC header is the major version, so row 0 has to give 2 and row 1 has to give 4.
  EXPECT_EQ(ReadFile(path).at(8), version_row == 0 ? 2 : 4);

  app.OpenVerificationPage();
  app.Browse(path);
  // The added slash makes path() return the proposed folder itself: "/a/b/" gives "/a/b", where
  // "/a/b" would give only "/a".
  EXPECT_EQ(QFileInfo(app.user.ProposedPath() + "/").path(), QFileInfo(path).path());
  EXPECT_EQ(app.ui.label_profile_name->text(), "own");
  const double mean = app.Verify();
  // Puts the mean into the test report, where it can be read even if the limit below is met.
  RecordProperty("mean_delta_e", std::to_string(mean));
  EXPECT_LE(mean, 1.0);
}

// Two benches times two version rows make four runs.
INSTANTIATE_TEST_SUITE_P(HardwareAndSoftware, OwnProfile,
                         testing::Combine(testing::Values("wide", "office"),
                                          testing::Values(0, 1)));

}  // namespace
