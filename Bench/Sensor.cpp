/*
 * Turns the picture's light at the sensor's place into readings, scaling X, Y and Z each by its
 * own random factor. One mutex guards all that changes; it is released before the picture, the
 * instrument or the device event is called, so that these can query the sensor without deadlock.
 */
#include "Bench/Sensor.h"

#include "Bench/Picture.h"
#include "Platform/DeviceEvents.h"

namespace Bench {

Sensor::Sensor(SensorSettings settings, std::shared_ptr<const Picture> p_picture,
               std::uint32_t seed)
    : settings_(std::move(settings)),
      p_picture_(std::move(p_picture)),
      seed_(seed),
      random_(seed) {}

Xyz Sensor::TrueLight() const {
  std::unique_lock lock(mutex_);
  const std::optional<std::size_t> monitor_index = monitor_index_;
  lock.unlock();
  return p_picture_->Light(monitor_index);
}

std::optional<Xyz> Sensor::Read() {
  // Comes before the lock because TrueLight takes the same mutex, which cannot be locked twice.
  Xyz light = TrueLight();
  const std::lock_guard lock(mutex_);
  ++reading_count_;
  // An unplugged reading is counted too, but returns before the fault is asked.
  if (!is_plugged_ || fault_.Strikes()) return std::nullopt;
  // With noise 0.01, a draw of -2 scales the value by 0.98.
  std::normal_distribution<double> normal;
  for (double* p_value : {&light.X, &light.Y, &light.Z}) {
    *p_value *= 1 + settings_.noise * normal(random_);
  }
  return light;
}

int Sensor::ReadingCount() const {
  const std::lock_guard lock(mutex_);
  return reading_count_;
}

void Sensor::MoveToMonitor(std::size_t index) {
  const std::lock_guard lock(mutex_);
  monitor_index_ = index;
}

void Sensor::FailReadings(Fault fault) {
  const std::lock_guard lock(mutex_);
  fault_ = fault;
}

void Sensor::Repair() { FailReadings({.count = 0}); }

void Sensor::SetPlugged(bool is_plugged) {
  using Event = Platform::DeviceEvent;
  std::unique_lock lock(mutex_);
  if (std::exchange(is_plugged_, is_plugged) == is_plugged) return;
  // Copied under the lock, since OnPluggedChanged may replace it at the same moment.
  const auto tell_instrument = on_plugged_changed_;
  lock.unlock();

  if (tell_instrument) tell_instrument(is_plugged);
  Platform::DeviceEvents::Raise({Event::Kind::UsbDevice,
                                 is_plugged ? Event::Action::Arrived : Event::Action::Removed,
                                 settings_.kind});
}

bool Sensor::IsPlugged() const {
  const std::lock_guard lock(mutex_);
  return is_plugged_;
}

void Sensor::OnPluggedChanged(std::function<void(bool is_plugged)> instrument) {
  const std::lock_guard lock(mutex_);
  on_plugged_changed_ = std::move(instrument);
}

}  // namespace Bench
