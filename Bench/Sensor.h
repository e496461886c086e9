// The place of one sensor on the bench: the light that falls into it, and its cable. The simulated
// instrument of the sensor's kind reads it. Everything here may be called from any thread.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>

#include "Bench/BenchFile.h"
#include "Bench/Fault.h"
#include "Bench/Light.h"

namespace Bench {

class Picture;

class Sensor {
 public:
  Sensor(SensorSettings settings, std::shared_ptr<const Picture> p_picture, std::uint32_t seed);

  [[nodiscard]] const SensorSettings& Settings() const { return settings_; }
  // Differs from sensor to sensor; for the instrument's own randomness.
  [[nodiscard]] std::uint32_t Seed() const { return seed_; }

  [[nodiscard]] Xyz TrueLight() const;
  // The light with the sensor's noise; nothing while unplugged or when the reading is made to fail.
  [[nodiscard]] std::optional<Xyz> Read();
  // Failed ones included.
  [[nodiscard]] int ReadingCount() const;

  // Puts it on that monitor (0 is the first) for good. Until then it lies on the first monitor of
  // the patch window's screen, or on the first of all when there is no window.
  void MoveToMonitor(std::size_t index);

  void FailReadings(Fault fault = {});
  void Repair();

  // A change tells the instrument, and then raises a USB device event.
  void SetPlugged(bool is_plugged);
  [[nodiscard]] bool IsPlugged() const;
  void OnPluggedChanged(std::function<void(bool is_plugged)> instrument);

 private:
  const SensorSettings settings_;
  const std::shared_ptr<const Picture> p_picture_;
  const std::uint32_t seed_;

  mutable std::mutex mutex_;
  std::mt19937 random_;
  std::optional<std::size_t> monitor_index_;
  Fault fault_{.count = 0};
  int reading_count_ = 0;
  bool is_plugged_ = true;
  std::function<void(bool)> on_plugged_changed_;
};

}  // namespace Bench
