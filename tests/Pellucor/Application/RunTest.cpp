// Runs with the real windows, and what may happen while one is under way.
#include <gmock/gmock.h>

#include <QApplication>
#include <QElapsedTimer>

#include "Calibration/Record/CalibrationRecordTool.h"
#include "tests/support/ChromaticityMatchers.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/Gui/PatchWindowUser.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RunningApp/RunningApp.h"

namespace {

using testing::ElementsAre;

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

}  // namespace
