// The application for a user whose locale writes 2,45 for 2.45, in Qt and in the C library.
#include <QDir>
#include <QProcess>
#include <QTest>
#include <clocale>

#include "Calibration/Record/CalibrationRecordTool.h"
#include "tests/Pellucor/Architecture/Controller/Targets/TargetsApp.h"

namespace {

class DecimalComma : public testing::Test {
 protected:
  // The machine need not have the locale, so it is compiled here.
  void SetUp() override {
    ASSERT_EQ(QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8",
                                              QDir::temp().filePath("de_DE.UTF-8")}),
              0);
    // The C library looks for compiled locales under this path, so it has to be set before
    // setlocale is called.
    qputenv("LOCPATH", QFile::encodeName(QDir::tempPath()));
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    QLocale::setDefault(QLocale::German);
  }

  void TearDown() override { LeaveLocale(); }

  // Runs in the middle of a test and again in TearDown, which changes nothing more the second
  // time. LOCPATH goes first, because setlocale with an empty name then reads the environment.
  static void LeaveLocale() {
    qunsetenv("LOCPATH");
    std::setlocale(LC_ALL, "");
    QLocale::setDefault(QLocale::system());
  }
};

// Types key by key, so the text passes through the box's own validator as it does for a user. The
// tab at the end leaves the box and completes the entry.
void Type(QDoubleSpinBox* p_box, const QString& text) {
  p_box->selectAll();
  QTest::keyClicks(p_box, text + '\t');
}

TEST_F(DecimalComma, ATypedTargetIsReachedAndItsRecordReadsTheSameInAnotherLocale) {
  TargetsApp app;
  app.Select("sRGB");
  app.Add();
  app.Choose(app.ui.combobox_whitepoint, "Custom");
  Type(app.ui.spinbox_white_point_x, "0,325");
  Type(app.ui.spinbox_white_point_y, "0,341");
  app.Choose(app.ui.combobox_gamma, "Custom");
  Type(app.ui.spinbox_gamma, "2,45");
  app.SaveAs("mine");

  app.Calibrate();

  const Xy white{0.325, 0.341};
  EXPECT_THAT(app.Light(255, 255, 255), HasXyWithin(white, 0.001));
  // The record was written under the decimal comma and is read without it, so numbers stored in
  // the form of the locale would not come back as 2.45 and 0.325.
  LeaveLocale();
  const auto records = CalibrationRecordTool().GetCalibrationRecords();
  ASSERT_EQ(records.size(), 1U);
  EXPECT_DOUBLE_EQ(records[0].target.GetGammaValue(), 2.45);
  EXPECT_THAT(records[0].target.GetUserTargetColorSpace().white, HasXy(white));
  EXPECT_NEAR(records[0].target.GetMeasuredWhiteLuminance(), app.Light(255, 255, 255).Y, 1);
}

}  // namespace
