// The whole application in this process, on the bench, started as the program starts it:
//
//   RunningApp app(Setting::kBasicMode);
//   PatchWindowUser user;
//   app.p_basic_dialog_->ui_.pushbutton_start_calibration_basic->click();
//   ASSERT_TRUE(app.WaitForRunEnd() && app.ResultPage());
//
// Files for the start, such as settings, are written in `before_start`: on the bench they have a
// folder of their own.
#pragma once

#include <functional>
#include <vector>

#include "Calibration/monitor/MonitorManager.h"
#include "Pellucor/Application/Pellucor.h"
#include "Pellucor/Architecture/Delegate/CalibrationDelegate.h"
#include "Pellucor/Architecture/Delegate/InstrumentsDelegate.h"
#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Dialog/Advanced/AdvancedDialog.h"
#include "Pellucor/Dialog/Basic/BasicDialog.h"
#include "Pellucor/Dialog/Pattern/PatternDialog.h"
#include "Pellucor/Dialog/Result/FormNewResultPage.h"
#include "Pellucor/Dialog/SelectDialog.h"
#include "Pellucor/Tool/Setting.h"
#include "tests/support/Bench/OnBench.h"

// Stands before the application and goes after it.
struct PreparedBench {
  using Preparation = std::function<void(OnBench& bench)>;

  PreparedBench(int default_mode, const Bench::BenchFile& file, const Preparation& before_start);

  OnBench bench;
};

class RunningApp : public PreparedBench, public Pellucor {
 public:
  explicit RunningApp(int default_mode, const Bench::BenchFile& file = ShippedBench("wide.ini"),
                      const Preparation& before_start = {});
  ~RunningApp() override;

  // Lets the bench's virtual time pass until the last plugging no longer hides the next, makes the
  // change and delivers its events.
  void Replug(const std::function<void()>& change);

  // Delivers events until no run is under way and what it held back is done; false when that takes
  // too long.
  [[nodiscard]] bool WaitForRunEnd();

  // The open one, of a run or of a stored record; otherwise null.
  [[nodiscard]] static FormNewResultPage* ResultPage();
  [[nodiscard]] static std::vector<QWidget*> VisibleWindows();

  using Pellucor::p_advance_dialog_;
  using Pellucor::p_basic_dialog_;
  using Pellucor::p_calibration_data_;
  using Pellucor::p_calibration_delegate_;
  using Pellucor::p_instruments_delegate_;
  using Pellucor::p_monitor_manager_;
  using Pellucor::p_pattern_dialog_;
  using Pellucor::p_select_dialog_;
  using Pellucor::p_setting_;

 private:
  bool has_quit_ = false;
};
