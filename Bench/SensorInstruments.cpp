/*
 * Builds an instrument for each sensor of a known kind and puts two buses, one for wheels and one
 * for the rest, behind the platform's seams. Readings are pulled from the sensor by its
 * instrument, while changes of the cable are pushed back through a callback. Instruments are filed
 * under the sensor's index, so a sensor of unknown kind leaves a gap.
 */
#include "Bench/SensorInstruments.h"

#include <array>
#include <optional>
#include <string>

namespace Bench {
namespace {

constexpr std::string_view kWheelKind = "Lumidex Wheel";

// An instrument owns its sensor, so the sensor's way back to it must not own the instrument.
WheelBridge& AttachWheel(WheelBus& bus, const std::shared_ptr<Sensor>& p_sensor) {
  const auto light = [p_sensor]() -> std::optional<std::array<double, 3>> {
    // A failed reading must stay empty, or it would pass for black.
    const std::optional<Xyz> reading = p_sensor->Read();
    if (!reading) return std::nullopt;
    return std::array{reading->X, reading->Y, reading->Z};
  };
  WheelBridge& wheel = bus.Add({.serial = p_sensor->Settings().serial,
                                .dither = p_sensor->Settings().noise > 0.0,
                                .seed = p_sensor->Seed(),
                                .light = light});
  // With a strong pointer here, wheel, light function and sensor would keep each other alive for
  // ever.
  p_sensor->OnPluggedChanged([p_weak = wheel.weak_from_this()](bool is_plugged) {
    if (const auto p_wheel = p_weak.lock()) is_plugged ? p_wheel->Plug() : p_wheel->Unplug();
  });
  return wheel;
}

std::shared_ptr<OtherInstrument> AttachOther(const InstrumentKind& kind,
                                             const std::shared_ptr<Sensor>& p_sensor) {
  auto p_instrument = std::make_shared<OtherInstrument>(kind, p_sensor);
  // Plugging in closes the instrument just as unplugging does, so the new state is ignored.
  p_sensor->OnPluggedChanged([p_weak = std::weak_ptr(p_instrument)](bool /*is_plugged*/) {
    if (const auto p_alive = p_weak.lock()) p_alive->Close();
  });
  return p_instrument;
}

}  // namespace

bool IsInstrumentKind(std::string_view kind) {
  return kind == kWheelKind || FindOtherInstrumentKind(kind) != nullptr;
}

class SensorInstruments::OtherBus final : public Platform::InstrumentBus {
 public:
  std::shared_ptr<Platform::InstrumentDevice> Find(const std::string& driver_name) override {
    // The map runs by rising index: if sensors 1 and 3 both answer to the name, sensor 1 is found.
    for (const auto& [index, p_instrument] : instruments) {
      if (p_instrument->IsAttachedAs(driver_name)) return p_instrument;
    }
    return nullptr;
  }

  std::map<std::size_t, std::shared_ptr<OtherInstrument>> instruments;
};

// The buses are declared before the two back ends, so they exist when these are built and are let
// go after them.
SensorInstruments::SensorInstruments(const std::vector<std::shared_ptr<Sensor>>& sensors)
    : p_wheel_bus_(std::make_shared<WheelBus>()),
      p_other_bus_(std::make_shared<OtherBus>()),
      hid_(Platform::HidSeam(), p_wheel_bus_),
      other_makers_(Platform::InstrumentBusSeam(), p_other_bus_) {
  for (std::size_t i = 0; i < sensors.size(); ++i) {
    const std::string& kind = sensors[i]->Settings().kind;
    if (kind == kWheelKind) {
      wheels_[i] = &AttachWheel(*p_wheel_bus_, sensors[i]);
    } else if (const InstrumentKind* p_kind = FindOtherInstrumentKind(kind)) {
      p_other_bus_->instruments[i] = AttachOther(*p_kind, sensors[i]);
    }
  }
}

OtherInstrument& SensorInstruments::Other(std::size_t index) const {
  // Throws std::out_of_range when that sensor has no instrument on this bus.
  return *p_other_bus_->instruments.at(index);
}

}  // namespace Bench
