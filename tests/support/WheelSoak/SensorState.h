// What a soak compares after each call: the sensor's registers, its coefficient store and the
// measurements that it started, against what the call's outcome allows.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Bench/Wheel/WheelSensor.h"

namespace Soak {

using Coefficient = Bench::WheelSensor::CoefficientBytes;

inline constexpr uint8_t kConfigurationRegister = 0x04;
inline constexpr uint8_t kTimeRegister = 0x05;
inline constexpr uint8_t kLedRegister = 0x07;
inline constexpr uint8_t kNormGainCoefficient = 48;
inline constexpr uint8_t kNormTimeCoefficient = 49;
// The configuration's bits that a write stores: all but the two resets and data-ready.
inline constexpr uint8_t kSettingBits = 0x7C;
inline constexpr uint8_t kOneShotMode = 0x0C;

struct SensorState {
  std::array<uint8_t, 128> registers{};
  std::array<Coefficient, 256> store{};

  static SensorState Of(Bench::WheelSensor& sensor);

  uint8_t Settings() const { return registers[kConfigurationRegister] & kSettingBits; }
  // Replaces the settings, and keeps the bits that writes do not store.
  void SetSettings(uint8_t settings);
  // A configuration whose mode is one-shot starts a measurement whenever it is written.
  bool IsOneShot() const { return (Settings() & kOneShotMode) == kOneShotMode; }
};

// The result of a call, as it reported it.
enum class Outcome {
  kSuccess,
  kFailure,  // nothing changed
  kUnknown,  // the call says that it cannot know what the sensor took
};

// What a call asks of the sensor.
struct Asked {
  SensorState state;     // what the sensor holds once the call has done all it asks
  int least_starts = 0;  // of measurements, when it succeeds
  int most_starts = 0;
  std::bitset<128> free = {};  // registers that it may leave holding anything
  // A failure may leave each field old or new, and these registers anyhow: the call's steps are
  // not rolled back.
  bool partial = false;
  std::bitset<128> free_on_failure = {};
  // For a write of one field: what it asks on top of another state. A value that an earlier call
  // of unknown outcome left owed may arrive before the call reads the register.
  std::function<SensorState(const SensorState&)> rebase = nullptr;
  // The register that the call writes, where it may ask for the value that the register holds.
  int target = -1;
  // For a call of several writes: the states that it passes through on its way, each of which a
  // frame of unknown outcome may still bring about after the call.
  std::vector<SensorState> on_the_way = {};
};

// The sensor as the calls so far say it is.
class Model {
 public:
  // `lit`: the sensor measures light, so its result registers change.
  Model(const SensorState& start, bool lit);

  const SensorState& State() const { return state_; }

  // Empty when `truth` and the measurements started are what the outcome allows; otherwise what
  // is wrong. The truth then becomes the model. `settles`: a success of the call shows the mailbox
  // in step, so that nothing an earlier call left in it can arrive later. `taken`: the values that
  // the mailbox took meanwhile, of which the register that the call writes may take none but its
  // old value, the new one and those that an earlier call may leave.
  std::string Judge(const Asked& asked, Outcome outcome, const SensorState& truth, int starts,
                    bool settles = true,
                    const std::vector<Bench::WheelSensor::ValueTaken>& taken = {});
  // The sensor lost its power: what a call of unknown outcome left in its mailbox is gone.
  void PowerOn(const SensorState& truth);

 private:
  static constexpr int kFields = 128 + 256;

  bool IsCompared(int field) const;
  static uint32_t ValueOf(const SensorState& state, int field);
  static std::string NameOf(int field);

  SensorState state_;
  bool lit_;
  // What the calls of unknown outcome asked for, the latest last: each may still arrive, until the
  // mailbox settles.
  std::array<std::vector<uint32_t>, kFields> owed_{};
  // What those calls found, which bringing the mailbox back may give back: each is one of the two
  // values that such a call may leave.
  std::array<std::vector<uint32_t>, kFields> restorable_{};
  int owed_starts_ = 0;
};

}  // namespace Soak
