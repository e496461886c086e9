/*
 * Takes the application through its start on a prepared bench, then lets a test change the plugged
 * devices, wait for a run and find the open windows. PreparedBench is the first base class, so its
 * constructor has finished before that of Pellucor begins.
 */
#include "tests/support/RunningApp/RunningApp.h"

#include <QApplication>
#include <QTranslator>
#include <chrono>

#include "Platform/Core/Clock.h"
#include "tests/support/EventLoop.h"

namespace {

constexpr std::chrono::seconds kLongerThanEveryEventGap{11};
constexpr int kRunLimitMs = 500'000;

}  // namespace

PreparedBench::PreparedBench(int default_mode, const Bench::BenchFile& file,
                             const Preparation& before_start)
    : bench(file) {
  Setting().SetDefaultMode(default_mode);
  if (before_start) before_start(bench);
}

RunningApp::RunningApp(int default_mode, const Bench::BenchFile& file,
                       const Preparation& before_start)
    : PreparedBench(default_mode, file, before_start) {
  // Connected before the start-up steps, so that a quit during them is noticed as well.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { has_quit_ = true; });
  CheckVersionAtStart();
  Init();
  ShowFirstDialog();
  SetOSDStatusOfAllMonitors(false);
  QCoreApplication::processEvents();
}

RunningApp::~RunningApp() {
  if (!has_quit_) OnAppQuit();
  // The application object outlives this one, so the translator has to be taken off it here.
  QCoreApplication::removeTranslator(p_setting_->GetTranslator());
}

void RunningApp::Replug(const std::function<void()>& change) {
  Platform::GetClock()->Sleep(kLongerThanEveryEventGap);
  change();
  QCoreApplication::processEvents();
}

bool RunningApp::WaitForRunEnd() {
  // With no run under way the signal may not come, and the wait would use up its whole limit.
  if (!p_calibration_delegate_->IsRunning()) return true;
  bool has_ended = false;
  // Its destruction on return cuts the connection. After a timeout, a late signal would otherwise
  // write to has_ended when that variable no longer exists.
  const QObject context;
  connect(p_calibration_delegate_.get(), &CalibrationDelegate::SignalRunEnded, &context,
          [&] { has_ended = true; });
  return RunEventsUntil([&] { return has_ended; }, kRunLimitMs);
}

FormNewResultPage* RunningApp::ResultPage() {
  for (QWidget* p_window : VisibleWindows()) {
    if (auto* p_page = qobject_cast<FormNewResultPage*>(p_window)) return p_page;
  }
  return nullptr;
}

std::vector<QWidget*> RunningApp::VisibleWindows() {
  std::vector<QWidget*> windows;
  for (QWidget* p_window : QApplication::topLevelWidgets()) {
    // A widget inside a graphics scene counts as a window too.
    if (p_window->isVisible() && !p_window->testAttribute(Qt::WA_DontShowOnScreen)) {
      windows.push_back(p_window);
    }
  }
  return windows;
}
