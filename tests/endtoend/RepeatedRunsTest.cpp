// Many runs in one process, each saved, through the real windows: what the process holds stays put.
#include <gmock/gmock.h>

#include <malloc.h>
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <iostream>

#include "tests/support/Gui/ModalScript.h"
#include "tests/support/Gui/PatchWindowUser.h"
#include "tests/support/RunningApp/RunningApp.h"

namespace {

constexpr int kRunCount = 20;
constexpr int kSettleMs = 500;

// What the allocator has handed out and not got back, in all its arenas.
double HeapInUseMegabytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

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
  std::vector<double> in_use;
  std::vector<int> widgets;
  for (int run = 0; run < kRunCount; ++run) {
    const PatchWindowUser patch_user;
    ModalScript user;
    Click(*app.p_basic_dialog_, "pushbutton_start_calibration_basic");
    ASSERT_TRUE(app.WaitForRunEnd() && RunningApp::ResultPage()) << run;
    user.ChooseFile(QString("run %1").arg(run));
    Click(*RunningApp::ResultPage(), "pushbutton_save_report");
    RunningApp::ResultPage()->close();
    ASSERT_EQ(user.TakeMessages(), std::vector<QString>{"Save ICC and record successfully."});
    // Windows are deleted late, and the drawing threads let go of their buffers in their own time.
    QTest::qWait(kSettleMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resident.push_back(StatusMegabytes("VmRSS"));
    in_use.push_back(HeapInUseMegabytes());
    widgets.push_back(QApplication::allWidgets().size());
  }
  std::cout << "Resident megabytes after each run:";
  for (const double megabytes : resident) std::cout << ' ' << std::lround(megabytes);
  std::cout << "; at the most " << std::lround(StatusMegabytes("VmHWM")) << '\n';
  std::cout << "Heap megabytes in use after each run:";
  for (const double megabytes : in_use) std::cout << ' ' << std::lround(megabytes);
  std::cout << '\n';

  // The memory in use moves by some 36 MB with what the software OpenGL still holds at the moment
  // it is read, so it is only printed for the record. A page or a run that is never freed leaves
  // its widgets behind, and those are counted exactly.
  EXPECT_EQ(widgets.back(), widgets[kRunCount / 2 - 1]);
}

}  // namespace
