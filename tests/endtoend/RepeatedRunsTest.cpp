// Many runs in one process, each saved, through the real windows: what the process holds stays put.
#include <gmock/gmock.h>

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <iostream>

#include "tests/support/Gui/ModalScript.h"
#include "tests/support/Gui/PatchWindowUser.h"
#include "tests/support/RunningApp/RunningApp.h"

namespace {

constexpr int kRunCount = 20;
// The heap fills over the first runs, by more on a busy machine, and then settles. A page or a
// run that is never freed would take more than this over the last ten runs.
constexpr double kMostGrowthMegabytes = 10.0;

// A line of /proc/self/status, in megabytes.
double StatusMegabytes(const char* key) {
  QFile status("/proc/self/status");
  if (!status.open(QFile::ReadOnly)) return NAN;
  const auto match = QRegularExpression(QString("^%1:\\s+(\\d+) kB$").arg(key),
                                        QRegularExpression::MultilineOption)
                         .match(status.readAll());
  return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : NAN;
}

void Click(QWidget& window, const char* name) {
  auto* p_widget = window.findChild<QWidget*>(name);
  ASSERT_TRUE(p_widget && p_widget->isVisible()) << name;
  QTest::mouseClick(p_widget, Qt::LeftButton);
}

TEST(RepeatedRuns, LeaveTheMemoryOfTheProcessLevelOverTwentyCalibrations) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine.";
#endif
  RunningApp app(Setting::kSelectMode);
  Click(*app.p_select_dialog_, "pushbutton_basic_icon");
  for (const char* name :
       {"button_monitor1_text", "button_colorimeter1_text", "button_calibration2_text"}) {
    Click(*app.p_basic_dialog_, name);
  }
  std::vector<double> resident;
  for (int run = 0; run < kRunCount; ++run) {
    const PatchWindowUser patch_user;
    ModalScript user;
    Click(*app.p_basic_dialog_, "pushbutton_start_calibration_basic");
    ASSERT_TRUE(app.WaitForRunEnd() && RunningApp::ResultPage()) << run;
    user.ChooseFile(QString("run %1").arg(run));
    Click(*RunningApp::ResultPage(), "pushbutton_save_report");
    RunningApp::ResultPage()->close();
    ASSERT_EQ(user.TakeMessages(), std::vector<QString>{"Save ICC and record successfully."});
    resident.push_back(StatusMegabytes("VmRSS"));
  }
  std::cout << "Resident megabytes after each run:";
  for (const double megabytes : resident) std::cout << ' ' << std::lround(megabytes);
  std::cout << "; at the most " << std::lround(StatusMegabytes("VmHWM")) << '\n';

  EXPECT_LT(resident.back() - resident[kRunCount / 2 - 1], kMostGrowthMegabytes);
}

}  // namespace
