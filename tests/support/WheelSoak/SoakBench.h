// A simulated wheel instrument for soaks: virtual time, a sensor whose kind the seed draws, and
// every fault of the bridge and the sensor, drawn call by call. It counts what the host sends and
// receives, so that a soak can tell which of the faults that it armed a call reached.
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
  kRefusedReport,
  kRefusedFrames,
  kOutputLost,
  kReadFails,
  kInputLate,
  kInputRepeated,
  kLatency,
  kBabbledAnswers,
  kBabbledGarbage,
  kSilentSensor,
  kLostMeasurement,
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
};

// A fault armed for one call: it strikes once the call has passed `skip` of its events.
struct Armed {
  Fault fault;
  int skip = 0;
  uint8_t id = Bench::WheelBridge::kAnyReport;
};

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

  // Arms up to three faults for the next call, none of them a restart or a re-plug, and says which.
  std::vector<Armed> Arm(Random& random, std::string& described);
  // Ends every fault.
  void Calm();
  // The sensor loses its power and comes back.
  void Replug();

  // The traffic since the last call of this.
  Traffic TakeTraffic();
  // Whether the call whose traffic this was came as far as the fault.
  static bool Reached(const Armed& armed, const Traffic& traffic);

 private:
  class CountingBus;

  void ArmOne(Random& random, std::vector<Armed>& armed, std::string& described);

  std::string serial_;
  Platform::ScopedBackEnd<Platform::Clock> clock_;
  std::shared_ptr<CountingBus> p_bus_;
  Platform::ScopedBackEnd<Platform::HidBus> hid_;
  Bench::WheelBridge& bridge_;
  std::string kind_;
  std::chrono::milliseconds usual_latency_{0};
  uint32_t latency_seed_ = 0;
  int measurements_ = 0;
  // Ending a babble also drops the answers still owed, so only a babble is ended so.
  bool babbling_ = false;
};

}  // namespace Soak
