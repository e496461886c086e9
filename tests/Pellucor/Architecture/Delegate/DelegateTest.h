// The delegates on the bench, with a plain widget for the main window and one for the result page.
#pragma once

#include <gmock/gmock.h>

#include <QWidget>
#include <optional>

#include "tests/support/App/AppParts.h"
#include "tests/support/App/WindowlessPatches.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/QtPrinters.h"

struct Rig : AppParts {
  using Sender = SenderDialogController;

  explicit Rig(const Bench::BenchFile& file = ShippedBench("wide.ini")) : AppParts(file) {
    delegate.SetResultPageFactory([this](const RunResult& run_result) {
      result = run_result;
      return std::make_shared<QWidget>();
    });
    window.show();
  }

  // Selects the target in that window only.
  void Select(const std::string& name, Sender sender) {
    ASSERT_TRUE(sender == Sender::Basic ? targets.SetCurrentIndexBasicMode(IndexOf(name))
                                        : targets.SetCurrentIndex(IndexOf(name)));
  }

  [[nodiscard]] bool Calibrate(Sender sender = Sender::Advanced) {
    return helper.StartCalibration(&window, sender);
  }
  [[nodiscard]] bool Verify(bool against_profile = false) {
    return helper.StartVerification(against_profile, &window);
  }

  // Cancels the run that has just started, and gives the target that the engine got.
  CalibrationTarget CancelAndGetTarget() {
    delegate.Cancel();
    EXPECT_TRUE(WaitForRunEnd());
    return delegate.GetCalibrationTarget();
  }

  CalibrationDelegate& delegate = *p_calibration_delegate;
  CalibrationDataCenter& targets = *p_calibration_data;
  Bench::Monitor& monitor = bench.GetMonitor();
  QWidget window;
  WindowlessPatches patches{*this};
  ModalScript user;
  std::optional<RunResult> result;
};
