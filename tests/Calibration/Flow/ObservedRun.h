// The engine on the bench, with a record of what the application hears of it.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "benchmark/Run/Accuracy.h"
#include "benchmark/Run/UnattendedRun.h"
#include "tests/support/Bench/OnBench.h"
#include "tests/support/CapturedLog.h"

inline constexpr char kCancelledText[] = "Calibration is cancelled !";
inline constexpr char kSensorText[] =
    "Color sensor position is not correct , please check your color sensor and retry!";

inline const RunSettings kHardwareRun{};
inline const RunSettings kSoftwareRun{.type = CalibrationType::Software, .gamut = std::nullopt};
inline const RunSettings kVerificationRun{.type = CalibrationType::Verification};

inline RunSettings WithGrid(RunSettings settings, CalibrationEnum::UniformityMode grid =
                                                      CalibrationEnum::UniformityMode::Grid3x3) {
  settings.uniformity = grid;
  return settings;
}

struct ObservedRun : UnattendedRun {
  explicit ObservedRun(const Bench::BenchFile& file = ShippedBench("wide.ini"))
      : UnattendedRun(file) {
    // The observer is the context object, so a signal from the run's own thread is queued and its
    // name is appended in the observer's thread. The cancel text goes into the same vector, so a
    // test can check texts and signals as one sequence.
    const auto note = [this](auto signal, const char* name) {
      QObject::connect(p_engine.get(), signal, &observer,
                       [this, name] { ending.emplace_back(name); });
    };
    note(&CalibrationManager::SignalFinishCalibration, "finish");
    note(&CalibrationManager::SignalCalibrationCancel, "cancel");
    note(&CalibrationManager::SignalThreadEnd, "thread end");
    p_engine->SetCancelMessagePresenter(
        [this](const QString& text) { ending.push_back(text.toStdString()); });
    // The blocking connection holds the emitting thread until the value is stored, so the
    // observer's thread must keep handling events during a run. Emitting the signal from the
    // observer's own thread would deadlock.
    QObject::connect(
        p_engine.get(), &CalibrationManager::SignalSetProgress, &observer,
        [this](const QString&, int value) { progress.push_back(value); },
        Qt::BlockingQueuedConnection);
  }

  // Hides the base's Run to empty both vectors first, so that after several runs on one object
  // they tell of the last alone. The log is not emptied.
  bool Run(const CalibrationTarget& target) {
    ending.clear();
    progress.clear();
    return UnattendedRun::Run(target);
  }
  bool Run(const RunSettings& settings) { return Run(settings.ToTarget()); }

  Bench::Monitor& Monitor() const { return bench.GetMonitor(); }
  const CalibrationRecordTool::CalibrationRecord& Record() const {
    return p_engine->GetCalibrationResult();
  }

  void ExpectReleased() const {
    EXPECT_FALSE(p_engine->IsRunning());
    EXPECT_FALSE(Monitor().State().osd_locked);
    EXPECT_NE(Monitor().State().osd_status, 8);
    EXPECT_FALSE(bench.IsKeptAwake());
  }

  CapturedLog log;
  std::vector<std::string> ending;
  std::vector<int> progress;
  // Declared last and so destroyed first, which cuts the connections before the vectors they
  // append to are gone.
  QObject observer;
};
