// Runs with the real windows, and what may happen while one is under way.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include "Calibration/Record/CalibrationRecordTool.h"
#include "Platform/UserFolders.h"
#include "tests/support/App/AdvancedWindow.h"
#include "tests/support/ChromaticityMatchers.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/Gui/PatchWindowUser.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RunningApp/RunningApp.h"

namespace {

using testing::ElementsAre;

constexpr char kSaved[] = "Save ICC and record successfully.";

void ClickStart(RunningApp& app) {
  app.p_basic_dialog_->ui_.pushbutton_start_calibration_basic->click();
}

// Acts once, while the engine waits for its fifth patch.
void InMidRun(RunningApp& app, const std::function<void()>& action) {
  QObject::connect(app.p_calibration_delegate_.get(), &CalibrationDelegate::SetColor,
                   [action, p_count = std::make_shared<int>()] {
                     if (++*p_count == 5) action();
                   });
}

TEST(Run, GoesOnUndisturbedByEventsAndEndsInASavedProfile) {
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.monitors.push_back(ShippedBench("office.ini").monitors[0]);
  file.sensors.push_back({"SpyderX", "S1", 0});
  RunningApp app(Setting::kBasicMode, file, [](OnBench& bench) {
    bench.GetMonitor(1).SetPlugged(false);
    bench.GetSensor(1).SetPlugged(false);
  });
  const auto device_counts = [&] {
    return std::pair(app.p_monitor_manager_->GetAllMonitorName().size(),
                     app.p_instruments_delegate_->GetAllInstName().size());
  };
  InMidRun(app, [&] {
    app.Replug([&] {
      app.bench.GetSensor(1).SetPlugged(true);
      app.bench.GetMonitor(1).SetPlugged(true);
    });
    app.OnNativeEvent(EventType::UsbHub, "");
    app.OnNativeEvent(EventType::ShowWindow, "");
    EXPECT_EQ(device_counts(), std::pair(1UL, 1UL));
    EXPECT_THAT(app.VisibleWindows(), ElementsAre(app.p_pattern_dialog_.get()));
  });
  PatchWindowUser patch_user;
  ModalScript user;

  ClickStart(app);
  ASSERT_TRUE(app.WaitForRunEnd());

  EXPECT_THAT(app.bench.GetMonitor().TrueLight({0, 255, 0}),
              HasXyWithin(Published::kAdobeRgb[1], 0.005));
  EXPECT_EQ(device_counts(), std::pair(2UL, 2UL));
  app.OnNativeEvent(EventType::ShowWindow, "");
  ASSERT_NE(app.ResultPage(), nullptr);
  EXPECT_THAT(app.VisibleWindows(), ElementsAre(app.ResultPage()));

  user.Answer(QMessageBox::Yes).ChooseFile("mine");
  app.ResultPage()->close();
  EXPECT_THAT(app.VisibleWindows(), ElementsAre(app.p_basic_dialog_.get()));
  EXPECT_TRUE(app.bench.GetMonitor().State().profile.contains("/mine.ic"));
  const auto records = CalibrationRecordTool().GetCalibrationRecords();
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0].sensor_name, "Lumidex® Wheel");

  // Nothing that the run has left behind keeps the program from ending.
  QMetaObject::invokeMethod(app.p_basic_dialog_.get(), "close", Qt::QueuedConnection);
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST(Run, ClosingTheCancelMessageBringsTheWindowBackAndDoesNotEndTheProgram) {
  RunningApp app(Setting::kBasicMode);
  PatchWindowUser patch_user;
  ModalScript user;
  constexpr int kStillRunning = 42;
  InMidRun(app, [&] { app.bench.GetSensor().SetPlugged(false); });
  QObject::connect(app.p_calibration_delegate_.get(), &CalibrationDelegate::SignalRunEnded, [&] {
    EXPECT_THAT(app.VisibleWindows(), ElementsAre(app.p_basic_dialog_.get()));
    QApplication::exit(kStillRunning);
  });
  QTimer::singleShot(0, [&] { ClickStart(app); });

  EXPECT_EQ(QApplication::exec(), kStillRunning);
  EXPECT_EQ(user.TakeMessages().size(), 1U);
  EXPECT_EQ(app.p_instruments_delegate_->GetCurrentInstName(), "");
}

TEST(Run, QuittingEndsItWithinFiveSecondsAndUnlocksTheMenu) {
  enum When { kAtThePrompt, kWhileMeasuring, kWhileTheSensorIsSilent };
  for (const When when : {kAtThePrompt, kWhileMeasuring, kWhileTheSensorIsSilent}) {
    SCOPED_TRACE(when);
    Bench::BenchFile file = ShippedBench("wide.ini");
    // Only on the real clock does a silent sensor take half a minute to give up.
    file.virtual_clock = when != kWhileTheSensorIsSilent;
    file.sensors[0].kind = "Spyder5";
    RunningApp app(Setting::kBasicMode, file);
    QElapsedTimer since_quit;
    const auto quit = [&] {
      EXPECT_TRUE(app.bench.GetMonitor().State().osd_locked);
      since_quit.start();
      QTimer::singleShot(0, &app, &Pellucor::Quit);
    };
    PatchWindowUser patch_user([&](QWidget&, int) {
      if (when == kAtThePrompt) quit();
      return when != kAtThePrompt;
    });
    InMidRun(app, [&] {
      if (when == kWhileTheSensorIsSilent) app.bench.GetSensor().FailReadings();
      quit();
    });
    QTimer::singleShot(0, [&] { ClickStart(app); });

    QApplication::exec();

    ASSERT_TRUE(since_quit.isValid());
    EXPECT_LT(since_quit.elapsed(), 5000);
    EXPECT_FALSE(app.p_calibration_delegate_->IsRunning());
    EXPECT_FALSE(app.bench.GetMonitor().State().osd_locked);
    EXPECT_EQ(app.bench.GetMonitor().State().osd_status, 5);
  }
}

TEST(Run, UnderWaylandACalibrationIsRefusedAtOnceFromEitherWindowAndAVerificationStillRuns) {
  using testing::AllOf;
  using testing::HasSubstr;
  using testing::StartsWith;
  const auto english = AllOf(StartsWith("The monitor's gamma cannot be set under Wayland"),
                             HasSubstr("an X11 session (\"GNOME on Xorg\" under the gear button"));
  const auto japanese = AllOf(StartsWith("Wayland ではモニターのガンマを設定できない"),
                              HasSubstr("X11 セッション（Debian のログイン画面の歯車ボタンにある"
                                        "「GNOME on Xorg」）"));
  const struct {
    int mode;
    const char* bench_file;  // "office.ini" offers only a software calibration.
    bool is_japanese;
  } cases[] = {{Setting::kBasicMode, "wide.ini", false},
               {Setting::kBasicMode, "office.ini", true},
               {Setting::kAdvancedMode, "wide.ini", false},
               {Setting::kAdvancedMode, "office.ini", false}};
  for (const auto& [mode, bench_file, is_japanese] : cases) {
    SCOPED_TRACE(testing::Message() << mode << " " << bench_file);
    RunningApp app(mode, ShippedBench(bench_file), [&](OnBench& bench) {
      bench.PlayWaylandSession();
      Setting().SetLanguage(is_japanese ? "jp" : "en");
    });
    const Bench::Monitor& monitor = app.bench.GetMonitor();
    const Bench::Sensor& sensor = app.bench.GetSensor();
    const bool is_basic = mode == Setting::kBasicMode;
    QWidget* const p_window =
        is_basic ? static_cast<QWidget*>(app.p_basic_dialog_.get()) : app.p_advance_dialog_.get();
    ModalScript user;
    const PatchWindowUser patch_user;
    const int readings = sensor.ReadingCount();

    if (is_basic) {
      ClickStart(app);
    } else {
      Choose(*app.p_advance_dialog_, AdvancedMenu::Calibration);
      Click(app.p_advance_dialog_->GetUi()->pushbutton_start_calibration);
    }
    ASSERT_TRUE(app.WaitForRunEnd());
    std::vector<std::string> messages;
    for (const QString& message : user.TakeMessages()) messages.push_back(message.toStdString());
    EXPECT_THAT(messages, ElementsAre(is_japanese ? japanese : english));
    EXPECT_EQ(sensor.ReadingCount(), readings);
    EXPECT_THAT(monitor.Received(Bench::Command::OsdLock), testing::IsEmpty());
    EXPECT_FALSE(monitor.State().osd_locked);
    EXPECT_THAT(app.VisibleWindows(), ElementsAre(p_window));
    if (is_basic) continue;

    Choose(*app.p_advance_dialog_, AdvancedMenu::Verification);
    Click(app.p_advance_dialog_->GetUi()->pushbutton_start_verification);
    ASSERT_TRUE(app.WaitForRunEnd());
    EXPECT_NE(app.ResultPage(), nullptr);
    EXPECT_GT(sensor.ReadingCount(), readings);
    EXPECT_THAT(user.TakeMessages(), testing::IsEmpty());
  }
}

// The slot's time is what both windows show as its last calibration.
TEST(Run, OnlyAFinishedHardwareRunGivesItsSlotATimeInEitherWindow) {
  enum Ending { kCancelledWhileMeasuring, kApplyRefused, kFinished };
  for (const Ending ending : {kCancelledWhileMeasuring, kApplyRefused, kFinished}) {
    SCOPED_TRACE(ending);
    RunningApp app(Setting::kBasicMode);
    Bench::Monitor& monitor = app.bench.GetMonitor();
    const QLabel& basic_label = *app.p_basic_dialog_->ui_.label_last_calibration_time;
    const QLabel& advanced_label = *app.p_advance_dialog_->GetUi()->label_lastcalibration_value;
    ASSERT_EQ(basic_label.text(), "");
    monitor.ClearReceived();
    if (ending == kApplyRefused) monitor.Fail(Bench::Command::Apply);
    InMidRun(app, [&] {
      if (ending != kCancelledWhileMeasuring) return;
      app.p_pattern_dialog_->findChild<QPushButton*>("pushbutton_cancel_calibration")->click();
    });
    {
      const PatchWindowUser patch_user;
      ModalScript user;
      ClickStart(app);
      ASSERT_TRUE(app.WaitForRunEnd());
      ASSERT_EQ(app.ResultPage() != nullptr, ending == kFinished);
      if (app.ResultPage()) {
        user.Answer(QMessageBox::Discard);
        app.ResultPage()->close();
      }
    }
    const bool is_finished = ending == kFinished;
    EXPECT_EQ(monitor.Received(Bench::Command::SetTime).size(), is_finished ? 1U : 0U);
    EXPECT_THAT(app.VisibleWindows(), ElementsAre(app.p_basic_dialog_.get()));
    EXPECT_NE(basic_label.text().isEmpty(), is_finished);
    Click(app.p_basic_dialog_->findChild<QWidget*>("button_item3_text"));
    Choose(*app.p_advance_dialog_, AdvancedMenu::Calibration);
    EXPECT_NE(advanced_label.text().isEmpty(), is_finished);
  }
}

std::vector<QString> RecordTimes() {
  std::vector<QString> times;
  for (const auto& record : CalibrationRecordTool().GetCalibrationRecords()) {
    times.push_back(record.calibration_time);
  }
  return times;
}

// A second run that ends early, after a first one was saved.
TEST(Run, AnInterruptedRunSaysWhyUnlocksTheMenuAndGoesBackToTheWindowWithTheEarlierWork) {
  enum Interruption {
    kSensorUnplugged,
    kHubUnplugged,
    kClosedAtThePrompt,
    kCancelledWhileMeasuring,
    kCancelledInTheWalk,
    kDiskFullAtSaving,
  };
  const std::pair<Interruption, std::vector<QString>> cases[] = {
      {kSensorUnplugged, {"Calibration is cancelled !"}},
      {kHubUnplugged, {"Calibration is cancelled !"}},
      // Before the run has begun there is nothing to report.
      {kClosedAtThePrompt, {}},
      {kCancelledWhileMeasuring, {"Calibration is cancelled !"}},
      {kCancelledInTheWalk, {"Calibration is cancelled !"}},
      {kDiskFullAtSaving,
       // The folder of the bench's profiles stands for "{icc}".
       {"Save ICC profile fail.\n\nThere is no space left on the disk for {icc}/second.icc.\n"
        "Nothing was saved: your earlier profiles and calibration history are as they were.",
        "You have not save the icc profile yet. Do you want to save the icc profile now ? "}},
  };
  for (const auto& [interruption, messages] : cases) {
    SCOPED_TRACE(interruption);
    RunningApp app(Setting::kAdvancedMode);
    const AdvancedDialog& window = *app.p_advance_dialog_;
    const AdvancedDialogUi& ui = *window.GetUi();
    const Bench::Monitor& monitor = app.bench.GetMonitor();
    Choose(window, AdvancedMenu::Calibration);
    ModalScript user;
    const auto save = [&] {
      Click(app.ResultPage()->findChild<QPushButton*>("pushbutton_save_report"));
    };
    {
      const PatchWindowUser patch_user;
      Click(ui.pushbutton_start_calibration);
      ASSERT_TRUE(app.WaitForRunEnd() && app.ResultPage());
    }
    user.ChooseFile("first");
    save();
    ASSERT_THAT(user.TakeMessages(), ElementsAre(kSaved));
    app.ResultPage()->close();
    const QString profile = monitor.State().profile;
    const QByteArray profile_bytes = ReadFile(profile);
    const std::vector<QString> records = RecordTimes();
    ASSERT_FALSE(records.empty());

    const auto cancel = [](QWidget& patch_window) {
      patch_window.findChild<QPushButton*>("pushbutton_cancel_calibration")->click();
    };
    const PatchWindowUser patch_user([&](QWidget& patch_window, int wait) {
      if (wait == 0) {
        EXPECT_TRUE(monitor.State().osd_locked);
      }
      if (interruption == kClosedAtThePrompt && wait == 0) {
        patch_window.close();
      } else if (interruption == kCancelledInTheWalk && wait == 1) {
        cancel(patch_window);
      } else {
        return true;
      }
      return false;
    });
    if (interruption == kCancelledInTheWalk) {
      ui.combobox_uniformity_correction->setCurrentText("3 x 3");
    }
    InMidRun(app, [&] {
      if (interruption == kSensorUnplugged) app.bench.GetSensor().SetPlugged(false);
      if (interruption == kHubUnplugged) app.bench.GetMonitor().SetHubPlugged(false);
      if (interruption == kCancelledWhileMeasuring) cancel(*app.p_pattern_dialog_);
    });
    Click(ui.pushbutton_start_calibration);
    ASSERT_TRUE(app.WaitForRunEnd());
    // Only through the bridge can the menu be unlocked.
    if (interruption == kHubUnplugged) {
      app.Replug([&] { app.bench.GetMonitor().SetHubPlugged(true); });
    }
    if (interruption == kDiskFullAtSaving) {
      ASSERT_NE(app.ResultPage(), nullptr);
      user.ChooseFile("second");
      {
        const FullDisk disk(100);
        save();
      }
      user.Answer(QMessageBox::Discard);
      app.ResultPage()->close();
    }

    std::vector<QString> expected = messages;
    for (QString& message : expected)
      message.replace("{icc}", Platform::UserFolders::Data() + "/icc");
    EXPECT_THAT(user.TakeMessages(), testing::ContainerEq(expected));
    EXPECT_FALSE(monitor.State().osd_locked);
    EXPECT_THAT(app.VisibleWindows(), ElementsAre(&window));
    EXPECT_EQ(monitor.State().profile, profile);
    EXPECT_EQ(ReadFile(profile), profile_bytes);
    EXPECT_EQ(RecordTimes(), records);
  }
}

}  // namespace
