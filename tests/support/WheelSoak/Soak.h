// Runs a soak: seed after seed, stretches of calls under faults drawn from every fault of the
// bench, each followed by a stretch without faults. After every call the sensor must hold what
// the call reported (truth); once the faults stop, no five calls in a row may fail and the first
// success must come within a few seconds of bus time (liveness); and no call may take longer
// than its setting allows, whatever the faults.
//
// PELLUCOR_SOAK_SEEDS=first:count and PELLUCOR_SOAK_CALLS set how much runs. With the default
// range the soak also fails when no fault of some kind struck, or no outcome was unknown.
// PELLUCOR_SOAK_SHOW_UNKNOWN=1 lists the calls of unknown outcome, PELLUCOR_SOAK_VERBOSE=1 every
// call, and PELLUCOR_SOAK_TRACE=call shows the bridge library's log of that call of each seed.
// A soak stops after three seeds that failed, or PELLUCOR_SOAK_FAILURES of them.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tests/support/WheelSoak/SensorState.h"
#include "tests/support/WheelSoak/SoakBench.h"

namespace Soak {

// A call's outcome as it reported it, and its code for the failure's description.
struct Result {
  Outcome outcome;
  int code = 0;
};

struct Call {
  std::string name;
  std::function<Result()> run;
  // Nothing for a read whose outcome is always known; the state as it stands for one that may
  // leave an earlier write's outcome unknown.
  std::optional<Asked> asked = std::nullopt;
  // What a read or a measurement gave, against the truth after it: empty when right.
  std::function<std::string(Bench::WheelSensor& sensor)> check = nullptr;
  // Whether the call goes through the sensor's mailbox, so that its success shows it in step.
  bool settles = true;
};

// What a soak drives: the library or the SDK, on the soak's bench.
class Subject {
 public:
  virtual ~Subject() = default;

  // The next call, as the model stands.
  virtual Call NextCall(Random& random, const SensorState& model) = 0;
  // A new object on the same sensor, as after a restart of the program.
  virtual void Restart() = 0;
  // What the program does once the sensor has been plugged in again, or its bridge reset.
  virtual void Replugged() = 0;
  // The program resets the bridge; false when the reset was refused.
  virtual bool ResetBridge() = 0;
  // Switches the bridge library's log.
  virtual void Log(bool on) = 0;
};

struct SoakSetting {
  const char* name;
  uint32_t seeds;  // CI's default range, from seed 1
  int calls;       // per seed
  bool lit;        // whether the sensor sees light, which changes its result registers
  std::chrono::microseconds longest_call;  // of bus time, whatever the faults
  std::function<std::unique_ptr<Subject>(SoakBench&)> make;
};

// Fails the running test at each call that does not tell the truth or breaks liveness, and at a
// default range that did not reach every fault kind and an unknown outcome.
void RunSoak(const SoakSetting& setting);

}  // namespace Soak
