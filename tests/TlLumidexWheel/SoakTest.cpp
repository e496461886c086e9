// Thousands of writes and reads of registers and coefficients through the SDK, on a bridge and a
// sensor that fail at random in every way the bench knows. After each call the sensor's true
// registers and coefficient store must be what the call reported: the new value after a success,
// the old one after a failure, and either only where the call says that it cannot know.
//
// PELLUCOR_SOAK_SEEDS=first:count and PELLUCOR_SOAK_CALLS set how much runs; scripts/soak runs a
// long stretch. PELLUCOR_SOAK_SHOW_UNKNOWN=1 lists the calls whose outcome is unknown, and
// PELLUCOR_SOAK_TRACE=call shows the bridge library's log of that call of each seed.
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "Platform/Core/DebugOutput.h"
#include "Tessaline/TessalineI2C.h"
#include "tests/TlLumidexWheel/WheelRig.h"

namespace {

using namespace std::chrono_literals;
using Sdk = TlLumidexWheelFactory;
using Bytes = Bench::WheelSensor::CoefficientBytes;
using Random = std::mt19937;

constexpr int kUnknown = static_cast<int>(TlLumidexWheelErrMsg::SensorStateUnknown);
// The settings of the configuration that the calls change: measurement mode, gain and INT.
constexpr uint8_t kSettings = 0x7C;
// A call that takes longer than this in virtual time hangs.
constexpr auto kLongestCall = 10min;

// What the calls can change, as the sensor truly holds it.
struct State {
  uint8_t time = 0;
  uint8_t settings = 0;
  std::array<Bytes, 256> store{};

  bool operator==(const State&) const = default;

  static State Of(Bench::WheelSensor& sensor) {
    State state{sensor.Register(kTimeRegister),
                static_cast<uint8_t>(sensor.Register(kConfigurationRegister) & kSettings)};
    for (int number = 0; number < 256; ++number) state.store[number] = sensor.Coefficient(number);
    // The norm gain and time use the first byte; the others keep what the data registers held.
    for (const uint8_t number : {kNormGainCoefficient, kNormTimeCoefficient})
      state.store[number] = {state.store[number][0]};
    return state;
  }
};

Bytes BytesOf(double value) {
  const auto bits = std::bit_cast<uint32_t>(static_cast<float>(value));
  return {uint8_t(bits >> 24), uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)};
}

float FloatOf(const Bytes& bytes) {
  uint32_t bits = 0;
  for (const uint8_t byte : bytes) bits = bits << 8 | byte;
  return std::bit_cast<float>(bits);
}

// The settings with one field of the configuration replaced.
uint8_t WithField(uint8_t settings, uint8_t mask, int shift, int value) {
  return static_cast<uint8_t>((settings & ~mask) | value << shift);
}

// Whether the values read are the coefficients from `first` on, as the sensor holds them.
bool HoldsFloats(const TlMatrix& read, const State& state, int first) {
  for (int i = 0; i < read.ElementNum(); ++i) {
    if (read[i] != FloatOf(state.store[first + i])) return false;
  }
  return true;
}

// One call: what it does to a state when it succeeds, and whether what it read is the truth.
struct Call {
  std::string name;
  std::function<int(Sdk&)> run;
  std::function<void(State&)> write = nullptr;  // nothing for a read
  std::function<bool(const State&)> read_true = nullptr;
};

// Values whose bytes are often taken for pointers: 0x8x, 0xDx.
double AnyFloat(Random& random) {
  static constexpr double kTricky[] = {-1.5, -6.5, 2.75, -5.6e12, 1.0, 0.0, 7.0, -0.03921};
  if (random() % 2 == 0) return kTricky[random() % std::size(kTricky)];
  return std::uniform_real_distribution<double>(-8.0, 8.0)(random);
}

Call AnyCall(Random& random) {
  switch (random() % 12) {
    case 0: {
      const auto time = static_cast<uint8_t>(1 + random() % 255);
      return {"SetIntegrationTime " + std::to_string(time),
              [=](Sdk& sdk) { return Code(sdk.SetIntegrationTime(time)); },
              [=](State& s) { s.time = time; }};
    }
    case 1: {
      auto p_time = std::make_shared<unsigned char>(0);
      return {"GetIntegrationTime", [=](Sdk& sdk) { return Code(sdk.GetIntegrationTime(*p_time)); },
              nullptr, [=](const State& s) { return *p_time == s.time; }};
    }
    case 2: {
      const auto gain = static_cast<Sdk::Gain>(random() % 4);
      return {"SetGain " + std::to_string(int(gain)),
              [=](Sdk& sdk) { return Code(sdk.SetGain(gain)); },
              [=](State& s) { s.settings = WithField(s.settings, 0x30, 4, int(gain)); }};
    }
    case 3: {
      auto p_gain = std::make_shared<Sdk::Gain>();
      return {"GetGain", [=](Sdk& sdk) { return Code(sdk.GetGain(*p_gain)); }, nullptr,
              [=](const State& s) { return int(*p_gain) == (s.settings >> 4 & 3); }};
    }
    case 4: {
      // One-shot would start a measurement in the dark; the others only change the mode.
      const auto mode = static_cast<Sdk::CoversionMode>(random() % 3);
      return {"SetConversionMode " + std::to_string(int(mode)),
              [=](Sdk& sdk) { return Code(sdk.SetConversionMode(mode)); },
              [=](State& s) { s.settings = WithField(s.settings, 0x0C, 2, int(mode)); }};
    }
    case 5: {
      const auto gain = static_cast<Sdk::Gain>(random() % 4);
      return {"SetNormGain " + std::to_string(int(gain)),
              [=](Sdk& sdk) { return Code(sdk.SetNormGain(gain)); },
              [=](State& s) { s.store[kNormGainCoefficient][0] = uint8_t(gain); }};
    }
    case 6: {
      const auto time = static_cast<uint8_t>(random());
      return {"SetNormIntegrationTime " + std::to_string(time),
              [=](Sdk& sdk) { return Code(sdk.SetNormIntegrationTime(time)); },
              [=](State& s) { s.store[kNormTimeCoefficient][0] = time; }};
    }
    case 7: {
      auto p_time = std::make_shared<unsigned char>(0);
      return {"GetNormIntegrationTime",
              [=](Sdk& sdk) { return Code(sdk.GetNormIntegrationTime(*p_time)); }, nullptr,
              [=](const State& s) { return *p_time == s.store[kNormTimeCoefficient][0]; }};
    }
    case 8: {
      TlMatrix scales(3, 1);
      for (int i = 0; i < 3; ++i) scales[i] = AnyFloat(random);
      return {"SetNIRScale", [=](Sdk& sdk) { return Code(sdk.SetNIRScale(scales)); },
              [=](State& s) {
                for (int i = 0; i < 3; ++i) s.store[kNirCoefficient + i] = BytesOf(scales[i]);
              }};
    }
    case 9: {
      auto p_scales = std::make_shared<TlMatrix>();
      return {"GetNIRScale", [=](Sdk& sdk) { return Code(sdk.GetNIRScale(*p_scales)); }, nullptr,
              [=](const State& s) { return HoldsFloats(*p_scales, s, kNirCoefficient); }};
    }
    case 10: {
      TlMatrix matrix(3, 3);
      for (int i = 0; i < 9; ++i)
        matrix[i] = i % 4 == 0 ? std::abs(AnyFloat(random)) : AnyFloat(random);
      const uint8_t first = random() % 2 == 0 ? 0 : kApplicationCell;
      return {first == 0 ? "SetProductMatrix" : "SetApplicationMatrix",
              [=](Sdk& sdk) {
                return Code(first == 0 ? sdk.SetProductMatrix(matrix)
                                       : sdk.SetApplicationMatrix(matrix));
              },
              [=](State& s) {
                for (int i = 0; i < 9; ++i) s.store[first + i] = BytesOf(matrix[i]);
              }};
    }
    default: {
      auto p_matrix = std::make_shared<TlMatrix>();
      return {"GetApplicationMatrix",
              [=](Sdk& sdk) { return Code(sdk.GetApplicationMatrix(*p_matrix)); }, nullptr,
              [=](const State& s) { return HoldsFloats(*p_matrix, s, kApplicationCell); }};
    }
  }
}

// Spoils the next call in one or two of the ways that a bridge and a sensor fail.
std::string SpoilNextCall(WheelRig& rig, Random& random) {
  rig.bridge.FailTransfers(Bench::TransferFault::kLost, 0, 0);
  rig.bridge.FailReports(Bench::WheelBridge::kAnyReport, 0, 0);
  rig.Sensor().FailFrames(0, 0);
  std::string spoiled;
  const int faults = static_cast<int>(random() % 3);
  for (int fault = 0; fault < faults; ++fault) {
    const int skip = static_cast<int>(random() % 80);
    const int count = 1 + static_cast<int>(random() % 3);
    const auto kind = random() % 7;
    if (kind < 4) {
      static constexpr int kLateMs[] = {1, 2000, 3500, 9000};
      const auto transfer = static_cast<Bench::TransferFault>(kind);
      const int extent = transfer == Bench::TransferFault::kStaysBusy
                             ? 1 + static_cast<int>(random() % 60)
                             : kLateMs[random() % std::size(kLateMs)];
      rig.bridge.FailTransfers(transfer, skip, count, extent);
      spoiled += " transfer fault " + std::to_string(kind) + " at " + std::to_string(skip) + "+" +
                 std::to_string(count) + " of " + std::to_string(extent);
    } else if (kind == 4) {
      rig.Sensor().FailFrames(skip, 1 + static_cast<int>(random() % 12));
      spoiled += " refused frames at " + std::to_string(skip);
    } else {
      static constexpr uint8_t kIds[] = {Bench::WheelBridge::kAnyReport, 0x13, 0x16};
      const uint8_t id = kIds[random() % std::size(kIds)];
      rig.bridge.FailReports(id, skip, count);
      spoiled += " lost reports " + std::to_string(id) + " at " + std::to_string(skip);
    }
  }
  return spoiled;
}

// Takes into `model` each value that `owed` held and the sensor holds now.
void Absorb(const State& owed, const State& truth, State& model) {
  if (truth.time == owed.time) model.time = truth.time;
  if (truth.settings == owed.settings) model.settings = truth.settings;
  for (int number = 0; number < 256; ++number) {
    if (truth.store[number] == owed.store[number]) model.store[number] = truth.store[number];
  }
}

std::pair<uint32_t, uint32_t> Seeds() {
  const char* p_seeds = std::getenv("PELLUCOR_SOAK_SEEDS");
  if (p_seeds == nullptr) return {1, 10};
  const std::string seeds = p_seeds;
  const auto colon = seeds.find(':');
  return {
      static_cast<uint32_t>(std::stoul(seeds.substr(0, colon))),
      colon == std::string::npos ? 1U : static_cast<uint32_t>(std::stoul(seeds.substr(colon + 1)))};
}

int CallsPerSeed() {
  const char* p_calls = std::getenv("PELLUCOR_SOAK_CALLS");
  return p_calls == nullptr ? 300 : std::stoi(p_calls);
}

struct Trace : Platform::DebugSink {
  void Write(std::string_view text) override {
    if (on) std::fprintf(stderr, "%.*s", static_cast<int>(text.size()), text.data());
  }
  bool on = false;
};

// Runs one seed; false at the first mismatch, which it reports.
bool Soak(uint32_t seed, int calls, int& unknown, std::chrono::microseconds& longest) {
  const char* p_traced = std::getenv("PELLUCOR_SOAK_TRACE");
  const int traced = p_traced == nullptr ? -1 : std::stoi(p_traced);
  const auto p_trace = std::make_shared<Trace>();
  const Platform::ScopedBackEnd<Platform::DebugSink> sink(Platform::DebugOutputSeam(), p_trace);
  Random random(seed);
  WheelRig rig;
  rig.light = {};
  State model = State::Of(rig.Sensor());
  // What a call with an unknown outcome wrote may still reach the sensor, once a later call brings
  // its mailbox back in step.
  std::optional<State> owed;
  for (int i = 0; i < calls; ++i) {
    const Call call = AnyCall(random);
    const std::string spoiled = SpoilNextCall(rig, random);
    p_trace->on = i == traced;
    if (traced >= 0) {
      // Made once and never destroyed, since the last object to go ends the library's log.
      static TessalineI2C& switch_log = *new TessalineI2C;
      switch_log.EnableRuntimeLog(i == traced);
    }
    const auto start = Platform::GetClock()->Now();
    const int code = call.run(rig.sdk);
    const auto took = Platform::GetClock()->Now() - start;
    longest = std::max(longest, took);
    const State truth = State::Of(rig.Sensor());
    if (owed) Absorb(*owed, truth, model);
    const auto fail = [&](const char* what) {
      ADD_FAILURE() << what << " in seed " << seed << ", call " << i << ": " << call.name
                    << " gave " << code << " with" << (spoiled.empty() ? " no fault" : spoiled);
      return false;
    };
    if (took > kLongestCall) return fail("a hang");
    State written = model;
    if (call.write) call.write(written);
    if (code == 0) {
      if (truth != written) return fail("a success that did not store");
      if (call.read_true && !call.read_true(truth)) return fail("a wrong value read");
    } else if (code == kUnknown) {
      ++unknown;
      if (std::getenv("PELLUCOR_SOAK_SHOW_UNKNOWN"))
        std::fprintf(stderr, "unknown: seed %u call %d %s with%s\n", seed, i, call.name.c_str(),
                     spoiled.c_str());
      // Only what the call writes may have changed, in any way.
      if (!call.write) return fail("an unknown outcome of a read");
      State untouched = truth;
      for (int number = 0; number < 256; ++number) {
        if (written.store[number] != model.store[number])
          untouched.store[number] = model.store[number];
      }
      if (written.time != model.time) untouched.time = model.time;
      if (written.settings != model.settings) untouched.settings = model.settings;
      if (untouched != model) return fail("an unknown outcome that changed something else");
      owed = written;
    } else if (truth != model) {
      return fail("a failure that changed the sensor");
    }
    model = truth;
  }
  return true;
}

TEST(WheelSoak, EveryCallReportsWhatTheSensorHolds) {
  const auto [first, count] = Seeds();
  const int calls = CallsPerSeed();
  int unknown = 0;
  int failed_seeds = 0;
  std::chrono::microseconds longest{0};
  for (uint32_t seed = first; seed < first + count && failed_seeds < 3; ++seed) {
    failed_seeds += !Soak(seed, calls, unknown, longest);
  }
  std::printf(
      "[soak] seeds %u to %u, %d calls each: %d outcomes unknown, %d seeds failed, longest call "
      "%.1f s\n",
      first, first + count - 1, calls, unknown, failed_seeds,
      std::chrono::duration<double>(longest).count());
}

}  // namespace
