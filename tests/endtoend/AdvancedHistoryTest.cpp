// A calibration's whole life in the advanced window, and the way to and from the basic one.
#include <gmock/gmock.h>

#include <QComboBox>
#include <QTableWidget>

#include "tests/support/App/AdvancedWindow.h"
#include "tests/support/ChromaticityMatchers.h"
#include "tests/support/Gui/ImportUser.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/Gui/PatchWindowUser.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RunningApp/RunningApp.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Bench::Signal kWhite{255, 255, 255};
// The middle of the first cell of a 3 × 3 grid: a cell is 1/3 wide, so its middle lies at 1/6.
constexpr Bench::Position kCornerCell{1.0 / 6, 1.0 / 6};

// X, Y and Z of some colours, at the centre and near a corner.
std::vector<double> TrueLights(const Bench::Monitor& monitor) {
  // Six colours at two positions with three components give 36 values, in a fixed order, so that
  // two lists can be compared pair by pair.
  constexpr Bench::Signal kSignals[] = {kWhite,      {255, 0, 0},     {0, 255, 0},
                                        {0, 0, 255}, {128, 128, 128}, {40, 90, 200}};
  std::vector<double> values;
  for (const Bench::Signal& signal : kSignals) {
    for (const Bench::Position& position : {Bench::Position{}, kCornerCell}) {
      const Bench::Xyz light = monitor.TrueLight(signal, position);
      values.insert(values.end(), {light.X, light.Y, light.Z});
    }
  }
  return values;
}

// Calibrates slot 1 to "sRGB" with a 3 × 3 grid, on which the user steps back once, and saves.
void CalibrateAndSave(RunningApp& app) {
  // Expects a monitor without an earlier calibration, as the empty date checked below shows. The
  // fatal assertion further down only leaves this function, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop as well.
  const AdvancedDialog& window = *app.p_advance_dialog_;
  const AdvancedDialogUi& ui = *window.GetUi();
  Choose(window, AdvancedMenu::Calibration);
  EXPECT_EQ(ui.label_lastcalibration_value->text(), "");
  ui.combobox_calibration_settings->setCurrentText("sRGB");
  ui.combobox_uniformity_correction->setCurrentText("3 x 3");

  ModalScript user;
  // Has to exist before the click that starts the run, as the patch windows appear during it. At
  // wait 4 the callback presses Previous itself and returns false; at the others it only returns
  // true.
  const PatchWindowUser patch_user([](QWidget& patch_window, int wait) {
    if (wait == 4) patch_window.findChild<QPushButton*>("pushbutton_previous")->click();
    return wait != 4;
  });
  Click(ui.pushbutton_start_calibration);
  ASSERT_TRUE(app.WaitForRunEnd() && app.ResultPage());
  // Next, two walks of nine, and the step back with its repeated position.
  EXPECT_EQ(patch_user.WaitCount(), 1 + 2 * 9 + 2);

  // The answer is scripted before the click, because the file dialog is modal and the click does
  // not return until it is closed. The name comes back below as "desk.icc".
  user.ChooseFile("desk");
  Click(app.ResultPage()->findChild<QPushButton*>("pushbutton_save_report"));
  EXPECT_THAT(user.TakeMessages(), ElementsAre("Save ICC and record successfully."));
  app.ResultPage()->close();
  EXPECT_THAT(app.VisibleWindows(), ElementsAre(&window));
  EXPECT_NE(ui.label_lastcalibration_value->text(), "");
}

TEST(AdvancedHistory, ASavedCalibrationOutlastsARestartAndGivesTheSameLightInAnotherSlot) {
  // The only thing carried over from the first run in memory. The inner block destroys the first
  // app before the second is built, so all else must come from what was saved.
  std::vector<double> calibrated;
  {
    RunningApp app(Setting::kAdvancedMode);
    ASSERT_NO_FATAL_FAILURE(CalibrateAndSave(app));
    const Bench::Monitor& monitor = app.bench.GetMonitor();
    EXPECT_THAT(monitor.TrueLight(kWhite), HasXyWithin(Published::kD65, 0.004));
    EXPECT_THAT(monitor.TrueLight({0, 255, 0}), HasXyWithin(Published::kSrgb[1], 0.004));
    EXPECT_NEAR(monitor.TrueLight(kWhite).Y, 120, 3);
    EXPECT_NEAR(monitor.TrueLight(kWhite, kCornerCell).Y, 120, 4);
    // Copied as numbers while the monitor exists, since it belongs to the app that ends with this
    // block.
    calibrated = TrueLights(monitor);
  }

  RunningApp app(Setting::kAdvancedMode);
  ModalScript user;
  const AdvancedDialog& window = *app.p_advance_dialog_;
  const AdvancedDialogUi& ui = *window.GetUi();
  const Bench::Monitor& monitor = app.bench.GetMonitor();
  // The new bench starts with an uncalibrated monitor. Without this check, equal light after the
  // import could be left over from the first run.
  ASSERT_FALSE(monitor.State().calibrated);
  Choose(window, AdvancedMenu::History);
  ASSERT_EQ(ui.tablewidget_history->rowCount(), 1);
  EXPECT_EQ(ui.tablewidget_history->item(0, AdvancedDialogUi::kUniformityColumn)->text(), "3x3");
  EXPECT_EQ(ui.label_icc_profile_name->text(), "desk.icc");
  EXPECT_EQ(ui.label_colorsensor_name->text(), "Lumidex® Wheel ( KZR214600043 )");
  EXPECT_EQ(ui.label_gamma->text(), "sRGB Gamma");

  Click(ui.pushbutton_view_detail);
  ASSERT_TRUE(app.ResultPage());
  EXPECT_TRUE(app.ResultPage()->findChild<QWidget*>("tab_uniformity"));
  const auto* p_achieved = app.ResultPage()->findChild<QLabel*>("label_achieved_luminance");
  // The label holds a number followed by a space and more text, so only its first word is
  // converted.
  EXPECT_NEAR(p_achieved->text().section(' ', 0, 0).toDouble(), 120, 3);
  app.ResultPage()->close();

  // The calibration was made for slot 1, so choosing another slot shows that a record is not tied
  // to the one it came from.
  ui.combobox_saveto->setCurrentText("Cal 3");
  const ImportUser importer("Cal 3");
  Click(ui.pushbutton_import_cal);
  EXPECT_THAT(user.TakeMessages(), IsEmpty());
  EXPECT_EQ(monitor.State().slot, 3);
  EXPECT_TRUE(monitor.State().profile.endsWith("/desk.icc"));
  // Compares all 36 values with an absolute tolerance of 0.001, far tighter than the 3 or 4
  // allowed for luminance above: the import must reproduce the calibration, not merely come near
  // its target.
  EXPECT_THAT(TrueLights(monitor), testing::Pointwise(testing::DoubleNear(0.001), calibrated));
  // The window shows the date of the imported record. The record's own label has seven characters
  // before the date, which mid skips.
  EXPECT_EQ(ui.label_lastcalibration_value->text(), ui.label_calibration_date->text().mid(7, 16));

  // Deleting asks for confirmation, so the answer must be ready before the click.
  user.Answer(QMessageBox::Yes);
  Click(ui.pushbutton_delete_history);
  EXPECT_EQ(ui.tablewidget_history->rowCount(), 0);
  // Asks a CalibrationRecordTool of its own, so that the check does not rest on the table alone.
  EXPECT_THAT(CalibrationRecordTool().GetCalibrationRecords(), IsEmpty());
}

TEST(AdvancedWindowInApp, FollowsTheMonitorChosenInTheBasicWindow) {
  // Two monitors from different bench files, so that the advanced window has to show other data
  // once the second is chosen.
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.monitors.push_back(ShippedBench("compact.ini").monitors.front());
  RunningApp app(Setting::kAdvancedMode, file);
  const AdvancedDialog& advanced = *app.p_advance_dialog_;
  const BasicDialog& basic = *app.p_basic_dialog_;

  // The way over and back: the menu entry shows the basic window alone, its second monitor is
  // clicked, and item 3 returns to the advanced window.
  Choose(advanced, AdvancedMenu::Basic);
  EXPECT_THAT(app.VisibleWindows(), ElementsAre(&basic));
  Click(basic.findChild<QWidget*>("button_monitor2_text"));
  Click(basic.findChild<QWidget*>("button_item3_text"));
  EXPECT_THAT(app.VisibleWindows(), ElementsAre(&advanced));
  EXPECT_EQ(advanced.GetUi()->button_item1_text->line2_text_, "QX5102");
  EXPECT_TRUE(ListEntries(advanced, "monitor").at(1).startsWith('*'));
  // findText gives -1 for an absent entry: AdobeRGB is not offered for the compact monitor.
  EXPECT_EQ(advanced.GetUi()->combobox_calibration_settings->findText("AdobeRGB"), -1);
}

TEST(AdvancedHistory, ListsOnlyTheRecordsOfTheMonitorChosenInTheBasicWindow) {
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.monitors.push_back(ShippedBench("office.ini").monitors.front());
  RunningApp app(Setting::kAdvancedMode, file);
  // The record belongs to the first monitor, which is the one selected at the start.
  ASSERT_NO_FATAL_FAILURE(CalibrateAndSave(app));
  const AdvancedDialog& advanced = *app.p_advance_dialog_;
  const AdvancedDialogUi& ui = *advanced.GetUi();
  Choose(advanced, AdvancedMenu::History);
  ASSERT_EQ(ui.tablewidget_history->rowCount(), 1);
  // Makes sure that the button was enabled with a record listed; otherwise finding it disabled
  // below would prove nothing.
  ASSERT_TRUE(ui.pushbutton_import_cal->isEnabled());

  Choose(advanced, AdvancedMenu::Basic);
  Click(app.p_basic_dialog_->findChild<QWidget*>("button_monitor2_text"));
  Click(app.p_basic_dialog_->findChild<QWidget*>("button_item3_text"));
  ASSERT_THAT(app.VisibleWindows(), ElementsAre(&advanced));
  // The history page is not chosen again after the switch, so the list must have been refreshed by
  // the change of monitor itself.
  EXPECT_EQ(ui.tablewidget_history->rowCount(), 0);
  for (const QWidget* p_button :
       {ui.pushbutton_view_detail, ui.pushbutton_import_cal, ui.pushbutton_delete_history}) {
    EXPECT_FALSE(p_button->isEnabled()) << p_button->objectName().toStdString();
  }
  // The details of the record shown before must be cleared too, not only its row.
  EXPECT_EQ(ui.label_monitor_name->text(), "");
}

}  // namespace
