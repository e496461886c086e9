// The advanced controller's devices, refreshes and start buttons, through its window.
#include "Pellucor/Architecture/Controller/AdvancedDialogController.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <ctime>
#include <functional>

#include "tests/support/App/AdvancedWindow.h"
#include "tests/support/App/WindowlessPatches.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/ChromaticityMatchers.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/QtPrinters.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Works for any value with a contains() method, here QString. With the empty description gMock
// builds the failure text from the matcher's name.
MATCHER_P(Says, text, "") { return arg.contains(text); }

// A monitor with hardware calibration and one without; a SpyderX and the wheel colorimeter.
Bench::BenchFile TwoOfEach() {
  // The order decides the entry names used below: monitor1 is the QX5111-4K and monitor2 the
  // OFFICE 24. The SpyderX is added last but listed first, so colorimeter1 is the SpyderX and
  // colorimeter2 the wheel.
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.monitors.push_back(ShippedBench("office.ini").monitors.front());
  file.sensors.push_back({.kind = "SpyderX", .serial = "S2"});
  return file;
}

// The base builds the parts first, then the controller takes them, and the message script follows.
// The constructor's body runs last, so a message raised by InitUi already finds the script in
// place.
struct Controlled : AdvancedWindow {
  explicit Controlled(const Bench::BenchFile& file = TwoOfEach()) : AdvancedWindow(file) {
    controller.InitUi();
    window.show();
  }

  // The entry is the middle of the button's object name: "monitor2" presses button_monitor2_text.
  void Press(const QString& entry) const { Click(Find(window, "button_" + entry + "_text")); }

  // The second and the third line of the first menu entry.
  [[nodiscard]] QString Devices() const {
    // Joined by a bar, as in "OFFICE 24|SpyderX"; a bar alone means that neither device is shown.
    return ui.button_item1_text->line2_text_ + "|" + ui.button_item1_text->line3_text_;
  }

  [[nodiscard]] bool ShowsPicture(const QString& file) const {
    // QPixmap has no comparison by content, so both pictures are compared as images.
    return ui.label_colorimeter_picture->pixmap(Qt::ReturnByValue).toImage() ==
           QPixmap(":/Image/" + file).toImage();
  }

  AdvancedDialogController controller{
      p_window,           p_monitor_manager, p_calibration_delegate, p_instruments_delegate,
      p_calibration_data, p_setting};
  ModalScript user;
};

TEST(AdvancedController, ChoosingAMonitorLoadsItsTargetsUnlessItIsCurrentAlready) {
  const Controlled app;
  EXPECT_THAT(ListEntries(app.window, "monitor"),
              ElementsAre(testing::AllOf(Says("*"), Says(" QX5111-4K")), Says(" OFFICE 24")));
  // Any reload of the targets would put the list back to its first entry, so a choice that is
  // still there shows that no reload took place.
  app.ui.combobox_calibration_settings->setCurrentText("photography");
  app.Press("monitor1");
  EXPECT_EQ(app.ui.combobox_calibration_settings->currentText(), "photography");

  app.Press("monitor2");
  EXPECT_EQ(app.p_monitor_manager->GetCurrentMonitorName(), "OFFICE 24");
  EXPECT_EQ(app.Devices(), "OFFICE 24|SpyderX");
  // Both lists, for calibration and for verification, follow the monitor; one without hardware
  // calibration starts with this entry.
  EXPECT_EQ(app.ui.combobox_calibration_settings->currentText(), "Software Calibration");
  EXPECT_EQ(app.ui.combobox_profile->currentText(), "Software Calibration");
}

TEST(AdvancedController, ChoosingAnInstrumentSwitchesBothGridsOffAndOutlastsARefresh) {
  Controlled app;
  app.ui.combobox_uniformity->setCurrentIndex(1);
  app.ui.combobox_uniformity_correction->setCurrentIndex(1);
  ASSERT_EQ(app.p_calibration_data->GetCurrentData().uniformity, 1);
  // The grids go off because the instrument changed, not because the wheel could not do them: the
  // width test below lets it use all three.
  app.Press("colorimeter2");
  EXPECT_EQ(app.p_calibration_data->GetCurrentData().uniformity, 0);
  EXPECT_EQ(app.p_verification_data->GetUniformityVerification(), 0);

  app.controller.RefreshUi(true);
  EXPECT_THAT(ListEntries(app.window, "colorimeter"), ElementsAre("SpyderX", "*Lumidex® Wheel"));
  EXPECT_EQ(app.Devices(), "QX5111-4K|Lumidex® Wheel");
  EXPECT_TRUE(app.ShowsPicture("Preview_LumidexWheel.png"));
}

TEST(AdvancedController, ShowsTheCurrentDeviceWhenThePressedOneIsGone) {
  Controlled app;
  // The devices are detected again, but the controller is not told, so the menu still lists both
  // entries of each kind and they can be pressed.
  app.bench.GetMonitor(1).SetPlugged(false);
  app.p_monitor_manager->InitMonitor(false);
  app.p_instruments_delegate->DeInit("Lumidex Wheel");
  ASSERT_THAT(app.p_instruments_delegate->GetAllInstName(), ElementsAre("SpyderX"));

  app.Press("monitor2");
  app.Press("colorimeter2");
  // A press on a vanished device changes nothing but the display, which returns to the device in
  // use. The stale wheel entry stays until an event rebuilds its list.
  EXPECT_EQ(app.Devices(), "QX5111-4K|SpyderX");
  EXPECT_TRUE(ListEntries(app.window, "monitor").at(0).startsWith('*'));
  EXPECT_THAT(ListEntries(app.window, "colorimeter"), ElementsAre("*SpyderX", "Lumidex® Wheel"));
  EXPECT_TRUE(app.ShowsPicture("Preview_spyderX.png"));

  // Each kind of event refreshes its own list, and an instrument's event comes first.
  app.controller.UpdateMenuUiOnUSBChange(true, true);
  EXPECT_THAT(ListEntries(app.window, "colorimeter"), ElementsAre("*SpyderX"));
  // Still two entries, although the monitor flag was set as well: that call stopped at the
  // instruments.
  EXPECT_EQ(ListEntries(app.window, "monitor").size(), 2U);
  app.controller.UpdateMenuUiOnUSBChange(false, true);
  EXPECT_EQ(ListEntries(app.window, "monitor").size(), 1U);
}

TEST(AdvancedController, WithoutDevicesTheListsAreEmptyAndTheButtonsOnlyExplain) {
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.sensors.clear();
  Controlled app(file);
  EXPECT_THAT(ListEntries(app.window, "colorimeter"), IsEmpty());
  // Without an instrument the grid springs back to "Off" and gives the first of the two messages;
  // the start button gives the second.
  app.ui.combobox_uniformity->setCurrentIndex(1);
  EXPECT_EQ(app.ui.combobox_uniformity->currentText(), "Off");
  app.ui.pushbutton_start_calibration->click();
  EXPECT_THAT(app.user.TakeMessages(), ElementsAre(Says("The colorimeter is not found"),
                                                   Says("The detection of Colorimeter")));

  app.bench.GetMonitor().SetPlugged(false);
  app.p_monitor_manager->InitMonitor(false);
  app.controller.UpdateMenuUiOnMonitorChange();
  EXPECT_THAT(ListEntries(app.window, "monitor"), IsEmpty());
  EXPECT_EQ(app.Devices(), "|");
  // Both devices are gone now, yet each button speaks of the monitor, so that check comes before
  // the one for the instrument.
  app.ui.pushbutton_start_calibration->click();
  app.ui.pushbutton_start_verification->click();
  EXPECT_THAT(app.user.TakeMessages(),
              ElementsAre(Says("Only Tolvane QX series"), Says("Only Tolvane QX series")));
}

TEST(AdvancedController, OffersTheSpyderXOnlyTheGridsThatFitTheScreensWidth) {
  // The limits lie at 60 cm for the second grid and 70 cm for the third, so the rows test both
  // sides of each. The wheel is not bound by the width and gets all three grids even at 30 cm.
  const struct {
    const char* entry;
    int width_cm;
    int largest_grid;
    const char* refused;
  } cases[] = {{"colorimeter1", 59, 1, "SpyderX 5x5 and 7x3 uniformity"},
               {"colorimeter1", 60, 2, "SpyderX 7x3 uniformity"},
               {"colorimeter1", 69, 2, "SpyderX 7x3 uniformity"},
               {"colorimeter1", 70, 3, ""},
               {"colorimeter1", 140, 3, ""},
               {"colorimeter2", 30, 3, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width_cm);
    Bench::BenchFile file = TwoOfEach();
    // The bench is built from this file, so the width has to be set before the app is made.
    file.monitors[0].size_cm[0] = c.width_cm;
    Controlled app(file);
    app.Press(c.entry);
    for (int grid = 1; grid <= 3; ++grid) {
      app.ui.combobox_uniformity_correction->setCurrentIndex(grid);
      // A refused grid switches the correction off and does not fall back to the last one that
      // fitted: at 59 cm, grid 1 gives 1, then grid 2 gives 0.
      EXPECT_EQ(app.p_calibration_data->GetCurrentData().uniformity,
                grid <= c.largest_grid ? grid : 0);
    }
    // One message for each refused grid: two at 59 cm, one at 60 cm. From 70 cm on there is none,
    // and Each() holds for an empty list.
    EXPECT_THAT(app.user.TakeMessages(), testing::AllOf(testing::SizeIs(3 - c.largest_grid),
                                                        testing::Each(Says(c.refused))));
  }
}

TEST(AdvancedController, EveryRefreshOfTheTargetsDropsAnOpenEdit) {
  Controlled app;
  // They all run on the same app in turn, so each must also leave the page fit for opening the
  // next edit. The last one makes the other monitor current.
  const std::function<void()> refreshes[] = {
      [&] { app.controller.InitUi(); },
      [&] { app.controller.RefreshUi(true); },
      [&] { app.controller.UpdateMenuUiOnMonitorChange(); },
      [&] { app.controller.UpdateMenuUiOnUSBChange(false, true); },
      [&] { app.Press("monitor2"); },
  };
  for (const auto& refresh : refreshes) {
    // The distance from the start of the array is the index of the refresh, which names it in a
    // failure.
    SCOPED_TRACE(&refresh - refreshes);
    app.ui.pushbutton_calibration_add->click();
    // D93 differs from the D65 of the first target, so anything left of the edit would show in the
    // checks below.
    app.ui.combobox_whitepoint->setCurrentText("D93");
    ASSERT_TRUE(app.p_calibration_data->IsEditing());
    refresh();
    EXPECT_EQ(app.p_calibration_data->GetCurrentIndex(), 0);
    EXPECT_EQ(app.p_calibration_data->GetCurrentData().white_point, WhitePointType::D65);
    EXPECT_EQ(app.ui.combobox_whitepoint->currentText(), "D65");
    EXPECT_FALSE(app.ui.combobox_whitepoint->isEnabled());
    EXPECT_TRUE(app.ui.pushbutton_calibration_save->isHidden());
    EXPECT_TRUE(app.ui.pushbutton_start_calibration->isEnabled());
  }
}

TEST(AdvancedController, KeepsTheLastCalibrationTimeWhileTheMonitorHasNoOneToAskForIt) {
  Controlled app;
  // The label is filled when the window is shown, so hiding and showing it asks the monitor again.
  const auto show_again = [&] {
    app.window.hide();
    app.window.show();
  };
  std::tm time{};
  // std::tm counts years from 1900 and months from 0, so 124, 2 and 3 stand for 2024-03-03.
  time.tm_year = 124;
  time.tm_mon = 2;
  time.tm_mday = 3;
  time.tm_hour = 9;
  time.tm_min = 5;
  ASSERT_TRUE(app.p_monitor_manager->GetCurrentHubApi()->SetCalibrationTime(1, time));
  show_again();
  EXPECT_EQ(app.ui.label_lastcalibration_value->text(), "2024-03-03 09:05");

  // A hub bridge that is gone for good.
  app.bench.GetMonitor().SetHubPlugged(false);
  app.p_monitor_manager->GetCurrentHubApi()->Close();
  CapturedLog log;
  show_again();
  EXPECT_EQ(app.ui.label_lastcalibration_value->text(), "2024-03-03 09:05");
  // The old text alone could also mean that showing the window asked for nothing. The log line
  // proves that the question was tried and given up.
  EXPECT_THAT(log.Take(), Contains("p_monitor_manager_->CalFunctioner() is null, return"));
}

TEST(AdvancedController, VerifiesAgainstTheTargetThatThePageShows) {
  Controlled app;
  const WindowlessPatches patches(app);
  QComboBox& targets = *app.ui.combobox_profile;
  // The answer is laid ready first, because selecting the last entry opens the file dialog at
  // once.
  const auto browse = [&](const QString& file) {
    app.user.ChooseFile(file);
    targets.setCurrentIndex(targets.count() - 1);
  };
  // The list entry, the green point on the page and the target of a real run must agree. The green
  // x values are about 0.265 for P3, 0.21 for AdobeRGB and 0.30 for sRGB, so a tolerance of 0.002
  // cannot confuse them.
  const auto expect_target = [&](const QString& entry, const Xy& green) {
    EXPECT_EQ(targets.currentText(), entry);
    EXPECT_NEAR(app.ui.label_white_point_green_x_value->text().toDouble(), green[0], 0.002);
    app.ui.pushbutton_start_verification->click();
    ASSERT_TRUE(app.p_calibration_delegate->IsRunning());
    // The target is fixed once the run has started, so the run need not finish. Its end must still
    // be awaited before the next one can start.
    app.p_calibration_delegate->Cancel();
    ASSERT_TRUE(app.WaitForRunEnd());
    EXPECT_THAT(app.p_calibration_delegate->GetCalibrationTarget().GetUserTargetColorSpace().green,
                HasXyWithin(green, 0.002));
  };
  // Qt sends this event when a translator is installed or removed. Sent by hand, it refills the
  // texts while the language stays the same.
  const auto change_language = [&] {
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&app.window, &event);
  };

  // Every refill of the list shows its first record, and that is the one verified against.
  const std::vector<std::function<void()>> refills = {[&] { app.controller.RefreshUi(true); },
                                                      change_language};
  for (const auto& refill : refills) {
    // Starts from a record other than the first, or the return to the first would not be seen.
    targets.setCurrentText("DCI-P3");
    expect_target("DCI-P3", Published::kP3[1]);
    refill();
    expect_target("AdobeRGB", Published::kAdobeRgb[1]);

    browse("/usr/share/color/icc/sRGB.icc");
    EXPECT_EQ(app.ui.label_profile_name->text(), "sRGB");
    expect_target("Browsing ICC Profile", Published::kSrgb[1]);
    refill();
    // The browsed profile is forgotten together with its name, so a later run cannot still use it.
    EXPECT_EQ(app.ui.label_profile_name->text(), "");
    expect_target("AdobeRGB", Published::kAdobeRgb[1]);
  }

  targets.setCurrentText("DCI-P3");
  // An empty name is a cancelled dialog. The list then goes to its first record, not back to the
  // DCI-P3 chosen before.
  browse("");
  expect_target("AdobeRGB", Published::kAdobeRgb[1]);
}

}  // namespace
