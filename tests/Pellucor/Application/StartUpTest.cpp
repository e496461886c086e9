// The start-up, the choice of a window, and the end.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Calibration/Record/CalibrationRecordTool.h"
#include "Pellucor/Data/CustomTargetFile.h"
#include "Pellucor/System/NativeEvent/WakeUpServer.h"
#include "Pellucor/Tool/MonitorTool.h"
#include "Platform/UserFolders.h"
#include "tests/support/EventLoop.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RunningApp/RunningApp.h"

namespace {

using Bench::Command;
using testing::ElementsAre;
using testing::IsEmpty;

// A stored mode outside 0 to 2 falls back to the choice window, as the round with 7 shows. The
// mode is read at start-up, so each round builds an app of its own.
TEST(StartUp, ShowsOnlyTheWindowOfTheDefaultMode) {
  for (const auto& [mode, window] : {std::pair{0, "SelectDialog"},
                                     {1, "BasicDialog"},
                                     {2, "AdvancedDialog"},
                                     {7, "SelectDialog"}}) {
    const RunningApp app(mode);
    const std::vector<QWidget*> windows = app.VisibleWindows();
    ASSERT_EQ(windows.size(), 1U) << mode;
    EXPECT_STREQ(windows[0]->metaObject()->className(), window);
  }
}

TEST(StartUp, SwitchesBetweenTheWindowsAndASecondCopyRestoresTheCurrentOne) {
  RunningApp app(Setting::kSelectMode);
  // The signals are emitted directly, so what is tested is how the app connects the windows, not
  // the buttons that lead there.
  emit app.p_select_dialog_->SelectAdvanced();
  EXPECT_THAT(app.VisibleWindows(), ElementsAre(app.p_advance_dialog_.get()));
  emit app.p_advance_dialog_->SwitchToBasicMode();
  EXPECT_THAT(app.VisibleWindows(), ElementsAre(app.p_basic_dialog_.get()));
  emit app.p_basic_dialog_->SwitchToAdvancedMode();
  EXPECT_THAT(app.VisibleWindows(), ElementsAre(app.p_advance_dialog_.get()));
  // An override cursor covers the whole application until it is restored, so one left over from a
  // switch would stay on screen.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);

  // With the window hidden first, only the second copy's request can bring it back. The app must
  // remember the advanced window here, not the choice window it started with.
  app.p_advance_dialog_->hide();
  ActivateRunningInstance();
  ASSERT_TRUE(RunEventsUntil([&] { return !app.VisibleWindows().empty(); }));
  EXPECT_THAT(app.VisibleWindows(), ElementsAre(app.p_advance_dialog_.get()));
}

TEST(StartUp, InstallsTheStoredLanguageSoThatTheSharedSettingsCanTakeItAway) {
  // The lookup runs anew at each call and gives the source text back when no installed translator
  // knows it.
  const auto language = [] { return QCoreApplication::translate("LanguageName", "English"); };
  RunningApp app(Setting::kSelectMode, ShippedBench("wide.ini"),
                 [](OnBench&) { Setting().SetLanguage("jp"); });
  EXPECT_EQ(language(), "日本語");
  // Qt removes a translator only by the very object that was installed. The return to "English"
  // therefore proves that the settings hold that object and not a second one.
  QCoreApplication::removeTranslator(app.p_setting_->GetTranslator());
  EXPECT_EQ(language(), "English");
}

TEST(StartUp, SaysOverTheFirstWindowInTheStoredLanguageThatTheSettingsFileWasDamaged) {
  // The hex escape ends before the g, which is no hex digit, so the last line is two control bytes
  // followed by plain text.
  const QByteArray damaged = "[Settings]\ndefault_mode=1\nlanguage=jp\n\x01\x02garbage\n";
  QString path;
  // Must exist before the app, because the message comes up while the app is still being
  // constructed.
  ModalScript user;
  // The damaged file replaces the mode given here: its default_mode=1 wins, which is why the basic
  // window is expected below.
  const RunningApp app(Setting::kAdvancedMode, ShippedBench("wide.ini"), [&](OnBench&) {
    // On the bench, that of the bench.
    path = Platform::UserFolders::Configuration() + "/tl_calibration.ini";
    WriteFile(path, damaged);
  });
  EXPECT_THAT(app.VisibleWindows(), ElementsAre(app.p_basic_dialog_.get()));
  const std::vector<QString> messages = user.TakeMessages();
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8("設定ファイルが壊れていました。")))
      << messages[0].toStdString();
  // The end of the name varies, so the file is found by pattern, and the message has to give its
  // full name.
  const QStringList aside =
      QDir(QFileInfo(path).path()).entryList({"tl_calibration.ini.damaged-*"});
  ASSERT_EQ(aside.size(), 1);
  EXPECT_TRUE(messages[0].contains(aside[0]));
  // The file set aside keeps the damaged bytes unchanged, while the one at the old path is written
  // again with just the readable lines.
  EXPECT_EQ(ReadFile(QFileInfo(path).dir().filePath(aside[0])), damaged);
  EXPECT_EQ(ReadFile(path), "[Settings]\ndefault_mode=1\nlanguage=jp\n");
}

TEST(StartUp, LooksTheSameOnADarkDesktop) {
  const auto pictures = [] {
    const RunningApp app(Setting::kSelectMode);
    // grab() also paints hidden widgets, so all three windows can be compared although one is
    // showing.
    return std::vector{app.p_select_dialog_->grab().toImage(),
                       app.p_basic_dialog_->grab().toImage(),
                       app.p_advance_dialog_->grab().toImage()};
  };
  const std::vector<QImage> on_a_light_desktop = pictures();

  const QPalette dark(QColor(49, 54, 59));
  // Style and palette belong to the whole process and are in place before the second round starts
  // its app, which must then set its own look over them.
  QApplication::setStyle("Windows");
  QApplication::setPalette(dark);
  // A palette set for a class goes before the general one, so labels would stay dark if the app
  // replaced just the general palette.
  QApplication::setPalette(dark, "QLabel");

  EXPECT_TRUE(pictures() == on_a_light_desktop);
}

TEST(StartUp, AsksAMonitorForItsCapabilitiesOnlyWhileTheCacheHasNoSoundOnes) {
  // The cache outlives the app, but the count starts afresh with each one. The first start asks
  // once and the second not at all; the third finds a string with unclosed brackets and asks
  // again, and its answer serves the fourth.
  const auto question_count = [](const RunningApp::Preparation& before_start) {
    const RunningApp app(Setting::kSelectMode, ShippedBench("office.ini"), before_start);
    // Without the capabilities this write would have been refused.
    EXPECT_EQ(app.bench.GetMonitor().State().osd_status, 4);
    return app.bench.GetMonitor().Received(Command::Capabilities).size();
  };
  EXPECT_EQ(question_count({}), 1U);
  EXPECT_EQ(question_count({}), 0U);
  EXPECT_EQ(
      question_count([](OnBench&) { MonitorTool::SetCapabilityString("BENCH0003", "(vcp(1"); }),
      1U);
  EXPECT_EQ(question_count({}), 0U);
}

TEST(StartUp, TellsEveryMonitorOfTheStartAndOfTheEnd) {
  Bench::BenchFile file = ShippedBench("office.ini");
  file.monitors.push_back(ShippedBench("wide.ini").monitors[0]);
  file.monitors.push_back(ShippedBench("compact.ini").monitors[0]);
  RunningApp app(Setting::kBasicMode, file);
  const auto statuses = [&] {
    std::vector<int> values;
    for (const int i : {0, 1, 2}) values.push_back(app.bench.GetMonitor(i).State().osd_status);
    return values;
  };
  EXPECT_THAT(statuses(), ElementsAre(4, 4, 4));
  // The monitor of office.ini stands first in the list, yet the start makes another one current.
  EXPECT_EQ(app.p_monitor_manager_->GetCurrentMonitorSN(), "BENCH0001");
  EXPECT_EQ(app.p_calibration_data_->GetCurrentData().name, "AdobeRGB");

  // The close is queued so that it happens inside exec(). Closed directly, the window would be
  // gone before the loop runs, and nothing would be left to end it.
  QMetaObject::invokeMethod(app.p_basic_dialog_.get(), "close", Qt::QueuedConnection);
  EXPECT_EQ(QApplication::exec(), 0);

  // The app object still exists here, so the change from 4 to 5 comes from the end of the event
  // loop and not from the destructor.
  EXPECT_THAT(statuses(), ElementsAre(5, 5, 5));
  EXPECT_FALSE(app.bench.GetMonitor(1).State().hub_open);
}

TEST(StartUp, ComesUpWithoutDevicesAndSaysWhatIsMissingForARun) {
  Bench::BenchFile file = ShippedBench("office.ini");
  file.monitors[0].ddc = false;
  file.sensors.clear();
  RunningApp app(Setting::kBasicMode, file);
  ModalScript user;

  app.p_basic_dialog_->ui_.pushbutton_start_calibration_basic->click();

  EXPECT_THAT(user.TakeMessages(),
              ElementsAre("The detection of Colorimeter is not configured correctly. Please plug "
                          "it before program execution."));
  EXPECT_THAT(app.VisibleWindows(), ElementsAre(app.p_basic_dialog_.get()));
}

// The user's own targets and the history, both damaged while the program was away.
TEST(StartUp, TellsOnceWhatItKeptOfTheUsersDamagedFiles) {
  const auto damage_both = [](OnBench&) {
    CalibrationData mine;
    mine.name = "mine";
    mine.is_custom = true;
    CalibrationData lost = mine;
    lost.name = "lost";
    ASSERT_TRUE(CustomTargetFile::Write({mine, lost}));
    QFile targets(CustomTargetFile::Path());
    // Cutting 9 bytes off the end damages the record written last. "mine" can still be read and
    // "lost" cannot, which gives the (1) in the message.
    ASSERT_TRUE(targets.resize(targets.size() - 9));
    CalibrationRecordTool::CalibrationRecord record;
    record.calibration_time = "2023-05-12 142530";
    ASSERT_TRUE(CalibrationRecordTool().InsertCalibrationSettings(record, "kept.icc"));
    QFile index(CalibrationRecordTool::IndexPath());
    // The index is overwritten whole, so the one record found later cannot come from it, and it is
    // marked as not whole.
    ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Truncate) && index.write("\x01\x02"));
  };
  // Outlives both apps. Messages that have been taken are not handed out again, so the last check
  // sees those of the second start alone.
  ModalScript user;
  {
    const RunningApp app(Setting::kAdvancedMode, ShippedBench("wide.ini"), damage_both);
    const std::vector<QString> messages = user.TakeMessages();
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_TRUE(
        messages[0].startsWith("Your own calibration settings were damaged on disk. Those "
                               "that could still be read (1) are kept"));
    EXPECT_TRUE(messages[1].startsWith("The calibration history was damaged."));
    const QComboBox* p_targets = app.p_advance_dialog_->GetUi()->combobox_calibration_settings;
    EXPECT_NE(p_targets->findText("mine"), -1);
    EXPECT_EQ(p_targets->findText("lost"), -1);
    const std::vector<CalibrationRecordTool::CalibrationRecord> records =
        CalibrationRecordTool().GetCalibrationRecords();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_FALSE(records[0].is_whole);
  }
  // Starts on the files as the first app left them, without damaging them again. Silence means
  // that the first start repaired them on disk.
  const RunningApp again(Setting::kAdvancedMode);
  EXPECT_THAT(user.TakeMessages(), IsEmpty());
}

}  // namespace
