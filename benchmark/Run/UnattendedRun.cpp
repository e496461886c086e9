/*
 * Drives a calibration from start to end with simulated devices. The constructor selects the
 * monitor, detects the instrument and connects the engine's signals to handlers here. Start fills
 * in the target and launches the engine, and Wait then delivers events, which is when the engine's
 * requests for readings and positions are served. The handlers share the bench, the reading count
 * and the finished flag.
 */
#include "benchmark/Run/UnattendedRun.h"

#include <QCoreApplication>
#include <utility>

#include "Calibration/Algorithm/UniformityGrid.h"
#include "Calibration/Pattern/RGBPattern.h"

// Adding 0.5 moves from the cell's edge to its middle and makes the division a floating-point one.
// With three columns, columns 0, 1 and 2 give 1/6, 1/2 and 5/6.
Bench::Position PlaceOf(const CalibrationEnum::UniformityPosition& position,
                        CalibrationEnum::UniformityMode mode) {
  return {.x = (position.column + 0.5) / GetUniformityColumnCount(mode),
          .y = (position.row + 0.5) / GetUniformityRowCount(mode)};
}

UnattendedRun::UnattendedRun(const Bench::BenchFile& file) : bench(file) {
  FindMonitor();
  ConnectInstrument();
  ConnectEngine();
}

bool UnattendedRun::Run(CalibrationTarget target) {
  Start(std::move(target));
  return Wait();
}

// The target is taken by value, so the monitor's description goes into this copy before it is
// moved into the engine.
void UnattendedRun::Start(CalibrationTarget target) {
  const Bench::MonitorSettings& monitor = bench.GetMonitor().Settings();
  MonitorCalibrationInfo& info = target.monitor_info_;
  info.model_name = QString::fromStdString(p_monitors->GetCurrentMonitorModelName());
  info.serial_number = QString::fromStdString(p_monitors->GetCurrentMonitorSN());
  info.horizontal_resolution = monitor.pixels[0];
  info.vertical_resolution = monitor.pixels[1];
  // The order of the two conditions matters: a software run never reaches the call that changes
  // the I2C interface.
  if (target.GetCalibrationType() == CalibrationType::Hardware &&
      p_monitors->ChangeCurrentI2CApi(I2CType::RealtekHub)) {
    p_monitors->EnableColorCalFunctioner();
  }
  bench.SetPosition({});
  reading_count = 0;
  // Cleared before the engine starts, so that the end of an earlier run cannot pass for the end of
  // this one.
  has_finished_ = false;
  p_engine->Start(std::move(target), p_monitors, p_installer);
}

// The engine's blocking requests are answered by the events delivered here, so a run cannot get
// past its first reading unless someone calls this. A run that ends without the finish signal
// returns false.
bool UnattendedRun::Wait() {
  while (p_engine->IsRunning()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return has_finished_;
}

void UnattendedRun::FindMonitor() {
  p_monitors->filter_supported_monitors_ = false;
  p_monitors->InitMonitor(true);
  const std::string& serial_number = bench.GetMonitor().Settings().serial;
  p_monitors->SetCurrentMonitorBySN(serial_number);
  std::string capabilities;
  // The second call uses the string that the first one fetched, so it is skipped when the first
  // fails. Either failure only warns, and the setup goes on.
  if (!p_monitors->GetCapabilityStringBySN(serial_number, capabilities) ||
      !p_monitors->SetupCapabilityStringIntoMonitor(serial_number, capabilities)) {
    qWarning("The monitor does not list its capabilities.");
  }
  p_monitors->CreateMonitorFunctioner();

  std::wstring name;
  std::wstring key;
  p_monitors->GetCurrentMonitorDeviceNameAndKey(name, key);
  p_installer->SetMonitorDevice(name, key);
}

void UnattendedRun::ConnectInstrument() {
  for (int kind = 0; kind < kInstrumentKindCount; ++kind) {
    const auto name = static_cast<InstName>(kind);
    // Enables the kind whose driver name equals the bench sensor's and disables the others, before
    // detection runs.
    instruments_.SetInstrumentEnabled(name, DriverName(name) == bench.GetSensor().Settings().kind);
  }
  instruments_.DetectAll();
  if (instruments_.CurrentNeedsCalibration() && !instruments_.CalibrateCurrent()) {
    qWarning("The instrument cannot calibrate itself.");
  }
}

void UnattendedRun::ConnectEngine() {
  using Engine = CalibrationManager;
  using CalibrationEnum::UniformityPosition;
  p_engine->SetSelf(p_engine);
  // The engine's thread stops until Measure returns, since it needs the reading as the signal's
  // result. Qt deadlocks on such a connection if the signal is emitted from the receiver's own
  // thread.
  QObject::connect(
      p_engine.get(), &Engine::SignalMeasurePattern, &receiver_,
      [this](const RGBPattern& patch) { return Measure(patch); }, Qt::BlockingQueuedConnection);
  QObject::connect(
      p_engine.get(), &Engine::SignalMeasureUniformityPattern, &receiver_,
      [this] { return MeasurePosition(); }, Qt::BlockingQueuedConnection);
  QObject::connect(p_engine.get(), &Engine::SignalDrawMeasurePosition, &receiver_,
                   [this](UniformityPosition position, CalibrationEnum::UniformityMode mode) {
                     bench.SetPosition(PlaceOf(position, mode));
                     // The sensor moves for the closing position too, but nobody is asked to
                     // confirm that one.
                     if (position.order != UniformityPosition::kClosingOrder) {
                       on_position(position.order);
                     }
                   });
  QObject::connect(p_engine.get(), &Engine::SignalFinishCalibration, &receiver_,
                   [this] { has_finished_ = true; });
}

// The patch has to be on the monitor before the instrument reads. A failed reading is still
// counted, cancels the run and is returned all the same, because the engine is waiting for an
// answer. The callback may change the reading before the engine gets it.
MeasureContext UnattendedRun::Measure(const RGBPattern& patch) {
  bench.SetSignal({ShownLevel(patch.r), ShownLevel(patch.g), ShownLevel(patch.b)});
  ++reading_count;
  if (!instruments_.MeasureCurrent()) p_engine->Cancel();
  MeasureContext reading{.xyz = instruments_.GetCurrentXYZ(), .pattern_rgb = patch};
  on_reading(reading);
  return reading;
}

FograMeasurementData UnattendedRun::MeasurePosition() {
  FograMeasurementData data;
  // The readings are stored in this order, brightest first, and each adds one to the reading
  // count.
  for (const int level : {255, 127, 63}) {
    data.measure_contexts.push_back(Measure(RGBPattern(level, level, level, 255.0)));
  }
  return data;
}
