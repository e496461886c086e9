// The application without its windows, on the bench and as its start-up leaves it: monitors and
// instruments found, presets offered. A window's test makes its window from these.
#pragma once

#include <memory>

#include "Calibration/monitor/MonitorManager.h"
#include "Pellucor/Architecture/Delegate/CalibrationDelegate.h"
#include "Pellucor/Architecture/Delegate/ControlHelper.h"
#include "Pellucor/Architecture/Delegate/InstrumentsDelegate.h"
#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Data/VerificationDataCenter.h"
#include "Pellucor/Tool/Setting.h"
#include "Pellucor/UiComponent/MenuSystem.h"
#include "tests/support/Bench/OnBench.h"

struct AppParts {
  explicit AppParts(const Bench::BenchFile& file = ShippedBench("wide.ini"));

  // The position of the target of that name in the offered list, or -1.
  [[nodiscard]] int IndexOf(const std::string& target_name) const;

  // Delivers events until no run is under way; false when that takes too long.
  [[nodiscard]] bool WaitForRunEnd() const;

  OnBench bench;
  std::shared_ptr<Setting> p_setting = std::make_shared<Setting>();
  std::shared_ptr<CalibrationDataCenter> p_calibration_data =
      std::make_shared<CalibrationDataCenter>();
  std::shared_ptr<VerificationDataCenter> p_verification_data =
      std::make_shared<VerificationDataCenter>();
  std::shared_ptr<MonitorManager> p_monitor_manager = std::make_shared<MonitorManager>();
  std::shared_ptr<InstrumentsDelegate> p_instruments_delegate =
      std::make_shared<InstrumentsDelegate>();
  std::shared_ptr<CalibrationDelegate> p_calibration_delegate =
      std::make_shared<CalibrationDelegate>(p_calibration_data, p_verification_data,
                                            p_monitor_manager);
  std::shared_ptr<MenuSystem> p_menu_system = std::make_shared<MenuSystem>();
  ControlHelper helper{p_monitor_manager, p_calibration_delegate, p_instruments_delegate,
                       p_calibration_data};
};
