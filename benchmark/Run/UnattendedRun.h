// Runs the engine on the bench without windows, through the real monitor control and instrument
// driver. It plays the parts of the patch window and of a user who confirms every position.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "Bench/Workbench.h"
#include "Calibration/Flow/CalibrationManager.h"
#include "Calibration/instruments/InstrumentsManager.h"
#include "Calibration/monitor/MonitorManager.h"
#include "Calibration/monitor/ProfileInstallerWin.h"

// The middle of a cell of the grid.
[[nodiscard]] Bench::Position PlaceOf(const CalibrationEnum::UniformityPosition& position,
                                      CalibrationEnum::UniformityMode mode);

// It uses the bench's first monitor and first sensor.
class UnattendedRun {
 public:
  explicit UnattendedRun(const Bench::BenchFile& file);

  // Start, then Wait.
  [[nodiscard]] bool Run(CalibrationTarget target);
  // Adds the monitor's description to the target.
  void Start(CalibrationTarget target);
  // Delivers events until the run has ended. True when it has finished.
  [[nodiscard]] bool Wait();

  Bench::Workbench bench;
  std::shared_ptr<MonitorManager> p_monitors = std::make_shared<MonitorManager>();
  std::shared_ptr<ProfileInstallerInterface> p_installer = std::make_shared<ProfileInstallerWin>();
  std::shared_ptr<CalibrationManager> p_engine = std::make_shared<CalibrationManager>();
  // The patches that the last run had measured.
  int reading_count = 0;

  // Sees each reading before the engine does.
  std::function<void(MeasureContext& reading)> on_reading = [](MeasureContext&) {};
  // The user's answer once the sensor lies on a position.
  std::function<void(int order)> on_position = [this](int) { p_engine->SetResume(true); };

 private:
  void FindMonitor();
  void ConnectInstrument();
  void ConnectEngine();
  MeasureContext Measure(const RGBPattern& patch);
  FograMeasurementData MeasurePosition();

  InstrumentsManager instruments_;
  bool has_finished_ = false;
  QObject receiver_;
};
