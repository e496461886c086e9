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
#include "tests/support/Gui/ImportUser.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/Gui/PatchWindowUser.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RunningApp/RunningApp.h"

namespace {

using testing::ElementsAre;

// Compared word for word with the message that follows a successful save.
constexpr char kSaved[] = "Save ICC and record successfully.";

void ClickStart(RunningApp& app) {
  app.p_basic_dialog_->ui_.pushbutton_start_calibration_basic->click();
}

// Acts once, while the engine waits for its fifth patch.
void InMidRun(RunningApp& app, const std::function<void()>& action) {
  // The count is shared because the connected function may be copied. It goes on past 5, so the
  // action runs once per call of InMidRun, and it starts from the moment of connecting, so patches
  // of an earlier run do not count.
  QObject::connect(app.p_calibration_delegate_.get(), &CalibrationDelegate::SetColor,
                   [action, p_count = std::make_shared<int>()] {
                     if (++*p_count == 5) action();
                   });
}

TEST(Run, GoesOnUndisturbedByEventsAndEndsInASavedProfile) {
  Bench::BenchFile file = ShippedBench("wide.ini");
  file.monitors.push_back(ShippedBench("office.ini").monitors[0]);
  file.sensors.push_back({"SpyderX", "S1", 0});
  // The second monitor and sensor are known to the bench but unplugged at the start, which leaves
  // them to be plugged in while the run is going on.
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
    // The new devices are not taken up yet, and neither event may bring a window up over the
    // patches. The same counts are 2 and 2 once the run has ended.
    EXPECT_EQ(device_counts(), std::pair(1UL, 1UL));
    EXPECT_THAT(app.VisibleWindows(), ElementsAre(app.p_pattern_dialog_.get()));
  });
  PatchWindowUser patch_user;
  ModalScript user;

  ClickStart(app);
  ASSERT_TRUE(app.WaitForRunEnd());

  // Measures the monitor's own green and not a reported result: the calibration has to have
  // reached the screen.
  EXPECT_THAT(app.bench.GetMonitor().TrueLight({0, 255, 0}),
              HasXyWithin(Published::kAdobeRgb[1], 0.005));
  EXPECT_EQ(device_counts(), std::pair(2UL, 2UL));
  // The same event that was ignored during the run now has to leave the result page in front, not
  // the main window.
  app.OnNativeEvent(EventType::ShowWindow, "");
  ASSERT_NE(app.ResultPage(), nullptr);
  EXPECT_THAT(app.VisibleWindows(), ElementsAre(app.ResultPage()));

  // Closing a result that is not saved asks first. Yes leads on to the file dialog, where the name
  // is given.
  user.Answer(QMessageBox::Yes).ChooseFile("mine");
  app.ResultPage()->close();
  EXPECT_THAT(app.VisibleWindows(), ElementsAre(app.p_basic_dialog_.get()));
  // The shortened ending fits both .icc and .icm.
  EXPECT_TRUE(app.bench.GetMonitor().State().profile.contains("/mine.ic"));
  const auto records = CalibrationRecordTool().GetCalibrationRecords();
  ASSERT_EQ(records.size(), 1U);
  // The sensor that was plugged in halfway must not appear as the one that measured.
  EXPECT_EQ(records[0].sensor_name, "Lumidex® Wheel");

  // Nothing that the run has left behind keeps the program from ending.
  QMetaObject::invokeMethod(app.p_basic_dialog_.get(), "close", Qt::QueuedConnection);
  // The close is queued so that it happens inside exec; quitting has no effect on an event loop
  // that has not started.
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST(Run, ClosingTheCancelMessageBringsTheWindowBackAndDoesNotEndTheProgram) {
  RunningApp app(Setting::kBasicMode);
  PatchWindowUser patch_user;
  ModalScript user;
  // Differs from the 0 with which exec returns when the last window closes, so the two ways of
  // ending can be told apart.
  constexpr int kStillRunning = 42;
  // Losing the sensor cancels the run, and the cancel message is then for a moment the window
  // whose closing could end the program.
  InMidRun(app, [&] { app.bench.GetSensor().SetPlugged(false); });
  QObject::connect(app.p_calibration_delegate_.get(), &CalibrationDelegate::SignalRunEnded, [&] {
    EXPECT_THAT(app.VisibleWindows(), ElementsAre(app.p_basic_dialog_.get()));
    QApplication::exit(kStillRunning);
  });
  // Started from inside exec, because the test is about whether that very loop survives the run.
  QTimer::singleShot(0, [&] { ClickStart(app); });

  EXPECT_EQ(QApplication::exec(), kStillRunning);
  EXPECT_EQ(user.TakeMessages().size(), 1U);
  // The sensor was the only one and stays unplugged, so no instrument is current.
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
    // Checks that there is a lock to undo, then lets the event loop call Quit. A direct call would
    // run inside the engine's signal or the patch window's prompt.
    const auto quit = [&] {
      EXPECT_TRUE(app.bench.GetMonitor().State().osd_locked);
      since_quit.start();
      QTimer::singleShot(0, &app, &Pellucor::Quit);
    };
    // Returning true lets the patch user carry on. At the prompt it returns false after asking to
    // quit, so the run has not begun when Quit comes.
    PatchWindowUser patch_user([&](QWidget&, int) {
      if (when == kAtThePrompt) quit();
      return when != kAtThePrompt;
    });
    InMidRun(app, [&] {
      // The readings fail first, so the quit arrives while the engine is waiting for a sensor that
      // does not answer.
      if (when == kWhileTheSensorIsSilent) app.bench.GetSensor().FailReadings();
      quit();
    });
    QTimer::singleShot(0, [&] { ClickStart(app); });

    QApplication::exec();

    // The timer is invalid if quit was never reached, in which case the checks below would say
    // nothing about quitting.
    ASSERT_TRUE(since_quit.isValid());
    EXPECT_LT(since_quit.elapsed(), 5000);
    EXPECT_FALSE(app.p_calibration_delegate_->IsRunning());
    // The lock seen in quit has to be gone, or the user would be left with a monitor whose menu
    // does not open.
    EXPECT_FALSE(app.bench.GetMonitor().State().osd_locked);
    EXPECT_EQ(app.bench.GetMonitor().State().osd_status, 5);
  }
}

TEST(Run, UnderWaylandACalibrationIsRefusedAtOnceFromEitherWindowAndAVerificationStillRuns) {
  using testing::AllOf;
  using testing::HasSubstr;
  using testing::StartsWith;
  // Matches the beginning and the advice, not the whole message, so the words in between may
  // change.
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
    // The session type and the language are set before the application starts. English is stored
    // explicitly too, so no case depends on a default.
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
    // Taken before the start, so the later comparison counts only the readings of this run.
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
    // Exactly one message, in the language of the case.
    EXPECT_THAT(messages, ElementsAre(is_japanese ? japanese : english));
    EXPECT_EQ(sensor.ReadingCount(), readings);
    // The refusal has to come before the monitor is touched: a lock that is set and released again
    // would fail here, though the state below would look right.
    EXPECT_THAT(monitor.Received(Bench::Command::OsdLock), testing::IsEmpty());
    EXPECT_FALSE(monitor.State().osd_locked);
    EXPECT_THAT(app.VisibleWindows(), ElementsAre(p_window));
    // The verification is started from the advanced window, so the basic cases end here.
    if (is_basic) continue;

    // A verification needs no change to the gamma, so under the same session it has to measure and
    // give a result without a message.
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
    // Forgets the commands sent while starting up, so that the count of SetTime below belongs to
    // the run.
    monitor.ClearReceived();
    if (ending == kApplyRefused) monitor.Fail(Bench::Command::Apply);
    // For the other two endings the action does nothing: one is decided by the failing command set
    // above, the other by the run going through.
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
        // The finished run is discarded, not saved. The slot still has its time afterwards, since
        // that depends on the run and not on the profile.
        user.Answer(QMessageBox::Discard);
        app.ResultPage()->close();
      }
    }
    const bool is_finished = ending == kFinished;
    EXPECT_EQ(monitor.Received(Bench::Command::SetTime).size(), is_finished ? 1U : 0U);
    EXPECT_THAT(app.VisibleWindows(), ElementsAre(app.p_basic_dialog_.get()));
    // The label must be empty exactly when the run did not finish: the two values are opposites in
    // each case.
    EXPECT_NE(basic_label.text().isEmpty(), is_finished);
    // Goes over to the advanced window, which must agree with the basic one.
    Click(app.p_basic_dialog_->findChild<QWidget*>("button_item3_text"));
    Choose(*app.p_advance_dialog_, AdvancedMenu::Calibration);
    EXPECT_NE(advanced_label.text().isEmpty(), is_finished);
  }
}

// Reads the history afresh on each call, so a list taken before a run can be compared with one
// taken after it.
std::vector<QString> RecordTimes() {
  std::vector<QString> times;
  for (const auto& record : CalibrationRecordTool().GetCalibrationRecords()) {
    times.push_back(record.calibration_time);
  }
  return times;
}

// A second run that ends early, after a first one was saved.
TEST(Run, AnInterruptedRunSaysWhyUnlocksTheMenuAndGoesBackToTheWindowWithTheEarlierWork) {
  // Each one stops the second run at a different stage, from the first prompt to the saving of a
  // finished result.
  enum Interruption {
    kSensorUnplugged,
    kHubUnplugged,
    kClosedAtThePrompt,
    kCancelledWhileMeasuring,
    kCancelledInTheWalk,
    kDiskFullAtSaving,
  };
  // With the time of the first run's calibration, and the brightness before the second.
  constexpr char kRestored[] =
      "Calibration is cancelled !\n\nCal 1 holds its calibration of %1 again.";
  // The placeholders are filled in after each run, since the time, the brightness and the folder
  // are known only then. An empty list means that no message may appear.
  const std::pair<Interruption, std::vector<QString>> cases[] = {
      {kSensorUnplugged, {kRestored}},
      {kHubUnplugged,
       {"Calibration is cancelled !\n\nCal 1 could not be given its calibration of %1 back, and is "
        "now not calibrated. Please check the USB cable, then import the calibration from the "
        "history or calibrate again. The brightness could not be set back to %2."}},
      // Before the run has begun there is nothing to report.
      {kClosedAtThePrompt, {}},
      {kCancelledWhileMeasuring, {kRestored}},
      {kCancelledInTheWalk, {kRestored}},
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
      // The first run has its own patch user, which must be gone before the second run brings one
      // that interrupts.
      const PatchWindowUser patch_user;
      Click(ui.pushbutton_start_calibration);
      ASSERT_TRUE(app.WaitForRunEnd() && app.ResultPage());
    }
    user.ChooseFile("first");
    save();
    ASSERT_THAT(user.TakeMessages(), ElementsAre(kSaved));
    app.ResultPage()->close();
    const QString profile = monitor.State().profile;
    // The bytes are kept along with the path, because a file can be overwritten while its name
    // stays the same.
    const QByteArray profile_bytes = ReadFile(profile);
    const std::vector<QString> records = RecordTimes();
    ASSERT_FALSE(records.empty());
    const QString time = ui.label_lastcalibration_value->text();
    // The second run may change the brightness, so the value for the message has to be read before
    // it.
    const int brightness = monitor.State().brightness;

    const auto cancel = [](QWidget& patch_window) {
      patch_window.findChild<QPushButton*>("pushbutton_cancel_calibration")->click();
    };
    // `wait` counts the prompts of the run from 0. The function returns false when it has closed
    // or cancelled the window itself, and true to let the patch user go on.
    const PatchWindowUser patch_user([&](QWidget& patch_window, int wait) {
      if (wait == 0) {
        // The menu is locked from the first prompt on, so even a run closed there has something to
        // undo.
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
      // The uniformity correction makes the run prompt again for further positions, which gives
      // the cancelling in the walk a second prompt to act on.
      ui.combobox_uniformity_correction->setCurrentText("3 x 3");
    }
    // Connected after the first run, so the fifth patch is that of the second.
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
        // The disk is full just for the saving. The measurements before it and the checks after it
        // are not affected.
        const FullDisk disk(100);
        save();
      }
      // The result is still unsaved after the failure, so closing the page asks once more. That
      // question is the second message expected in this case.
      user.Answer(QMessageBox::Discard);
      app.ResultPage()->close();
    }

    std::vector<QString> expected;
    for (const QString& message : messages) {
      expected.push_back(QString(message)
                             .replace("%1", time)
                             .replace("%2", QString::number(brightness))
                             .replace("{icc}", Platform::UserFolders::Data() + "/icc"));
    }
    // Compares number, order and wording, so an extra message fails as well as a missing one.
    EXPECT_THAT(user.TakeMessages(), testing::ContainerEq(expected));
    EXPECT_FALSE(monitor.State().osd_locked);
    EXPECT_THAT(app.VisibleWindows(), ElementsAre(&window));
    // Whatever stopped the second run, the monitor's profile, its file and the history must be
    // those of the first.
    EXPECT_EQ(monitor.State().profile, profile);
    EXPECT_EQ(ReadFile(profile), profile_bytes);
    EXPECT_EQ(RecordTimes(), records);
  }
}

// The light of some colours at the centre.
std::vector<double> TrueLights(const Bench::Monitor& monitor) {
  std::vector<double> values;
  // Six colours with three values each give 18 numbers in a fixed order, so two calls can be
  // compared one by one.
  for (const Bench::Signal& signal : std::initializer_list<Bench::Signal>{{255, 255, 255},
                                                                          {255, 0, 0},
                                                                          {0, 255, 0},
                                                                          {0, 0, 255},
                                                                          {128, 128, 128},
                                                                          {40, 90, 200}}) {
    const Bench::Xyz light = monitor.TrueLight(signal);
    values.insert(values.end(), {light.X, light.Y, light.Z});
  }
  return values;
}

// Calibrates Cal 1 from the basic window, and saves its profile as "first" or discards it.
void CalibrateCal1(RunningApp& app, bool is_saved) {
  // The assertions here return from this function only. Callers wrap it in ASSERT_NO_FATAL_FAILURE
  // so that the test stops too.
  ModalScript user;
  {
    const PatchWindowUser patch_user;
    ClickStart(app);
    ASSERT_TRUE(app.WaitForRunEnd() && app.ResultPage());
  }
  if (is_saved) {
    user.ChooseFile("first");
    Click(app.ResultPage()->findChild<QPushButton*>("pushbutton_save_report"));
    ASSERT_THAT(user.TakeMessages(), ElementsAre(kSaved));
  } else {
    user.Answer(QMessageBox::Discard);
  }
  // Reached with the result either saved or about to be discarded, so in the first case closing
  // asks nothing.
  app.ResultPage()->close();
}

void ClickCancel(RunningApp& app) {
  app.p_pattern_dialog_->findChild<QPushButton*>("pushbutton_cancel_calibration")->click();
}

// Once, when the run shows this much progress.
void AtProgress(RunningApp& app, int percent, const std::function<void()>& action) {
  // The flag is looked at only when the percentage fits, and is then set at once. A progress value
  // reported twice therefore acts once.
  QObject::connect(app.p_calibration_delegate_.get(), &CalibrationDelegate::DialogSetProgress,
                   [=, p_done = std::make_shared<bool>()](const QString&, int value) {
                     if (value == percent && !std::exchange(*p_done, true)) action();
                   });
}

// What the basic and the advanced window show as the last calibration of Cal 1.
std::pair<QString, QString> ShownTimes(RunningApp& app) {
  // Read before leaving the basic window. The function then visits the advanced window and comes
  // back, so a caller can go on from the basic window as if nothing had happened.
  const QString basic = app.p_basic_dialog_->ui_.label_last_calibration_time->text();
  Click(app.p_basic_dialog_->findChild<QWidget*>("button_item3_text"));
  Choose(*app.p_advance_dialog_, AdvancedMenu::Calibration);
  const QString advanced = app.p_advance_dialog_->GetUi()->label_lastcalibration_value->text();
  Choose(*app.p_advance_dialog_, AdvancedMenu::Basic);
  return {basic, advanced};
}

TEST(Run, ACancelledRecalibrationGivesTheSlotItsSavedCalibrationAndItsBrightnessBack) {
  // The endings cover a run stopped before, during and after the writing of the tables, as what
  // has to be given back differs.
  enum Ending {
    kCancelledWhileMeasuring,
    kCancelledAfterTheTablesWereApplied,
    kTableRefused,
    kApplyRefused,
    kSensorUnplugged,
  };
  for (const Ending ending : {kCancelledWhileMeasuring, kCancelledAfterTheTablesWereApplied,
                              kTableRefused, kApplyRefused, kSensorUnplugged}) {
    SCOPED_TRACE(ending);
    RunningApp app(Setting::kBasicMode);
    Bench::Monitor& monitor = app.bench.GetMonitor();
    ASSERT_NO_FATAL_FAILURE(CalibrateCal1(app, true));
    // The user turns the brightness down in the monitor's own menu.
    ASSERT_TRUE(monitor.SetVcp(0x10, 31));
    // Taken after the change of brightness, because the state to be restored is the one just
    // before the second run, not the one the first run left.
    const std::vector<double> calibrated = TrueLights(monitor);
    const auto [time, advanced_time] = ShownTimes(app);
    ASSERT_EQ(time, advanced_time);
    ASSERT_FALSE(time.isEmpty());

    if (ending == kTableRefused) monitor.Fail(Bench::Command::PostGamma, {.after = 2, .count = 1});
    // One failure is enough to end the run. Applying has to work again afterwards, as the saved
    // calibration is written back to the same monitor.
    if (ending == kApplyRefused) monitor.Fail(Bench::Command::Apply, {.count = 1});
    // Connected after CalibrateCal1, so its patches are not counted.
    InMidRun(app, [&] {
      if (ending == kCancelledWhileMeasuring) ClickCancel(app);
      if (ending == kSensorUnplugged) app.bench.GetSensor().SetPlugged(false);
    });
    // The verification comes after the tables are applied.
    AtProgress(app, 71, [&] {
      if (ending == kCancelledAfterTheTablesWereApplied) ClickCancel(app);
    });
    ModalScript user;
    {
      const PatchWindowUser patch_user;
      ClickStart(app);
      ASSERT_TRUE(app.WaitForRunEnd());
    }
    // A cancelled run must not leave a result page, even when the tables had already been applied.
    ASSERT_EQ(app.ResultPage(), nullptr);

    EXPECT_THAT(user.TakeMessages(),
                ElementsAre("Calibration is cancelled !\n\nCal 1 holds its calibration of " + time +
                            " again."));
    const Bench::MonitorState state = monitor.State();
    EXPECT_TRUE(state.calibrated);
    EXPECT_EQ(state.slot, 1);
    // 31 is the user's own setting. Getting the calibration back without it would not restore what
    // the user saw.
    EXPECT_EQ(state.brightness, 31);
    EXPECT_FALSE(state.osd_locked);
    EXPECT_TRUE(state.profile.endsWith("/first.icc"));
    // Compares the light itself, since the flags above could be right while the tables are not.
    EXPECT_THAT(TrueLights(monitor), testing::Pointwise(testing::DoubleNear(0.001), calibrated));
    EXPECT_EQ(ShownTimes(app), std::pair(time, time));
  }
}

// Without the saved calibration, or without the monitor, the slot stays wiped, and says so.
TEST(Run, ACancelledRecalibrationThatCannotBeUndoneShowsTheSlotAsNotCalibratedInEitherWindow) {
  // Two of these take away the saved copy, by not saving the result or by deleting its file. The
  // third takes away the way to the monitor.
  enum Loss { kNeverSaved, kProfileDeleted, kHubUnplugged };
  for (const Loss loss : {kNeverSaved, kProfileDeleted, kHubUnplugged}) {
    SCOPED_TRACE(loss);
    RunningApp app(Setting::kBasicMode);
    Bench::Monitor& monitor = app.bench.GetMonitor();
    ASSERT_NO_FATAL_FAILURE(CalibrateCal1(app, loss != kNeverSaved));
    const QString profile = monitor.State().profile;
    if (loss == kProfileDeleted) {
      ASSERT_TRUE(QFile::remove(profile));
    }
    // There is a time even when the result was discarded, and the message has to name it.
    const QString time = ShownTimes(app).first;
    const int brightness = monitor.State().brightness;

    InMidRun(app, [&] {
      if (loss == kHubUnplugged) {
        monitor.SetHubPlugged(false);
      } else {
        ClickCancel(app);
      }
    });
    ModalScript user;
    {
      const PatchWindowUser patch_user;
      ClickStart(app);
      ASSERT_TRUE(app.WaitForRunEnd());
    }
    if (loss == kHubUnplugged) {
      EXPECT_THAT(user.TakeMessages(),
                  ElementsAre("Calibration is cancelled !\n\nCal 1 could not be given its "
                              "calibration of " +
                              time +
                              " back, and is now not calibrated. Please check the USB cable, then "
                              "import the calibration from the history or calibrate again. The "
                              "brightness could not be set back to " +
                              QString::number(brightness) + "."));
      // Plugged in again before the state and the windows are read; the slot must still count as
      // not calibrated, as the return of the hub does not repair it.
      app.Replug([&] { monitor.SetHubPlugged(true); });
    } else {
      EXPECT_THAT(user.TakeMessages(),
                  ElementsAre("Calibration is cancelled !\n\nCal 1 no longer holds its "
                              "calibration of " +
                              time +
                              ", and the history has no saved copy of it with its ICC profile. "
                              "Cal 1 is now not calibrated: import a calibration from the history "
                              "or calibrate again."));
      // The brightness does not depend on the saved profile, so it is given back even when the
      // calibration cannot be.
      EXPECT_EQ(monitor.State().brightness, brightness);
    }
    EXPECT_FALSE(monitor.State().calibrated);
    EXPECT_EQ(ShownTimes(app), std::pair(QString("Not calibrated"), QString("Not calibrated")));
    // In the other two cases there is no saved calibration with its profile left to import.
    if (loss != kHubUnplugged) continue;

    // Importing the saved calibration makes the slot whole again.
    Click(app.p_basic_dialog_->findChild<QWidget*>("button_item3_text"));
    Choose(*app.p_advance_dialog_, AdvancedMenu::History);
    const ImportUser importer("Cal 1");
    Click(app.p_advance_dialog_->GetUi()->pushbutton_import_cal);
    EXPECT_THAT(user.TakeMessages(), testing::IsEmpty());
    EXPECT_TRUE(monitor.State().calibrated);
    Choose(*app.p_advance_dialog_, AdvancedMenu::Basic);
    // The time shown is that of the original calibration, not of the import.
    EXPECT_EQ(ShownTimes(app), std::pair(time, time));
  }
}

}  // namespace
