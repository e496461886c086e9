// The bench: the simulated devices of one bench file, standing behind the platform's seams for as
// long as this object lives. It also moves the user's folders into their sub-folder "bench".
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "Bench/BenchFile.h"
#include "Bench/Light.h"
#include "Bench/Monitor.h"
#include "Bench/Sensor.h"
#include "Bench/SensorInstruments.h"

namespace Bench {

class Picture;

class Workbench {
 public:
  // Empty for a bad file; `error` then says what is wrong with it.
  [[nodiscard]] static std::unique_ptr<Workbench> Load(const QString& path, QString& error);

  explicit Workbench(const BenchFile& file);
  ~Workbench();

  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  // Index 0 is [monitor] or [sensor], index 1 is [monitor.2] or [sensor.2].
  [[nodiscard]] Monitor& GetMonitor(std::size_t index = 0) const { return *monitors_.at(index); }
  [[nodiscard]] Sensor& GetSensor(std::size_t index = 0) const { return *sensors_.at(index); }
  // The instrument of the sensor with this index, which must be of that sort.
  [[nodiscard]] WheelBridge& GetWheel(std::size_t index = 0) const;
  [[nodiscard]] OtherInstrument& GetOtherInstrument(std::size_t index = 0) const;
  [[nodiscard]] std::size_t MonitorCount() const { return monitors_.size(); }
  [[nodiscard]] std::size_t SensorCount() const { return sensors_.size(); }

  // For callers without a patch window: what every monitor shows, and where the sensors lie. Either
  // call holds until a window announces an outline.
  void SetSignal(Signal signal);
  void SetPosition(Position position);

  // Whether a request to keep awake stands.
  [[nodiscard]] bool IsKeptAwake() const;

  // The desktop as a Wayland session, whose compositor keeps the gamma ramps to itself.
  void PlayWaylandSession(bool is_wayland = true);

 private:
  struct BackEnds;

  std::vector<std::shared_ptr<Monitor>> monitors_;
  std::shared_ptr<Picture> p_picture_;
  std::vector<std::shared_ptr<Sensor>> sensors_;
  std::unique_ptr<BackEnds> p_back_ends_;
};

}  // namespace Bench
