// Tens of thousands of calls of the SDK on a bridge and a sensor that fail in every way the bench
// knows: register and coefficient writes and reads, initialisations and measurements. After each
// call the sensor holds what the call reported, a read gave what the sensor holds, a measurement
// gave what the sensor's own calibration makes of its counts, and no measurement started that the
// call did not ask for. Once the faults stop, the SDK measures again at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Clock.h"
#include "Tessaline/TessalineI2C.h"
#include "TlLumidexWheel/TlLumidexWheelFactory.h"
#include "tests/support/WheelSoak/Soak.h"

namespace {

using namespace std::chrono_literals;
using Soak::Asked;
using Soak::Call;
using Soak::Outcome;
using Soak::Random;
using Soak::Result;
using Soak::SensorState;
using Factory = TlLumidexWheelFactory;
using Gain = Factory::Gain;
using Sensor = Bench::WheelSensor;

constexpr int kUnknown = static_cast<int>(TlLumidexWheelErrMsg::SensorStateUnknown);
constexpr int kApplicationCell = 16;
constexpr int kIrScalar = 50;
constexpr uint8_t kUsualTime = 25;
constexpr uint8_t kComputedX = 0x14;
// A reset bridge is away for 1.5 s; the program looks for it again this often, for so long.
constexpr auto kListingInterval = std::chrono::milliseconds(100);
constexpr auto kLongestAbsence = std::chrono::milliseconds(3000);
// D65 at 100 cd/m².
constexpr std::array<double, 3> kLight = {95.047, 100.0, 108.883};

// Times that the mailbox takes for pointers to registers that count, and others.
constexpr uint8_t kHardTimes[] = {0x84, 0x85, 0x87, 0xD5, 0x99, 0xA7, 0x19, 0x33, 0x01, 0xFF};

Soak::Coefficient BytesOf(double value) {
  const auto bits = std::bit_cast<uint32_t>(static_cast<float>(value));
  return {uint8_t(bits >> 24), uint8_t(bits >> 16), uint8_t(bits >> 8), uint8_t(bits)};
}

float FloatOf(const Soak::Coefficient& bytes) {
  uint32_t bits = 0;
  for (const uint8_t byte : bytes) bits = bits << 8 | byte;
  return std::bit_cast<float>(bits);
}

uint8_t AnyTime(Random& random) {
  if (random() % 2 == 0) return kHardTimes[random() % std::size(kHardTimes)];
  return static_cast<uint8_t>(1 + random() % 255);
}

// Values whose bytes are often taken for pointers: 0x8x, 0xDx and negative numbers.
double AnyFloat(Random& random) {
  static constexpr double kTricky[] = {-1.5, -6.5, 2.75, -5.6e12, 1.0, 0.0, 7.0, -0.03921};
  if (random() % 2 == 0) return kTricky[random() % std::size(kTricky)];
  return std::uniform_real_distribution<double>(-8.0, 8.0)(random);
}

// An application matrix that still turns daylight into light: its diagonal outweighs the rest.
TlMatrix AnyCalibration(Random& random) {
  static constexpr double kDiagonal[] = {0.5, 1.0, 2.75, 7.0, 1.17163};
  static constexpr double kOther[] = {-0.03921, -0.0625, -0.1, 0.0, 0.09};
  TlMatrix matrix(3, 3);
  for (int i = 0; i < 9; ++i) {
    const bool diagonal = i % 4 == 0;
    const bool drawn = random() % 2 == 0;
    matrix[i] = diagonal ? (drawn ? std::uniform_real_distribution<double>(0.5, 8.0)(random)
                                  : kDiagonal[random() % std::size(kDiagonal)])
                         : (drawn ? std::uniform_real_distribution<double>(-0.1, 0.1)(random)
                                  : kOther[random() % std::size(kOther)]);
  }
  return matrix;
}

uint8_t WithField(uint8_t settings, uint8_t mask, int value) {
  return static_cast<uint8_t>((settings & ~mask) | ((value << std::countr_zero(mask)) & mask));
}

// A field write reads the configuration first, which may hold what an earlier call of unknown
// outcome left owed.
std::function<SensorState(const SensorState&)> BuildsOn(uint8_t mask, int value) {
  return [mask, value](SensorState base) {
    base.SetSettings(WithField(base.Settings(), mask, value));
    return base;
  };
}

Result OutcomeOf(int code) {
  if (code == 0) return {Outcome::kSuccess};
  return {code == kUnknown ? Outcome::kUnknown : Outcome::kFailure, code};
}

std::string Compare(double read, double held) {
  return read == held
             ? std::string()
             : "read " + std::to_string(read) + " where the sensor holds " + std::to_string(held);
}

// Whether `read` holds the coefficients from `first` on, as the sensor holds them.
std::string CompareFloats(const TlMatrix& read, Sensor& sensor, int first) {
  for (int i = 0; i < read.ElementNum(); ++i) {
    const std::string wrong =
        Compare(read[i], sensor.FloatCoefficient(static_cast<uint8_t>(first + i)));
    if (!wrong.empty()) return "cell " + std::to_string(i) + ": " + wrong;
  }
  return read.ElementNum() == 0 ? "nothing read" : "";
}

class Sdk final : public Soak::Subject {
 public:
  explicit Sdk(Soak::SoakBench& bench) : serial_(bench.Serial()) {
    bench.Sensor().SetLight([] { return kLight; });
  }

  void Restart() override {
    p_sdk_.reset();
    p_sdk_ = std::make_unique<Factory>();
    initialized_ = false;
  }

  void Replugged() override {
    WaitForTheSensor();
    initialized_ = false;
  }

  bool ResetBridge() override {
    initialized_ = false;
    return Wheel().ResetBridge() == TlLumidexWheelErrMsg{};
  }

  void Log(bool on) override {
    // Made once and never destroyed, since the last object to go ends the library's log.
    static TessalineI2C& switch_log = *new TessalineI2C;
    switch_log.EnableRuntimeLog(on);
  }

  // The program initialises a sensor that it has not yet opened, that failed to initialise, or
  // whose state the SDK calls unknown.
  Call NextCall(Random& random, const SensorState& model) override {
    Call call = Next(random, model);
    call.run = [this, run = std::move(call.run)] {
      const Result result = run();
      if (result.code == kUnknown) initialized_ = false;
      return result;
    };
    return call;
  }

 private:
  Factory& Wheel() { return *p_sdk_; }

  Call Next(Random& random, const SensorState& model) {
    if (!initialized_ || random() % 25 == 0) return Initialize(model);
    if (random() % 4 == 0) return Measure(model);
    if (random() % 40 == 0) return Reset(random, model);
    return Setting(random, model);
  }

  Call Initialize(const SensorState& model) {
    Asked asked{model};
    // The interrupt's field, the mode and the gain, each written on the one before.
    for (const auto& [mask, field] : {std::pair{0x40, 0}, {0x0C, 3}, {0x30, 3}}) {
      asked.state.SetSettings(WithField(asked.state.Settings(), mask, field));
      asked.on_the_way.push_back(asked.state);
    }
    asked.state.registers[Soak::kTimeRegister] = kUsualTime;
    asked.state.registers[Soak::kLedRegister] = model.registers[Soak::kLedRegister] & 0x80;
    // The interrupt's field is written in the old mode, then the mode, then the gain in one-shot:
    // only the mode's write must start a measurement.
    asked.least_starts = 1;
    asked.most_starts = model.IsOneShot() + 2;
    asked.partial = true;
    asked.free_on_failure.set(Soak::kConfigurationRegister);
    return {"Initialize",
            [this] {
              const Result result = OutcomeOf(static_cast<int>(
                  Wheel().Initialize({serial_, Soak::kVendorId, Soak::kProductId})));
              initialized_ = result.outcome == Outcome::kSuccess;
              return result;
            },
            asked};
  }

  // A software reset brings the registers back to their power-on values, and a factory reset also
  // the store to an erased one; then the initialisation sets them as Initialize does. A call that
  // fails may leave the three settings at their power-on values too.
  Call Reset(Random& random, const SensorState& model) {
    const bool factory = random() % 3 == 0;
    Sensor fresh({});
    if (factory) fresh.EraseCalibration();
    const SensorState power_on = SensorState::Of(fresh);
    Asked asked{model};
    asked.state.registers = power_on.registers;
    if (factory) asked.state.store = power_on.store;
    asked.on_the_way.push_back(asked.state);
    asked.state.SetSettings(WithField(0, 0x0C, 3));
    asked.on_the_way.push_back(asked.state);
    asked.state.SetSettings(WithField(WithField(0, 0x0C, 3), 0x30, 3));
    asked.state.registers[Soak::kTimeRegister] = kUsualTime;
    asked.state.registers[Soak::kLedRegister] = 0;
    asked.least_starts = 1;
    asked.most_starts = 3;
    asked.partial = true;
    for (const uint8_t address :
         {Soak::kConfigurationRegister, Soak::kTimeRegister, Soak::kLedRegister}) {
      asked.free_on_failure.set(address);
    }
    return {factory ? "FactoryReset" : "SoftwareReset",
            [=, this] {
              const TlLumidexWheelErrMsg code =
                  factory ? Wheel().FactoryReset(Factory::kFactoryResetGuard, 0, 0, 0)
                          : Wheel().SoftwareReset();
              const Result result = OutcomeOf(static_cast<int>(code));
              initialized_ = result.outcome == Outcome::kSuccess;
              return result;
            },
            asked};
  }

  // Measure writes back the time and gain that it holds, and may measure twice more.
  Call Measure(const SensorState& model) {
    Asked asked{model};
    asked.free.set(Soak::kConfigurationRegister);
    asked.free.set(Soak::kTimeRegister);
    asked.least_starts = 1;
    asked.most_starts = 3;
    asked.partial = true;
    const auto p_reading = std::make_shared<TlLumidexWheel::Tristimulus>();
    return {"Measure",
            [=, this] { return OutcomeOf(static_cast<int>(Wheel().Measure(*p_reading))); }, asked,
            [=, this](Sensor& sensor) { return CompareReading(*p_reading, sensor); }};
  }

  // As the program does, looks for a sensor that is away for a moment, as a reset bridge is.
  void WaitForTheSensor() {
    for (auto waited = 0ms; waited <= kLongestAbsence; waited += kListingInterval) {
      std::vector<TlLumidexWheel::SensorHandle> handles;
      Wheel().GetSensorList(handles, Soak::kVendorId, Soak::kProductId);
      if (std::ranges::any_of(handles,
                              [&](const auto& handle) { return handle.serial == serial_; }))
        return;
      Platform::GetClock()->Sleep(kListingInterval);
    }
  }

  // The sensor computes XYZ from the same counts with its own coefficient store: a measurement
  // that succeeds used the calibration that the sensor holds.
  std::string CompareReading(const TlLumidexWheel::Tristimulus& reading, Sensor& sensor) const {
    const float read[] = {reading.X, reading.Y, reading.Z};
    std::string wrong;
    for (int i = 0; i < 3; ++i) {
      Soak::Coefficient bytes{};
      for (int b = 0; b < 4; ++b)
        bytes[b] = sensor.Register(static_cast<uint8_t>(kComputedX + 4 * i + b));
      const double held = FloatOf(bytes);
      if (std::abs(read[i] - held) > 1e-4 * std::abs(held) + 1e-3) {
        wrong += " " + std::string(1, char('X' + i)) + " " + std::to_string(read[i]) +
                 " where the sensor's calibration gives " + std::to_string(held) + ";";
      }
    }
    return wrong;
  }

  Call Setting(Random& random, const SensorState& model) {
    Asked asked{model};
    // The matrices, the last three, cost the most bus time and come half as often.
    uint32_t kind = random() % 14;
    if (kind >= 11 && random() % 2 == 0) kind = random() % 11;
    switch (kind) {
      case 0: {
        const uint8_t time = AnyTime(random);
        asked.state.registers[Soak::kTimeRegister] = time;
        return {"SetIntegrationTime " + std::to_string(time),
                [=, this] { return OutcomeOf(static_cast<int>(Wheel().SetIntegrationTime(time))); },
                asked};
      }
      case 1: {
        auto p_time = std::make_shared<unsigned char>(0);
        return {
            "GetIntegrationTime",
            [=, this] { return OutcomeOf(static_cast<int>(Wheel().GetIntegrationTime(*p_time))); },
            {},
            [=](Sensor& sensor) { return Compare(*p_time, sensor.Register(Soak::kTimeRegister)); }};
      }
      case 2: {
        const auto gain = static_cast<Gain>(random() % 4);
        asked.state.SetSettings(WithField(model.Settings(), 0x30, int(gain)));
        asked.rebase = BuildsOn(0x30, int(gain));
        asked.most_starts = asked.state.IsOneShot();
        return {"SetGain " + std::to_string(int(gain)),
                [=, this] { return OutcomeOf(static_cast<int>(Wheel().SetGain(gain))); }, asked};
      }
      case 3: {
        auto p_gain = std::make_shared<Gain>();
        return {"GetGain",
                [=, this] { return OutcomeOf(static_cast<int>(Wheel().GetGain(*p_gain))); },
                {},
                [=](Sensor& sensor) {
                  return Compare(int(*p_gain),
                                 sensor.Register(Soak::kConfigurationRegister) >> 4 & 3);
                }};
      }
      case 4: {
        const auto mode = static_cast<Factory::CoversionMode>(random() % 4);
        asked.state.SetSettings(WithField(model.Settings(), 0x0C, int(mode)));
        asked.rebase = BuildsOn(0x0C, int(mode));
        asked.least_starts = asked.most_starts = asked.state.IsOneShot();
        return {"SetConversionMode " + std::to_string(int(mode)),
                [=, this] { return OutcomeOf(static_cast<int>(Wheel().SetConversionMode(mode))); },
                asked};
      }
      case 5: {
        const auto gain = static_cast<Gain>(random() % 4);
        asked.state.store[Soak::kNormGainCoefficient][0] = uint8_t(gain);
        return {"SetNormGain " + std::to_string(int(gain)),
                [=, this] { return Calibrated(static_cast<int>(Wheel().SetNormGain(gain))); },
                asked};
      }
      case 6: {
        // A norm time of 0 would make every measurement fail.
        const uint8_t time = AnyTime(random);
        asked.state.store[Soak::kNormTimeCoefficient][0] = time;
        return {"SetNormIntegrationTime " + std::to_string(time),
                [=, this] {
                  return Calibrated(static_cast<int>(Wheel().SetNormIntegrationTime(time)));
                },
                asked};
      }
      case 7: {
        auto p_time = std::make_shared<unsigned char>(0);
        return {"GetNormIntegrationTime",
                [=, this] {
                  return OutcomeOf(static_cast<int>(Wheel().GetNormIntegrationTime(*p_time)));
                },
                {},
                [=](Sensor& sensor) {
                  return Compare(*p_time, sensor.Coefficient(Soak::kNormTimeCoefficient)[0]);
                }};
      }
      case 8: {
        auto p_gain = std::make_shared<Gain>();
        return {"GetNormGain",
                [=, this] { return OutcomeOf(static_cast<int>(Wheel().GetNormGain(*p_gain))); },
                {},
                [=](Sensor& sensor) {
                  return Compare(int(*p_gain), sensor.Coefficient(Soak::kNormGainCoefficient)[0]);
                }};
      }
      case 9: {
        TlMatrix scales(3, 1);
        for (int i = 0; i < 3; ++i) {
          scales[i] = AnyFloat(random);
          asked.state.store[kIrScalar + i] = BytesOf(scales[i]);
        }
        return {"SetNIRScale",
                [=, this] { return OutcomeOf(static_cast<int>(Wheel().SetNIRScale(scales))); },
                asked};
      }
      case 10: {
        auto p_scales = std::make_shared<TlMatrix>();
        return {"GetNIRScale",
                [=, this] { return OutcomeOf(static_cast<int>(Wheel().GetNIRScale(*p_scales))); },
                {},
                [=](Sensor& sensor) { return CompareFloats(*p_scales, sensor, kIrScalar); }};
      }
      case 11: {
        TlMatrix matrix(3, 3);
        for (int i = 0; i < 9; ++i) matrix[i] = AnyFloat(random);
        for (int i = 0; i < 9; ++i) asked.state.store[i] = BytesOf(matrix[i]);
        return {"SetProductMatrix",
                [=, this] { return OutcomeOf(static_cast<int>(Wheel().SetProductMatrix(matrix))); },
                asked};
      }
      case 12: {
        const TlMatrix matrix = AnyCalibration(random);
        for (int i = 0; i < 9; ++i) asked.state.store[kApplicationCell + i] = BytesOf(matrix[i]);
        return {"SetApplicationMatrix",
                [=, this] {
                  return Calibrated(static_cast<int>(Wheel().SetApplicationMatrix(matrix)));
                },
                asked};
      }
      default: {
        auto p_matrix = std::make_shared<TlMatrix>();
        const bool application = random() % 2 == 0;
        return {application ? "GetApplicationMatrix" : "GetProductMatrix",
                [=, this] {
                  return OutcomeOf(static_cast<int>(application
                                                        ? Wheel().GetApplicationMatrix(*p_matrix)
                                                        : Wheel().GetProductMatrix(*p_matrix)));
                },
                {},
                [=](Sensor& sensor) {
                  return CompareFloats(*p_matrix, sensor, application ? kApplicationCell : 0);
                }};
      }
    }
  }

  static Result Calibrated(int code) { return OutcomeOf(code); }

  const std::string serial_;
  std::unique_ptr<Factory> p_sdk_ = std::make_unique<Factory>();
  bool initialized_ = false;
};

TEST(WheelSoak, EveryCallTellsTheTruthAndTheSdkMeasuresAgainOnceTheFaultsStop) {
  Soak::RunSoak({.name = "SDK",
                 .seeds = 8,
                 .calls = 250,
                 .lit = true,
                 .longest_call = std::chrono::seconds(60),
                 .make = [](Soak::SoakBench& bench) { return std::make_unique<Sdk>(bench); }});
}

}  // namespace
