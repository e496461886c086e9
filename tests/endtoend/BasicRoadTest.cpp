// A new user's road through the real windows, judged by the bench's true light and by Little CMS.
#include <gmock/gmock.h>
#include <lcms2.h>

#include <Eigen/Dense>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <cmath>

#include "Calibration/Record/CalibrationRecordTool.h"
#include "tests/support/App/AdvancedWindow.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/Gui/PatchWindowUser.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RunningApp/RunningApp.h"

namespace {

using Eigen::Vector3d;
using testing::ElementsAre;

constexpr Bench::Signal kWhite{255, 255, 255};

// The sRGB primaries with this white and this tone curve.
struct Aim {
  // Relative XYZ with Y = 1, as FromXy gives it. The absolute level is in luminance, which DeltaE
  // leaves out and the tests compare with the light of white on its own.
  Vector3d white;
  double (*decode)(double signal);
  double luminance;
};

// Turns a chromaticity into XYZ at Y = 1, so y must not be zero. (0.3127, 0.3290) gives about
// (0.9505, 1, 1.0891).
Vector3d FromXy(double x, double y) { return {x / y, 1.0, (1.0 - x - y) / y}; }
// Signal and result both run from 0 to 1. The straight piece near black joins the power curve at
// 0.04045; 128 / 255 takes the power branch and gives about 0.216.
double SrgbCurve(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double Power22(double v) { return std::pow(v, 2.2); }

// Compares the light that the aim asks for with the light that the monitor really gives, as a
// CIEDE2000 distance. Both are relative to white, so a monitor that is only too dark or too bright
// still scores zero.
double DeltaE(const Bench::Monitor& monitor, const Aim& aim, Bench::Signal signal) {
  Eigen::Matrix3d primaries;
  // Each FromXy fills one column: red, green, blue.
  primaries << FromXy(0.64, 0.33), FromXy(0.30, 0.60), FromXy(0.15, 0.06);
  const Vector3d drive =
      (Vector3d(signal.red, signal.green, signal.blue) / 255).unaryExpr(aim.decode);
  // The inverse gives the amount of each primary that adds up to the aim's white, and the decoded
  // signal scales these amounts. At 255, 255, 255 the drive is all ones and the result is the
  // white itself.
  const Vector3d wanted = primaries * (primaries.inverse() * aim.white).cwiseProduct(drive);
  const Bench::Xyz light = monitor.TrueLight(signal);
  const Vector3d shown = Vector3d(light.X, light.Y, light.Z) / monitor.TrueLight(kWhite).Y;

  // Both colors are taken relative to the aim's white, not the monitor's own. A tinted monitor
  // white therefore counts as an error instead of being adapted away.
  const auto lab =
      [white = cmsCIEXYZ{aim.white[0], aim.white[1], aim.white[2]}](const Vector3d& color) {
        const cmsCIEXYZ xyz{color[0], color[1], color[2]};
        cmsCIELab result;
        cmsXYZ2Lab(&white, &result, &xyz);
        return result;
      };
  const cmsCIELab first = lab(wanted);
  const cmsCIELab second = lab(shown);
  return cmsCIE2000DeltaE(&first, &second, 1, 1, 1);
}

// The patches hold fractions from 0 to 1, rounded here to the 8-bit signals that TrueLight takes:
// 0.5 becomes 128.
double MeanDeltaE(const Bench::Monitor& monitor, const Aim& aim) {
  const std::vector<RGBPattern> patches = PatternIEC61966().patterns;
  double sum = 0.0;
  for (const RGBPattern& patch : patches) {
    sum +=
        DeltaE(monitor, aim, {qRound(patch.r * 255), qRound(patch.g * 255), qRound(patch.b * 255)});
  }
  return sum / static_cast<double>(patches.size());
}

// A failed assertion leaves only this function, so the caller goes on with its next step.
void Click(QWidget& window, const QString& name) {
  auto* p_widget = window.findChild<QWidget*>(name);
  ASSERT_TRUE(p_widget && p_widget->isVisible()) << name.toStdString();
  QTest::mouseClick(p_widget, Qt::LeftButton);
}

// The preset's id is part of its button's name: 2 clicks button_calibration2_text.
void ChooseDevicesAndPreset(RunningApp& app, int preset_id) {
  Click(*app.p_select_dialog_, "pushbutton_basic_icon");
  Click(*app.p_basic_dialog_, "button_monitor1_text");
  Click(*app.p_basic_dialog_, "button_colorimeter1_text");
  Click(*app.p_basic_dialog_, QString("button_calibration%1_text").arg(preset_id));
}

// Ends back in the basic window. Gives the average delta E that the result page showed.
double CalibrateAndSave(RunningApp& app) {
  // Both helpers must live through the run and the save, so they are made before the Start click.
  const PatchWindowUser patch_user;
  ModalScript user;
  Click(*app.p_basic_dialog_, "pushbutton_start_calibration_basic");
  FormNewResultPage* p_page = app.WaitForRunEnd() ? RunningApp::ResultPage() : nullptr;
  // NAN fails any EXPECT_NEAR on the result, so a run without a result page cannot pass as a good
  // average.
  if (!p_page) return NAN;
  const double reported = p_page->findChild<QLabel*>("label_average_measured")->text().toDouble();

  // Set before the click, because a modal file dialog can hold the click until it is answered.
  user.ChooseFile("mine");
  Click(*p_page, "pushbutton_save_report");
  p_page->close();
  EXPECT_THAT(user.TakeMessages(), ElementsAre("Save ICC and record successfully."));
  EXPECT_THAT(RunningApp::VisibleWindows(), ElementsAre(app.p_basic_dialog_.get()));
  EXPECT_FALSE(app.bench.GetMonitor().State().osd_locked);
  EXPECT_EQ(CalibrationRecordTool().GetCalibrationRecords().size(), 1U);
  return reported;
}

using Profile = std::unique_ptr<void, decltype(&cmsCloseProfile)>;

Profile AssociatedProfile(const Bench::Monitor& monitor) {
  // The handle is null when the file cannot be opened, and then the deleter is not called.
  return {cmsOpenProfileFromFile(qPrintable(monitor.State().profile), "r"), &cmsCloseProfile};
}

struct HardwarePreset {
  const char* name;
  int id;
  // Counts from 1, while the combo box that chooses it counts from 0.
  int slot;
  Aim aim;
};

// GoogleTest finds this by its name and shows the preset's name for the parameter.
void PrintTo(const HardwarePreset& preset, std::ostream* p_stream) { *p_stream << preset.name; }

class BasicRoad : public testing::TestWithParam<HardwarePreset> {};

TEST_P(BasicRoad, CalibratesTheChosenSlotAndNoOtherToThePreset) {
  const auto& [name, id, slot, aim] = GetParam();
  RunningApp app(Setting::kSelectMode);
  Bench::Monitor& monitor = app.bench.GetMonitor();
  // The monitor must start clearly off the aim, or the limits below would hold without any
  // calibration.
  ASSERT_GT(MeanDeltaE(monitor, aim), 3.0);

  ChooseDevicesAndPreset(app, id);
  const BasicDialogUi& form = app.p_basic_dialog_->ui_;
  form.combobox_page_target->setCurrentIndex(slot - 1);
  const double reported = CalibrateAndSave(app);

  EXPECT_LE(DeltaE(monitor, aim, kWhite), 1.0);
  EXPECT_LE(MeanDeltaE(monitor, aim), 0.5);
  // Ties the figure that the user reads to the true light, which the program itself never sees.
  EXPECT_NEAR(reported, MeanDeltaE(monitor, aim), 0.25);
  EXPECT_NEAR(monitor.TrueLight(kWhite).Y, aim.luminance, 2.0);
  // A linear ramp shows that the correction lies in the monitor and not in the graphics card.
  EXPECT_EQ(monitor.State().ramp, Platform::LinearGammaRamp());
  EXPECT_NE(AssociatedProfile(monitor), nullptr);
  EXPECT_EQ(CalibrationRecordTool().GetCalibrationRecords().at(0).profile_name, name);
  EXPECT_NE(form.label_last_calibration_time->text(), "");

  // The monitor and the form each keep their own slot, so both are switched. With slot 2 as the
  // target, 1 and 3 must be uncalibrated and show no time.
  for (const int other : {1, 2, 3}) {
    monitor.SelectSlot(other);
    form.combobox_page_target->setCurrentIndex(other - 1);
    EXPECT_EQ(monitor.State().calibrated, other == slot);
    EXPECT_EQ(form.label_last_calibration_time->text().isEmpty(), other != slot);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Presets, BasicRoad,
    testing::Values(HardwarePreset{"sRGB", 2, 2, {FromXy(0.3127, 0.3290), SrgbCurve, 120}},
                    HardwarePreset{"photography", 4, 3, {FromXy(0.3324, 0.3474), Power22, 100}}));

TEST(BasicSoftwareRoad, LeavesARampAndAProfileThatHoldsIt) {
  RunningApp app(Setting::kSelectMode, ShippedBench("office.ini"));
  const Bench::Monitor& monitor = app.bench.GetMonitor();
  const Aim aim{FromXy(0.3127, 0.3290), SrgbCurve, 120};
  ASSERT_GT(DeltaE(monitor, aim, kWhite), 3.0);

  ChooseDevicesAndPreset(app, 1);
  CalibrateAndSave(app);

  EXPECT_LE(DeltaE(monitor, aim, kWhite), 1.0);
  // White alone says nothing about the tone curve, so a middle gray is checked too.
  EXPECT_LE(DeltaE(monitor, aim, {128, 128, 128}), 1.5);
  EXPECT_NEAR(monitor.TrueLight(kWhite).Y, aim.luminance, 2.0);

  const Profile p_profile = AssociatedProfile(monitor);
  ASSERT_NE(p_profile, nullptr);
  // The tag's curves, one for each channel, belong to the profile. They must not be freed, and
  // p_profile must outlive their use.
  const auto* p_curves = static_cast<cmsToneCurve**>(cmsReadTag(p_profile.get(), cmsSigVcgtTag));
  ASSERT_NE(p_curves, nullptr);
  const Platform::GammaRamp ramp = monitor.State().ramp;
  for (int channel = 0; channel < 3; ++channel) {
    for (const int level : {32, 128, 255}) {
      // 65280 is 255 * 256, so a ramp entry of level * 256 reads as level / 255: 32768 at level
      // 128 gives 0.502. The tolerance is about 65 ramp steps.
      EXPECT_NEAR(cmsEvalToneCurveFloat(p_curves[channel], static_cast<float>(level) / 255),
                  ramp[channel][level] / 65280.0, 0.001);
    }
  }
}

// The advanced window shows its own aim for a software calibration; a look at it must not change
// what the basic window runs.
TEST(BasicSoftwareRoad, RunsThePresetsCurveWhateverTheAdvancedWindowShowed) {
  Bench::BenchFile file = ShippedBench("office.ini");
  // Added at the end, so the monitor of office.ini stays the first.
  file.monitors.push_back(ShippedBench("wide.ini").monitors.front());
  RunningApp app(Setting::kSelectMode, file);
  const BasicDialog& basic = *app.p_basic_dialog_;
  const AdvancedDialog& advanced = *app.p_advance_dialog_;
  ChooseDevicesAndPreset(app, 1);
  // Gives the target and the achieved gamma as the result page words them, or an empty list, which
  // matches no expectation, when the run fails.
  const auto gamma_of_a_run = [&] {
    const PatchWindowUser patch_user;
    ModalScript user;
    Click(*app.p_basic_dialog_, "pushbutton_start_calibration_basic");
    FormNewResultPage* p_page = app.WaitForRunEnd() ? RunningApp::ResultPage() : nullptr;
    if (!p_page) return QStringList();
    const QStringList gamma{p_page->findChild<QLabel*>("label_target_gamma")->text(),
                            p_page->findChild<QLabel*>("label_achieved_gamma")->text()};
    // Closing an unsaved result asks a question, so its answer is ready beforehand.
    user.Answer(QMessageBox::Discard);
    p_page->close();
    return gamma;
  };

  // The first run sets the baseline; the second must equal it after the visit to the advanced
  // window.
  EXPECT_EQ(gamma_of_a_run(), QStringList({"sRGB", "sRGB"}));
  Click(*app.p_basic_dialog_, "button_item3_text");
  ASSERT_THAT(RunningApp::VisibleWindows(), ElementsAre(&advanced));
  Choose(advanced, AdvancedMenu::Basic);
  ASSERT_THAT(RunningApp::VisibleWindows(), ElementsAre(&basic));
  EXPECT_EQ(gamma_of_a_run(), QStringList({"sRGB", "sRGB"}));
}

}  // namespace
