// The application's parts on the bench, with the real patch window and its controller.
#pragma once

#include <memory>

#include "Pellucor/Architecture/Controller/PatternDialogController.h"
#include "Pellucor/Dialog/Pattern/PatternDialog.h"
#include "tests/support/App/AppParts.h"

struct PatchWindowOnBench : AppParts {
  using AppParts::AppParts;

  std::shared_ptr<PatternDialog> p_window = std::make_shared<PatternDialog>(p_monitor_manager);
  PatternDialogController controller{p_window, p_calibration_delegate, p_instruments_delegate,
                                     p_calibration_data, p_setting};
};
