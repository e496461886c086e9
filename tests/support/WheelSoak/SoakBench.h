// A simulated wheel instrument for soaks: virtual time, a sensor whose kind the seed draws, and
// every fault of the bridge and the sensor, drawn call by call. It tells which of the faults that
// it armed struck the call.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Bench/Wheel/WheelBus.h"
#include "Platform/Core/Clock.h"

namespace Soak {

using Random = std::mt19937;

inline constexpr uint16_t kVendorId = 0x10C4;
inline constexpr uint16_t kProductId = 0xEA90;
// The bridge's response time-out under the SDK's time-out block.
inline constexpr std::chrono::milliseconds kResponseTimeout{3000};

enum class Fault {
  kStaysBusy,
  kCompletesLate,
  kArrivesButFails,
  kTransferLost,
  kStartsLate,
  kRefusedReport,
  kRefusedFrames,
  kRefusedReads,
  kOutputLost,
  kReadFails,
  kInputLate,
  kInputRepeated,
  kInputUnasked,
  kChipResets,
  kFeatureFails,
  kSlowFrames,
  kLatency,
  kSilentSensor,
  kLostMeasurement,
  kBridgeReset,
  kRestart,
  kReplug,
};
inline constexpr int kFaultKinds = static_cast<int>(Fault::kReplug) + 1;

const char* NameOf(Fault fault);

// What the host did through the HID seam, by report id.
struct Traffic {
  std::array<int, 256> sent{};      // output reports and features set, taken or refused
  std::array<int, 256> received{};  // input reports read and features got
  int reads = 0;                    // input reads asked for, with or without a report
  int measurements = 0;             // that the sensor started
  std::vector<Bench::WheelSensor::ValueTaken> values;  // that the sensor's mailbox took
};

// A fault armed for one call: it strikes once the call has passed `skip` of its events.
struct Armed {
  Fault fault;
  int skip = 0;
  uint8_t id = Bench::WheelBridge::kAnyReport;
};

// The longest that a report comes late: three response time-outs.
inline constexpr std::chrono::milliseconds kLatestAnswer{9000};

class SoakBench {
 public:
  // The sensor's kind and the bridge's usual latency come from the seed.
  explicit SoakBench(uint32_t seed);
  ~SoakBench();

  // Each seed's sensor has a serial of its own, so that nothing the library keeps of one sensor
  // reaches the next seed's.
  const std::string& Serial() const { return serial_; }
  Bench::WheelBridge& Bridge() { return bridge_; }
  Bench::WheelSensor& Sensor() { return bridge_.Sensor(); }
  const std::string& Kind() const { return kind_; }
  static std::chrono::microseconds Now() { return Platform::GetClock()->Now(); }

  // Arms up to three faults for the next call, each spoiling events of its own kind, none of them
  // a restart, a re-plug or a reset, and says which.
  std::vector<Armed> Arm(Random& random, std::string& described);
  // Now and then arms a failing feature report for a program that opens the bridge.
  std::vector<Armed> ArmOpening(Random& random, std::string& described);
  // Ends every fault.
  void Calm();
  // The sensor loses its power and comes back.
  void Replug();

  // The traffic since the last call of this.
  Traffic TakeTraffic();
  // Whether the fault struck the call whose traffic this was; asked before the faults calm.
  bool Struck(const Armed& armed, const Traffic& traffic) const;

 private:
  class CountingBus;

  void ArmOne(Random& random, std::vector<Armed>& armed, std::string& described);
  void ArmFeatureFault(Random& random, Armed& one, std::string& detail);

  std::string serial_;
  Platform::ScopedBackEnd<Platform::Clock> clock_;
  std::shared_ptr<CountingBus> p_bus_;
  Platform::ScopedBackEnd<Platform::HidBus> hid_;
  Bench::WheelBridge& bridge_;
  std::string kind_;
  std::chrono::milliseconds usual_latency_{0};
  std::chrono::milliseconds usual_output_latency_{0};
  uint32_t latency_seed_ = 0;
  int measurements_ = 0;
};

}  // namespace Soak
