// The SDK on a simulated wheel in virtual time, with a cable on which one access can be refused.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Bench/Wheel/WheelBus.h"
#include "Platform/Core/Clock.h"
#include "TlLumidexWheel/TlLumidexWheelFactory.h"

using Triple = std::array<double, 3>;

inline constexpr std::uint8_t kConfigurationRegister = 0x04;
inline constexpr std::uint8_t kTimeRegister = 0x05;
inline constexpr std::uint8_t kLedRegister = 0x07;
inline constexpr std::uint8_t kApplicationCell = 16;
inline constexpr std::uint8_t kNormGainCoefficient = 48;
inline constexpr std::uint8_t kNormTimeCoefficient = 49;
inline constexpr std::uint8_t kNirCoefficient = 50;

// An access to the sensor, by the frames that it sends. It is refused once `skip` have passed.
struct Access {
  std::uint8_t pointer = 0;
  std::optional<std::uint8_t> value = std::nullopt;
  int skip = 0;
};

constexpr Access ReadOf(std::uint8_t address, int skip = 0) {
  return {address, std::nullopt, skip};
}
constexpr Access WriteOf(std::uint8_t address, int skip = 0) {
  return ReadOf(address | 0x80, skip);
}
constexpr Access LoadOf(std::uint8_t coefficient) { return {0xD4, coefficient}; }
constexpr Access StoreOf(std::uint8_t coefficient) { return {0xD5, coefficient}; }

constexpr int Code(TlLumidexWheelErrMsg result) { return static_cast<int>(result); }

constexpr Triple D65(double luminance) {
  return {0.95047 * luminance, luminance, 1.08883 * luminance};
}

class WheelRig {
 public:
  // The SDK is initialised on the one wheel that is plugged in.
  WheelRig();
  ~WheelRig();

  [[nodiscard]] Bench::WheelBus& Bus();
  [[nodiscard]] Bench::WheelSensor& Sensor() { return bridge.Sensor(); }
  [[nodiscard]] int Initialize();
  [[nodiscard]] int Measure() { return Code(sdk.Measure(reading)); }

  // Nothing ends the refusal.
  void Refuse(std::optional<Access> access);
  // The light that gives these counts at the usual time and gain.
  void ShowCounts(const Triple& counts);
  // The largest error of `reading`, relative to `light`.
  [[nodiscard]] double ReadingError() const;

 private:
  class Cable;

  Platform::ScopedBackEnd<Platform::Clock> clock_;
  std::shared_ptr<Cable> p_cable_;
  Platform::ScopedBackEnd<Platform::HidBus> hid_;

 public:
  Bench::WheelBridge& bridge;
  TlLumidexWheelFactory sdk;
  Triple light = D65(100);
  TlLumidexWheel::Tristimulus reading{-1, -1, -1};
  // The integration time of each measurement that the sensor started after the first Initialize.
  std::vector<int> times;
};
