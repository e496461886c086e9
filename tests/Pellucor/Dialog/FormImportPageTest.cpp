/*
 * Runs the import page against a simulated monitor: a stored record goes in, a button is clicked,
 * and the checks look at the progress reached, the messages shown and what the monitor received.
 * The fixture prepares the record and its ICC file but leaves the record out of the history, so a
 * test calls AddToHistory before it expects Import to get through. Import builds a fresh page each
 * time, while the monitor keeps its state and its command log from one import to the next.
 */
#include "Pellucor/Dialog/FormImportPage.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>

#include "Calibration/monitor/MonitorManager.h"
#include "Calibration/monitor/ProfileInstallerWin.h"
#include "Platform/HubProtocol.h"
#include "tests/support/Bench/OnBench.h"
#include "tests/support/Gui/Child.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Record/SampleRecord.h"

namespace {

using Bench::Command;
using CalibrationEnum::UniformityMode;
using testing::ElementsAre;
using testing::IsEmpty;

// Matches on a part of the text, so that the rest of a message's wording stays free.
MATCHER_P(Says, text, "") { return arg.contains(text); }

class FormImportPageTest : public testing::Test {
 protected:
  FormImportPageTest() {
    monitors->InitMonitor(true);
    record.calibration_time = record.detail.calibration_time = "2023-05-17 142530";
    record.record_name = QDir::home().filePath("stored.icc");
    record.target.brightness_ = 37;
    ScalarCalibrationData& data = record.detail.scalar_data;
    for (auto* p_table : {&data.red_gamma, &data.green_gamma, &data.blue_gamma}) {
      p_table->resize(Platform::HubProtocol::kStandardFormat.post_gamma_size);
    }
    // One gain triple for each cell of a 31 by 18 grid, 558 in all.
    data.uniformity_gain.assign(31 * 18, {0.9, 0.9, 0.9});
    // QFile::copy refuses to replace a file, so this also fails if the home directory already
    // holds a stored.icc. An ASSERT cannot stand in a constructor.
    EXPECT_TRUE(QFile::copy("/usr/share/color/icc/sRGB.icc", record.record_name));
    // Comes last, to drop what the setup sent; otherwise no test could demand an empty log.
    monitor.ClearReceived();
  }

  // The ASSERT leaves only this helper, not the test that called it.
  void AddToHistory() {
    ASSERT_TRUE(CalibrationRecordTool().InsertCalibrationSettings(record, record.record_name));
  }

  // Runs the page for "Cal 2" and gives the progress that it reached.
  int Import(const char* button = "pushbutton_import_yes") {
    FormImportPage page(monitors);
    page.SetCalibrationRecord(record, record.target.monitor_info_);
    page.SetProfileInstaller(std::make_shared<ProfileInstallerWin>());
    page.show();
    EXPECT_EQ(Child<QLabel>(page, "label").text(),
              "Export the calibration result of 2023-05-17 142530 to QX5111-4K");
    Child<QComboBox>(page, "combobox_import_cal").setCurrentText("Cal 2");
    Child(page, button).click();
    EXPECT_FALSE(page.isVisible());
    return Child<QProgressBar>(page, "progressbar_import").value();
  }

  // The bench comes first because the members below work on it; it is also destroyed after them.
  OnBench bench;
  Bench::Monitor& monitor = bench.GetMonitor();
  std::shared_ptr<MonitorManager> monitors = std::make_shared<MonitorManager>();
  CalibrationRecordTool::CalibrationRecord record = SampleRecord();
  ModalScript user;
};

TEST_F(FormImportPageTest, RestoresTheSlotItsTimeTheBrightnessALinearRampAndTheProfile) {
  AddToHistory();
  // Replaces the ramp beforehand, so that the linear one expected below has to come from the
  // import.
  ASSERT_TRUE(monitor.SetGammaRamp({}));
  EXPECT_EQ(Import(), 100);
  EXPECT_THAT(user.TakeMessages(), IsEmpty());

  const Bench::MonitorState state = monitor.State();
  EXPECT_EQ(state.slot, 2);
  EXPECT_TRUE(state.calibrated);
  EXPECT_FALSE(state.uniformity_on);
  EXPECT_FALSE(state.osd_locked);
  EXPECT_EQ(state.brightness, 37);
  EXPECT_EQ(state.ramp, Platform::LinearGammaRamp());
  EXPECT_TRUE(state.profile.endsWith("/stored.icc"));
  const std::tm time = monitors->GetCurrentHubApi()->GetCalibrationTime(2);
  // std::tm counts years from 1900 and months from 0, so 2023-05 reads as 123 and 4. The seconds
  // are not compared.
  EXPECT_THAT((std::array{time.tm_year, time.tm_mon, time.tm_mday, time.tm_hour, time.tm_min}),
              ElementsAre(123, 4, 17, 14, 25));

  // The profile of a saved run lies in the colour directory already.
  record.record_name = state.profile;
  // Source and destination are now the same file. The size check below would catch a copy onto
  // itself that left the profile empty.
  EXPECT_EQ(Import(), 100);
  EXPECT_EQ(monitor.State().profile, state.profile);
  EXPECT_EQ(QFile(state.profile).size(), QFile(QDir::home().filePath("stored.icc")).size());
}

TEST_F(FormImportPageTest, WritesNothingWhenDeclinedOrWhenAFileOfTheRecordIsLost) {
  // The record is not in the history yet, which alone is enough to be refused.
  Import();
  EXPECT_THAT(user.TakeMessages(), ElementsAre(Says("missing or damaged")));

  AddToHistory();
  Import("pushbutton_import_no");
  Import("pushbutton_close");
  EXPECT_THAT(user.TakeMessages(), IsEmpty());

  QFile::remove(record.record_name);
  Import();
  EXPECT_THAT(user.TakeMessages(),
              ElementsAre("The icc profile was lost, you can't import this record."));
  // The log has not been cleared since the constructor, so this covers all four imports above.
  EXPECT_TRUE(monitor.Received().empty());
}

TEST_F(FormImportPageTest, UnderWaylandWritesNothingAndSaysHowToReachAnX11Session) {
  AddToHistory();
  const QString profile = monitor.State().profile;
  bench.PlayWaylandSession();
  EXPECT_EQ(Import(), 0);
  EXPECT_THAT(
      user.TakeMessages(),
      ElementsAre(testing::AllOf(Says("The monitor's gamma cannot be set under Wayland"),
                                 Says("an X11 session (\"GNOME on Xorg\" under the gear button"))));
  EXPECT_TRUE(monitor.Received().empty());
  EXPECT_EQ(monitor.State().profile, profile);
}

TEST_F(FormImportPageTest, StopsAtAFailedWriteUnlocksTheMenuAndInstallsNothing) {
  // Set before the record is stored; the loop below needs an import that writes uniformity gains.
  record.target.SetUniformityMode(UniformityMode::Grid3x3);
  AddToHistory();
  for (const Command command : {Command::OsdLock, Command::Initialize, Command::Brightness,
                                Command::PreGamma, Command::Matrix, Command::PostGamma,
                                Command::Apply, Command::UniformityGains, Command::SetTime}) {
    SCOPED_TRACE(static_cast<int>(command));
    // Lifts the failure planted in the previous turn; the monitor is shared by the whole loop.
    monitor.Repair();
    monitor.ClearReceived();
    // Initialising the slot sets a time and a brightness of its own first.
    const bool comes_twice = command == Command::SetTime || command == Command::Brightness;
    // With after = 1 the first such command passes and the second fails.
    monitor.Fail(command, {.after = comes_twice ? 1 : 0});
    EXPECT_LT(Import(), 100);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(Says("Writing to the monitor failed")));

    auto received = monitor.Received();
    // Reads of the matrix would shift the positions counted from the end.
    std::erase_if(received, [](const auto& sent) { return sent.command == Command::ReadMatrix; });
    ASSERT_GE(received.size(), 2U);
    // Exactly one command may follow the failed one. If Matrix fails, the log ends with Matrix and
    // one more command, after which the menu must be unlocked.
    EXPECT_EQ(received[received.size() - 2].command, command);
    EXPECT_FALSE(monitor.State().osd_locked);
    EXPECT_EQ(monitor.State().profile, "");
  }
}

TEST_F(FormImportPageTest, TellsOfAProfileThatCouldNotBeAssociated) {
  AddToHistory();
  // The writes to the monitor succeed here, so the message has to name the profile and not the
  // monitor.
  monitor.Fail(Command::AssociateProfile);
  EXPECT_LT(Import(), 100);
  EXPECT_THAT(user.TakeMessages(), ElementsAre(Says("ICC profile could not be installed")));
}

}  // namespace
