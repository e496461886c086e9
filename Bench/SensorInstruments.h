// Gives each sensor of the bench the simulated instrument of its kind. They stand behind the
// platform's seams for as long as this object lives.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Bench/OtherInstrument.h"
#include "Bench/Sensor.h"
#include "Bench/Wheel/WheelBus.h"
#include "Platform/Core/Seam.h"

namespace Bench {

// Whether a sensor's `kind` names a driver.
[[nodiscard]] bool IsInstrumentKind(std::string_view kind);

class SensorInstruments {
 public:
  explicit SensorInstruments(const std::vector<std::shared_ptr<Sensor>>& sensors);

  // By the sensor's index; it must be of that kind.
  [[nodiscard]] WheelBridge& Wheel(std::size_t index) const { return *wheels_.at(index); }
  [[nodiscard]] OtherInstrument& Other(std::size_t index) const;

 private:
  class OtherBus;

  std::shared_ptr<WheelBus> p_wheel_bus_;
  std::shared_ptr<OtherBus> p_other_bus_;
  std::map<std::size_t, WheelBridge*> wheels_;
  Platform::ScopedBackEnd<Platform::HidBus> hid_;
  Platform::ScopedBackEnd<Platform::InstrumentBus> other_makers_;
};

}  // namespace Bench
