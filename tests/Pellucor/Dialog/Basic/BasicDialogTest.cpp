// The basic window with its controller, on the bench.
#include <gmock/gmock.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QStackedWidget>
#include <QTest>

#include "Pellucor/Architecture/Controller/BasicDialogController.h"
#include "Pellucor/UiComponent/TrackedWidgets.h"
#include "tests/support/App/AppParts.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/QtPrinters.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A monitor with hardware calibration and one without; the wheel colorimeter and a spectrometer.
Bench::BenchFile TwoOfEach() {
  // The order in the bench matters: index 0 is the wide monitor and the wheel, index 1 the two
  // added here. The monitor menu keeps this order, but the colorimeter menu lists the i1 Pro3
  // first, so bench sensor 0 belongs to button_colorimeter2.
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.monitors.push_back(ShippedBench("office.ini").monitors.front());
  file.sensors.push_back({.kind = "i1 Pro3", .serial = "S2"});
  return file;
}

// The real dialog and controller on top of AppParts. As the base class, AppParts is built first,
// so its parts are ready when the members below take them.
class Window : public AppParts {
 public:
  explicit Window(const Bench::BenchFile& file = TwoOfEach()) : AppParts(file) {
    controller.InitUi();
    p_dialog->show();
    // Clicks and position checks need a window that is on the screen with its layout done. This is
    // an EXPECT because an ASSERT returns from its function, which a constructor does not allow.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(p_dialog.get()));
  }

  template <typename Widget = QWidget>
  [[nodiscard]] Widget* Find(const QString& name) const {
    // Gives null when no child has both this name and this type. Entries ends its loop on that
    // null, while Click and Text need a name that exists.
    return p_dialog->findChild<Widget*>(name);
  }

  void Click(const QString& name) const { QTest::mouseClick(Find(name), Qt::LeftButton); }
  [[nodiscard]] QString Text(const char* label) const { return Find<QLabel>(label)->text(); }
  // 0 is the monitor step, 1 the instrument step and 2 the preset step.
  [[nodiscard]] int Step() const { return p_dialog->ui_.stackedwidget_menu->currentIndex(); }

  // The whole second line of a step's button, even where it is cut.
  [[nodiscard]] std::string Choice(int step_id) const {
    // The ids are 4 for the monitor, 5 for the instrument and 6 for the preset. An empty tool tip
    // means that sub_text_ is already whole.
    const auto* p_step = Find<TrackedTwoLineTextButton>(QString("button_item%1_text").arg(step_id));
    return (p_step->toolTip().isEmpty() ? p_step->sub_text_ : p_step->toolTip()).toStdString();
  }

  // The entries of a list that are not hidden; the marked one has a star.
  [[nodiscard]] std::vector<QString> Entries(const QString& kind) const {
    std::vector<QString> entries;
    // Button ids start at 1 without gaps, and the first missing one ends the list. Hidden buttons
    // are skipped, so a place in the result need not match the id.
    for (int id = 1;
         auto* p_entry = Find<QPushButton>(QString("button_%1%2_text").arg(kind).arg(id)); ++id) {
      // Visibility is asked relative to the list's own page, so a list can also be read while the
      // stacked widget shows another step.
      if (!p_entry->isVisibleTo(Find("widget_menu_page_" + kind))) continue;
      // The cast goes sideways from QPushButton to the other base of the same button, so each list
      // button has to be a TrackedBase as well.
      entries.push_back((dynamic_cast<TrackedBase*>(p_entry)->selected_ ? "*" : "") +
                        p_entry->text());
    }
    return entries;
  }

  // Like Entries, this is relative to the page: it tells whether the widget would show on the
  // preset step, whichever step is open now.
  [[nodiscard]] bool IsOnPresetStep(const char* name) const {
    return Find(name)->isVisibleTo(Find("widget_page_calibration"));
  }

  // std::tm counts years from 1900 and months from 0, so 124 and 2 with day 5 show as "2024-03-05
  // 09:07". Slot 2 is the one listed as "Cal 2". A failed ASSERT leaves only this helper, and the
  // test goes on.
  void StampSlot(int slot, int day) const {
    std::tm time{};
    time.tm_year = 124;
    time.tm_mon = 2;
    time.tm_mday = day;
    time.tm_hour = 9;
    time.tm_min = 7;
    ASSERT_TRUE(p_monitor_manager->GetCurrentHubApi()->SetCalibrationTime(slot, time));
  }

  // Has to stand before the controller, which takes it in its initializer: members are built in
  // the order of their declaration.
  std::shared_ptr<BasicDialog> p_dialog = std::make_shared<BasicDialog>(p_menu_system, p_setting);
  BasicDialogController controller{p_dialog, p_monitor_manager, p_calibration_delegate,
                                   p_instruments_delegate, p_calibration_data};
};

TEST(BasicWindow, LeadsFromTheMonitorOverTheInstrumentToThePreset) {
  const Window window;
  EXPECT_EQ(window.p_dialog->size(), QSize(1024, 768));
  EXPECT_EQ(window.Step(), 0);
  EXPECT_EQ(window.Entries("monitor").size(), 2U);

  // A click on an entry both chooses it and opens the next step. The clicks here vary between the
  // text and the icon of a button, as both parts must react.
  window.Click("button_monitor1_text");
  EXPECT_EQ(window.Step(), 1);
  EXPECT_THAT(window.Choice(4), HasSubstr("QX5111-4K"));

  window.Click("button_colorimeter2_icon");
  EXPECT_EQ(window.Step(), 2);
  EXPECT_THAT(window.Entries("colorimeter"), ElementsAre("i1 Pro3", "*Lumidex® Wheel"));
  EXPECT_EQ(window.Choice(5), "Lumidex® Wheel");
  EXPECT_EQ(window.p_instruments_delegate->GetCurrentInstName(), "Lumidex® Wheel");

  // Preset 4 has its own white and its own green x of 0.300; the first preset, AdobeRGB, has
  // 0.210, so values left over from it would be noticed.
  window.Click("button_calibration4_text");
  EXPECT_THAT(
      window.Entries("calibration"),
      ElementsAre("AdobeRGB", "sRGB", "DCI-P3", "*photography", "web Design", "printing_AdobeRGB"));
  EXPECT_EQ(window.Choice(6), "photography");
  EXPECT_EQ(window.Find<QComboBox>("combobox_page_luminance")->currentText(), "100 cd/m²");
  EXPECT_EQ(window.Text("label_x_info") + " " + window.Text("label_y_info"), "0.332 0.347");
  EXPECT_EQ(window.Text("label_green_x_info"), "0.300");

  // The step buttons also lead back, here from step 2 straight to 0.
  window.Click("button_item4_icon");
  EXPECT_EQ(window.Step(), 0);
}

TEST(BasicWindow, KeepsLuminanceAndSlotWithThePresetAndShowsThatSlotsTime) {
  const Window window;
  // Only slot 2 gets a date. The empty label after the click therefore shows that preset 2 does
  // not start on that slot.
  window.StampSlot(2, 5);
  window.Click("button_calibration2_text");
  EXPECT_EQ(window.Text("label_last_calibration_time"), "");

  // Both boxes write into the current preset as soon as they change; there is no button to
  // confirm.
  window.Find<QComboBox>("combobox_page_luminance")->setCurrentText("200 cd/m²");
  window.Find<QComboBox>("combobox_page_target")->setCurrentText("Cal 2");
  const CalibrationData& preset = window.p_calibration_data->GetCurrentDataBasicMode();
  EXPECT_EQ(preset.basic_luminance, LuminanceType::Cd200);
  EXPECT_EQ(preset.calibration_mode, CalModeType::Cal2);
  EXPECT_EQ(window.Text("label_last_calibration_time"), "2024-03-05 09:07");

  // Filling the boxes for preset 1 must not count as a choice of the user for preset 2. Otherwise
  // the way back would find "Cal 1" and no date there.
  window.Click("button_calibration1_text");
  EXPECT_EQ(window.Find<QComboBox>("combobox_page_target")->currentText(), "Cal 1");
  EXPECT_EQ(window.Text("label_last_calibration_time"), "");
  window.Click("button_calibration2_text");
  EXPECT_EQ(window.Find<QComboBox>("combobox_page_luminance")->currentText(), "200 cd/m²");
  EXPECT_EQ(window.Text("label_last_calibration_time"), "2024-03-05 09:07");

  // No other slot's date may stay when the monitor cannot be asked.
  window.bench.GetMonitor().SetHubPlugged(false);
  window.Find<QComboBox>("combobox_page_target")->setCurrentText("Cal 3");
  EXPECT_EQ(window.Text("label_last_calibration_time"), "");

  // Without a functioner there is no one to ask, and the label keeps what it knows.
  window.bench.GetMonitor().SetHubPlugged(true);
  window.Find<QComboBox>("combobox_page_target")->setCurrentText("Cal 2");
  // An ASSERT, because the last part proves something only if the label is filled before the
  // functioner goes.
  ASSERT_EQ(window.Text("label_last_calibration_time"), "2024-03-05 09:07");
  window.bench.GetMonitor().SetHubPlugged(false);
  window.p_monitor_manager->GetCurrentHubApi()->Close();
  CapturedLog log;
  // Showing the window again makes it ask for the time once more without a change of preset or
  // slot, so the label is tested on its own.
  window.p_dialog->hide();
  window.p_dialog->show();
  EXPECT_EQ(window.Text("label_last_calibration_time"), "2024-03-05 09:07");
  EXPECT_THAT(log.Take(), Contains("p_monitor_manager_->CalFunctioner() is null"));
}

TEST(BasicWindow, ShowsTheFirstPresetOfAnotherMonitorWithItsOwnValuesAndRows) {
  const Window window;
  // Preset 6 is used because its 5001K differs from the 6503K of preset 1, so a value that stays
  // behind would be seen.
  window.Click("button_calibration6_text");
  EXPECT_EQ(window.Text("label_cct_info"), "5001K");

  window.Click("button_monitor2_text");
  window.Click("button_calibration1_text");
  EXPECT_THAT(window.Entries("calibration"), ElementsAre("*Software Calibration"));
  EXPECT_EQ(window.Text("label_green_x_info"), "0.300");
  // The second monitor has no hardware calibration, so there is no slot to choose and no slot time
  // to show.
  EXPECT_FALSE(window.IsOnPresetStep("combobox_page_target"));
  EXPECT_FALSE(window.IsOnPresetStep("label_last_calibration"));

  window.Click("button_monitor1_text");
  // The way back starts at the first preset again; preset 6, chosen before the change, is not
  // restored.
  EXPECT_EQ(window.Choice(6), "AdobeRGB");
  EXPECT_EQ(window.Text("label_cct_info"), "6503K");
  EXPECT_EQ(window.Text("label_green_x_info"), "0.210");
  EXPECT_TRUE(window.IsOnPresetStep("combobox_page_target"));
  EXPECT_TRUE(window.IsOnPresetStep("label_last_calibration"));
}

TEST(BasicWindow, HidesOnlyTheSlotOfASoftwareCalibrationAndMovesNothingElse) {
  Window window;
  // A copy of the current target, so apart from the custom flag and the name it has the same
  // values. It is added behind the six presets and becomes button 7 once RefreshUi has rebuilt the
  // menu.
  CalibrationData software = window.p_calibration_data->GetCurrentData();
  software.is_custom = true;
  software.name = "Software Calibration";
  window.p_calibration_data->AddCustomData(software);
  window.controller.RefreshUi();
  // Opens the preset step, so that its layout is active while positions are measured.
  window.Click("button_item6_text");

  const char* const slot[] = {"label_page_target", "combobox_page_target", "label_last_calibration",
                              "label_last_calibration_time"};
  const char* const others[] = {"graphicsview_cie",        "label_cct_info",
                                "label_red_x_info",        "label_blue_y_info",
                                "combobox_page_luminance", "pushbutton_start_calibration_basic"};
  const auto places = [&] {
    QCoreApplication::processEvents();  // The layouts settle on a posted request.
    std::vector<QRect> rects;
    for (const char* name : others) {
      const QWidget* p_widget = window.Find(name);
      // Positions are taken in the dialog's coordinates. A shift of a parent widget is then
      // noticed too, which a position inside the parent would hide.
      rects.emplace_back(p_widget->mapTo(window.p_dialog.get(), QPoint()), p_widget->size());
    }
    return rects;
  };
  window.Click("button_calibration1_text");
  const std::vector<QRect> with_slot = places();
  for (const char* name : slot) EXPECT_TRUE(window.IsOnPresetStep(name)) << name;

  window.Click("button_calibration7_text");
  EXPECT_EQ(window.Choice(6), "Software Calibration");
  for (const char* name : slot) EXPECT_FALSE(window.IsOnPresetStep(name)) << name;
  EXPECT_EQ(places(), with_slot);

  // The way back is checked as well, since rows that return could push the others just as rows
  // that go could pull them.
  window.Click("button_calibration2_text");
  for (const char* name : slot) EXPECT_TRUE(window.IsOnPresetStep(name)) << name;
  EXPECT_EQ(places(), with_slot);
}

TEST(BasicWindow, FollowsAMonitorChangeWithValuesAndSlotRows) {
  Window window;
  // Starts on the monitor without slot rows, so the rows have to come back and the green x has to
  // change from 0.300 to 0.210.
  window.Click("button_monitor2_text");
  window.bench.GetMonitor(1).SetPlugged(false);
  window.p_monitor_manager->InitMonitor(false);
  // The calibration data has to know what the remaining monitor supports before the controller
  // rebuilds the menus from it.
  window.p_calibration_data->SetCalibrationSupportType(window.helper.GetCalibrationSupportType());
  window.controller.UpdateMenuUiOnMonitorChange();

  EXPECT_EQ(window.Entries("monitor").size(), 1U);
  EXPECT_THAT(window.Choice(4), HasSubstr("QX5111-4K"));
  EXPECT_EQ(window.Text("label_green_x_info"), "0.210");
  EXPECT_TRUE(window.IsOnPresetStep("combobox_page_target"));
}

TEST(BasicWindow, DrawsACustomTargetFromItsOwnRecordAndHidesNativeValues) {
  Window window;
  CalibrationData mine = window.p_calibration_data->GetCurrentData();
  mine.is_custom = true;
  mine.name = "mine";
  mine.white_point = WhitePointType::Custom;
  // The three parts of a colour add up to 1, here 0.34 + 0.35 + 0.31.
  mine.custom_white = {0.34, 0.35, 0.31};
  mine.gamut = GamutType::Custom;
  mine.custom_gamut.red = {0.66, 0.32, 0.02};
  // Copied from "mine" with its custom numbers still inside. Only the types say Native, so the
  // window must go by the type and not by numbers that happen to be there.
  CalibrationData native = mine;
  native.name = "native";
  native.white_point = WhitePointType::Native;
  native.gamut = GamutType::Native;
  window.p_calibration_data->AddCustomData(mine);
  window.p_calibration_data->AddCustomData(native);
  window.p_calibration_data->SetCurrentIndex(0);  // The advanced window is on another target.
  window.controller.RefreshUi();

  const auto drawn_count = [&window] {
    // Counts polygons and ellipses. The background pixmap and the legend's texts and lines are not
    // shape items, so they stay out.
    return std::ranges::count_if(window.p_dialog->ui_.graphicsview_cie->items(), [](auto* p_item) {
      return p_item->isVisible() && dynamic_cast<QAbstractGraphicsShapeItem*>(p_item);
    });
  };
  // Native comes first, so the next click also proves that hidden rows and shapes return.
  window.Click("button_calibration8_text");
  EXPECT_EQ(window.Text("label_cct_info"), "Native");
  EXPECT_FALSE(window.IsOnPresetStep("label_x_info"));
  EXPECT_FALSE(window.IsOnPresetStep("label_red_x_info"));
  EXPECT_EQ(drawn_count(), 1);  // The D65 marker.

  window.Click("button_calibration7_text");
  EXPECT_EQ(window.Text("label_x_info"), "0.340");
  EXPECT_EQ(window.Text("label_red_x_info"), "0.660");
  EXPECT_TRUE(window.IsOnPresetStep("label_red_x_info"));
  // The D65 marker, the target's white point and its gamut triangle.
  EXPECT_EQ(drawn_count(), 3);
}

TEST(BasicWindow, ShowsTheDeviceThatStaysCurrentWhenAChoiceIsRefused) {
  const Window window;
  // Moves away from the first preset, so a refused monitor change that resets the preset would
  // show as "AdobeRGB" instead of "sRGB".
  window.Click("button_calibration2_text");
  // The second entry of each list goes, and the menus do not know yet.
  window.bench.GetMonitor(1).SetPlugged(false);
  window.p_monitor_manager->InitMonitor(false);
  // Sensor 0 is the wheel, the second entry in the menu.
  window.bench.GetSensor(0).SetPlugged(false);
  window.p_instruments_delegate->InitAll();

  window.Click("button_monitor2_text");
  EXPECT_THAT(window.Choice(4), HasSubstr("QX5111-4K"));
  EXPECT_TRUE(window.Entries("monitor").at(0).startsWith('*'));
  EXPECT_EQ(window.Choice(6), "sRGB");

  window.Click("button_colorimeter2_text");
  EXPECT_EQ(window.Choice(5), "i1 Pro3");
  // The wheel is still listed because nothing has rebuilt the menu; only the mark goes to the
  // device in use.
  EXPECT_THAT(window.Entries("colorimeter"), ElementsAre("*i1 Pro3", "Lumidex® Wheel"));
}

TEST(BasicWindow, ShowsAllSlotsAgainForMoreDevicesThanFit) {
  const Window window;
  std::vector<MenuItem> items;
  // Six items for five buttons: the sixth is left out. The bench had only two devices of each
  // kind, so buttons 3 to 5 were hidden before and must come back.
  for (int id = 1; id <= 6; ++id) items.emplace_back(id, std::to_string(id));
  window.p_dialog->SetColorimeterMenuItems(items);
  window.p_dialog->SetMonitorMenuItems(items, {});
  EXPECT_THAT(window.Entries("colorimeter"), ElementsAre("1", "2", "3", "4", "5"));
  EXPECT_THAT(window.Entries("monitor"), ElementsAre("1", "2", "3", "4", "5"));
}

TEST(BasicWindow, LooksTheSameAfterItsTextsHaveBeenSetAnew) {
  const Window window;
  // Puts a chosen device on the step button first, a text that setting the fixed texts anew could
  // overwrite.
  window.Click("button_monitor1_text");
  const QImage before = window.p_dialog->grab().toImage();
  QEvent language_change(QEvent::LanguageChange);
  // sendEvent returns after the event has been handled, so the second picture already has the new
  // texts.
  QCoreApplication::sendEvent(window.p_dialog.get(), &language_change);
  EXPECT_TRUE(window.p_dialog->grab().toImage() == before);
}

TEST(BasicWindow, StartsNothingWithoutAMonitor) {
  // This bench has a single monitor, so unplugging it leaves none.
  Window window(ShippedBench("wide.ini"));
  window.bench.GetMonitor().SetPlugged(false);
  window.p_monitor_manager->InitMonitor(false);
  window.controller.RefreshUi();
  EXPECT_THAT(window.Entries("monitor"), IsEmpty());

  // Must exist before the click, because a modal message holds up the click until it is answered.
  ModalScript user;
  window.Click("pushbutton_start_calibration_basic");
  EXPECT_THAT(user.TakeMessages(),
              ElementsAre("Only Tolvane QX series monitors are supported, please check if the "
                          "selected monitor is compliant"));
  EXPECT_FALSE(window.p_calibration_delegate->IsRunning());
}

}  // namespace
