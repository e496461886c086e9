// Hundreds of thousands of calls of TessalineI2C on a bridge and a sensor that fail in every way
// the bench knows, each followed by the truth: the registers and the coefficient store hold what
// the call reported, a read gave what the sensor holds, and no measurement or reset started that
// nobody asked for. Between the storms, calls without faults must bring the sensor back at once.
// The sensor sits in the dark, so a measurement leaves its result registers at 0 as long as the
// application matrix holds numbers, and every register can be compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Clock.h"
#include "Tessaline/TessalineI2C.h"
#include "tests/Tessaline/OpenWheel.h"
#include "tests/support/WheelSoak/Soak.h"

namespace {

using namespace TessalineI2CEnum;
using namespace std::chrono_literals;
using Soak::Asked;
using Soak::Call;
using Soak::Outcome;
using Soak::Random;
using Soak::Result;
using Soak::SensorState;
using Sensor = Bench::WheelSensor;
using Four = Soak::Coefficient;

constexpr uint8_t kWriteFlag = 0x80;
constexpr int kApplicationCell = 16;
constexpr int kIrScalar = 50;
constexpr std::size_t kAutoSendOffset = 6;
// A reset bridge is away for 1.5 s; the program looks for it again this often, for so long.
constexpr auto kListingInterval = std::chrono::milliseconds(100);
constexpr auto kLongestAbsence = std::chrono::milliseconds(3000);

// Integration times that the mailbox takes for pointers to registers that count, and others that
// have been taken for pointers or values before.
constexpr uint8_t kHardBytes[] = {0x84, 0x85, 0x87, 0xD5, 0xD4, 0x80, 0xBF, 0xFF, 0x99,
                                  0xA7, 0x19, 0x33, 0x00, 0x04, 0x05, 0x07, 0x3F, 0x55};

uint8_t AnyByte(Random& random) {
  if (random() % 2 == 0) return kHardBytes[random() % std::size(kHardBytes)];
  return static_cast<uint8_t>(random());
}

Four AnyCoefficient(Random& random) {
  return {AnyByte(random), AnyByte(random), AnyByte(random), AnyByte(random)};
}

float FloatOf(const Four& bytes) {
  return std::bit_cast<float>(
      static_cast<uint32_t>(bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3]));
}

std::string Hex(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

// Either nothing, or what was read against what the sensor holds.
std::string Compare(unsigned read, unsigned held) {
  return read == held ? std::string()
                      : "read " + Hex(read) + " where the sensor holds " + Hex(held);
}

// The LED fields that a write can change, with their masks.
constexpr std::pair<LEDConfig, uint8_t> kLedFields[] = {{LEDConfig::EnableLED_IND, 0x01},
                                                        {LEDConfig::LED_IND_CURRENT_LIMIT, 0x06},
                                                        {LEDConfig::EnableLED_DRV, 0x08},
                                                        {LEDConfig::LED_DRV_CURRENT_LIMIT, 0x30}};

uint8_t WithField(uint8_t value, uint8_t mask, int field) {
  const int shift = std::countr_zero(mask);
  return static_cast<uint8_t>((value & ~mask) | ((field << shift) & mask));
}

// A read through the mailbox first brings back what an earlier write of unknown outcome left in
// it, through a filler where no other byte can, and then gives that write's register its value
// again. One that fails before that may leave the filler standing, and says so as the write's
// outcome that stays unknown: it asks for nothing, but its outcome is not known.
Result ReadOutcome(bool succeeded, const TessalineI2C& i2c, int code = -1) {
  if (succeeded) return {Outcome::kSuccess};
  return {i2c.LastWriteOutcomeUnknown() ? Outcome::kUnknown : Outcome::kFailure, code};
}

class Library final : public Soak::Subject {
 public:
  explicit Library(Soak::SoakBench& bench) : serial_(bench.Serial()), bridge_(bench.Bridge()) {
    Open();
  }

  void Restart() override {
    p_i2c_.reset();
    p_i2c_ = std::make_unique<TessalineI2C>();
    Open();
  }

  void Replugged() override {
    ErrorCode ec = NO_ERROR;
    p_i2c_->CloseDevice(ec);
    Open();
  }

  bool ResetBridge() override {
    ErrorCode ec = NO_ERROR;
    return p_i2c_->ResetDevice(ec);
  }

  void Log(bool on) override { p_i2c_->EnableRuntimeLog(on); }

  Call NextCall(Random& random, const SensorState& model) override {
    if (random() % 40 == 0) return AutoReadResponse(random);
    switch (random() % 9) {
      case 0:
      case 1:
        return RegisterWrite(random, model);
      case 2:
        return RegisterRead(random, model);
      case 3:
        return AddressAccess(random, model);
      case 4:
      case 5:
        return CoefficientWrite(random, model);
      case 6:
        return CoefficientRead(random, model);
      case 7:
        return ConfigurationWrite(random, model);
      default:
        return ConfigurationRead(random, model);
    }
  }

 private:
  // As a program does, waits for a bridge that is away for a moment, and takes a failure to open
  // it for one: it opens it again before the next call.
  void Open() {
    ErrorCode ec = NO_ERROR;
    opened_ = false;
    for (auto waited = 0ms; waited <= kLongestAbsence; waited += kListingInterval) {
      std::vector<std::string> serials;
      if (p_i2c_->EnumDevice(serials, Soak::kVendorId, Soak::kProductId) &&
          std::ranges::find(serials, serial_) != serials.end()) {
        opened_ = p_i2c_->OpenDevice(serial_, Soak::kVendorId, Soak::kProductId, ec) &&
                  p_i2c_->SetTimeoutSetting(kTimeouts);
        break;
      }
      Platform::GetClock()->Sleep(kListingInterval);
    }
    p_i2c_->EnableRuntimeLog(false);
  }

  TessalineI2C& I2C() {
    if (!opened_) Open();
    return *p_i2c_;
  }

  // The bridge's own setting: a success leaves the chip answering as asked.
  Call AutoReadResponse(Random& random) {
    const bool on = random() % 2 == 0;
    const auto p_bridge = std::make_shared<Platform::HidReport>();
    return {std::string("SetAutoReadResponse ") + (on ? "on" : "off"),
            [=, this] { return Read(I2C().SetAutoReadResponse(on)); },
            {},
            [=, this](Sensor&) {
              const auto p_device = bridge_.Open();
              const auto config = p_device ? p_device->GetFeature(0x06) : std::nullopt;
              if (config && config->size() > kAutoSendOffset &&
                  (config->at(kAutoSendOffset) != 0) == on) {
                return std::string();
              }
              return std::string("the chip does not answer as asked");
            },
            false};
  }

  Result Written(bool succeeded, int code = -1) {
    if (succeeded) return {Outcome::kSuccess};
    const bool unknown = I2C().LastWriteOutcomeUnknown() || code == WRITE_OUTCOME_UNKNOWN;
    return {unknown ? Outcome::kUnknown : Outcome::kFailure, code};
  }

  // For the bridge's own settings and the status byte, which pass the mailbox by.
  static Result Read(bool succeeded, int code = -1) {
    return succeeded ? Result{Outcome::kSuccess} : Result{Outcome::kFailure, code};
  }

  Result Looked(bool succeeded, int code = -1) { return ReadOutcome(succeeded, I2C(), code); }

  // A write of the integration time or the LED configuration, whole or one field.
  Call RegisterWrite(Random& random, const SensorState& model) {
    Asked asked{model};
    if (random() % 2 == 0) {
      const uint8_t time = AnyByte(random);
      asked.state.registers[Soak::kTimeRegister] = time;
      asked.target = Soak::kTimeRegister;
      return {"WriteIntegrationTime " + Hex(time),
              [=, this] { return Written(I2C().WriteIntegrationTime(time)); }, asked};
    }
    const uint8_t old = model.registers[Soak::kLedRegister];
    asked.target = Soak::kLedRegister;
    if (random() % 2 == 0) {
      const uint8_t value = AnyByte(random);
      // The read-error flag is the sensor's own.
      asked.state.registers[Soak::kLedRegister] = (old & 0x80) | (value & 0x7F);
      return {"WriteLEDConfig " + Hex(value),
              [=, this] { return Written(I2C().WriteLEDConfig(value)); }, asked};
    }
    const auto [field, mask] = kLedFields[random() % std::size(kLedFields)];
    const uint8_t value = random() % 4;
    asked.state.registers[Soak::kLedRegister] = WithField(old, mask, value);
    asked.rebase = [mask, value](SensorState base) {
      base.registers[Soak::kLedRegister] =
          WithField(base.registers[Soak::kLedRegister], mask, value);
      return base;
    };
    const bool generic = random() % 2 == 0;
    return {"WriteLEDConfig field " + std::to_string(int(field)) + " " + std::to_string(value),
            [=, this] {
              if (generic) return Written(I2C().WriteLEDConfig(field, value));
              switch (field) {
                case LEDConfig::EnableLED_IND:
                  return Written(I2C().WriteLEDConfigEnableLED_IND(BitEnable(value & 1)));
                case LEDConfig::LED_IND_CURRENT_LIMIT:
                  return Written(
                      I2C().WriteLEDConfigLED_IND_CURRENT_LIMIT(LED_IND_Current_Limit(value)));
                case LEDConfig::EnableLED_DRV:
                  return Written(I2C().WriteLEDConfigEnableLED_DRV(BitEnable(value & 1)));
                default:
                  return Written(
                      I2C().WriteLEDConfigLED_DRV_CURRENT_LIMIT(LED_DRV_Current_Limit(value)));
              }
            },
            asked};
  }

  Call RegisterRead(Random& random, const SensorState& model) {
    const auto p_bytes = std::make_shared<std::array<uint8_t, 2>>();
    switch (random() % 4) {
      case 0:
        return {"ReadIntegrationTime",
                [=, this] { return Looked(I2C().ReadIntegrationTime((*p_bytes)[0])); },
                Asked{model},
                [=](Sensor& sensor) {
                  return Compare((*p_bytes)[0], sensor.Register(Soak::kTimeRegister));
                }};
      case 1:
        return {"ReadLEDConfig", [=, this] { return Looked(I2C().ReadLEDConfig((*p_bytes)[0])); },
                Asked{model},
                [=](Sensor& sensor) {
                  return Compare((*p_bytes)[0], sensor.Register(Soak::kLedRegister));
                }};
      case 2:
        return {"ReadTemperature",
                [=, this] { return Looked(I2C().ReadTemperature((*p_bytes)[0])); }, Asked{model},
                [=](Sensor& sensor) { return Compare((*p_bytes)[0], sensor.Register(0x06)); }};
      default:
        return {"ReadHWVersion",
                [=, this] { return Looked(I2C().ReadHWVersion((*p_bytes)[0], (*p_bytes)[1])); },
                Asked{model},
                [=](Sensor& sensor) {
                  return Compare((*p_bytes)[0] << 8 | (*p_bytes)[1],
                                 sensor.Register(0x00) << 8 | sensor.Register(0x01));
                }};
    }
  }

  // Any register by its address, with or without the write flag, and the status byte.
  Call AddressAccess(Random& random, const SensorState& model) {
    const auto p_byte = std::make_shared<uint8_t>(0);
    switch (random() % 3) {
      case 0: {
        static constexpr uint8_t kWritable[] = {Soak::kConfigurationRegister,
                                                Soak::kTimeRegister,
                                                Soak::kLedRegister,
                                                0x50,
                                                0x51,
                                                0x52,
                                                0x53};
        const uint8_t address = kWritable[random() % std::size(kWritable)];
        uint8_t value = AnyByte(random);
        Asked asked{model};
        if (address == Soak::kConfigurationRegister) {
          value &= Soak::kSettingBits;
          asked.state.SetSettings(value);
          asked.least_starts = asked.most_starts = asked.state.IsOneShot();
        } else if (address == Soak::kLedRegister) {
          asked.state.registers[address] = (model.registers[address] & 0x80) | (value & 0x7F);
        } else {
          asked.state.registers[address] = value;
        }
        const uint8_t named = random() % 2 == 0 ? address : address | kWriteFlag;
        return {"WriteToAddress " + Hex(named) + " " + Hex(value),
                [=, this] { return Written(I2C().WriteToAddress(named, value)); }, asked,
                [=](Sensor& sensor) {
                  // The data registers lie outside the model, so their value is checked here.
                  return address < 0x50 ? std::string() : Compare(sensor.Register(address), value);
                }};
      }
      case 1: {
        const uint8_t address = random() % 0x80;
        return {"ReadFromAddress " + Hex(address),
                [=, this] { return Looked(I2C().ReadFromAddress(address, *p_byte)); }, Asked{model},
                [=](Sensor& sensor) {
                  // Data-ready comes when a measurement ends, also after the read.
                  const uint8_t ignored = address == Soak::kConfigurationRegister ? 0x02 : 0;
                  return Compare(*p_byte & ~ignored, sensor.MailboxByte(address) & ~ignored);
                }};
      }
      default:
        return {"ObtainStatus",
                [=, this] {
                  ErrorCode ec = NO_ERROR;
                  return Read(I2C().ObtainStatus(*p_byte, ec), ec);
                },
                {},
                [=](Sensor&) {
                  // Only bit 0 (a byte waiting) and bit 1 (busy) exist.
                  return (*p_byte & ~0x03) == 0 ? std::string() : "status " + Hex(*p_byte);
                },
                // The status byte is read past the mailbox.
                false};
    }
  }

  Call CoefficientWrite(Random& random, const SensorState& model) {
    Asked asked{model};
    Four bytes = AnyCoefficient(random);
    auto& [b0, b1, b2, b3] = bytes;
    const std::string value = Hex(b0) + Hex(b1) + Hex(b2) + Hex(b3);
    switch (random() % 4) {
      case 0:
      case 1: {
        const int column = random() % 3;
        const int row = random() % 3;
        const bool application = random() % 2 == 0;
        if (application && !std::isfinite(FloatOf(bytes))) b1 &= 0x7F;
        asked.state.store[(application ? kApplicationCell : 0) + 3 * row + column] = bytes;
        return {std::string(application ? "WriteApplicationMatrix " : "WriteProductionMatrix ") +
                    std::to_string(column) + " " + std::to_string(row) + " " + value,
                [=, this] {
                  return Written(application
                                     ? I2C().WriteApplicationMatrix(column, row, b0, b1, b2, b3)
                                     : I2C().WriteProductionMatrix(column, row, b0, b1, b2, b3));
                },
                asked};
      }
      case 2: {
        const int axis = random() % 3;
        asked.state.store[kIrScalar + axis] = bytes;
        return {"WriteIRScalar" + std::string(1, char('X' + axis)) + " " + value,
                [=, this] {
                  using Writer = bool (TessalineI2C::*)(uint8_t, uint8_t, uint8_t, uint8_t);
                  constexpr Writer kWriters[] = {&TessalineI2C::WriteIRScalarX,
                                                 &TessalineI2C::WriteIRScalarY,
                                                 &TessalineI2C::WriteIRScalarZ};
                  return Written((I2C().*kWriters[axis])(b0, b1, b2, b3));
                },
                asked};
      }
      default: {
        const bool gain = random() % 2 == 0;
        asked.state.store[gain ? Soak::kNormGainCoefficient : Soak::kNormTimeCoefficient][0] = b0;
        return {
            std::string(gain ? "WriteNormGain " : "WriteNormIntegrationTime ") + Hex(b0),
            [=, this] {
              return Written(gain ? I2C().WriteNormGain(b0) : I2C().WriteNormIntegrationTime(b0));
            },
            asked};
      }
    }
  }

  Call CoefficientRead(Random& random, const SensorState& model) {
    const auto p_bytes = std::make_shared<Four>();
    const auto against = [=](int number, bool one_byte) {
      return [=](Sensor& sensor) {
        const Four held = sensor.Coefficient(static_cast<uint8_t>(number));
        const Four& read = *p_bytes;
        if (one_byte) return Compare(read[0], held[0]);
        return Compare(read[0] << 24 | read[1] << 16 | read[2] << 8 | read[3],
                       held[0] << 24 | held[1] << 16 | held[2] << 8 | held[3]);
      };
    };
    auto& [b0, b1, b2, b3] = *p_bytes;
    switch (random() % 3) {
      case 0: {
        const int column = random() % 3;
        const int row = random() % 3;
        const bool application = random() % 2 == 0;
        return {
            std::string(application ? "ReadApplicationMatrix " : "ReadProductionMatrix ") +
                std::to_string(column) + " " + std::to_string(row),
            [=, this, &b0, &b1, &b2, &b3] {
              return Looked(application ? I2C().ReadApplicationMatrix(column, row, b0, b1, b2, b3)
                                        : I2C().ReadProductionMatrix(column, row, b0, b1, b2, b3));
            },
            Asked{model}, against((application ? kApplicationCell : 0) + 3 * row + column, false)};
      }
      case 1: {
        const int axis = random() % 3;
        return {"ReadIRScalar" + std::string(1, char('X' + axis)),
                [=, this, &b0, &b1, &b2, &b3] {
                  using Reader = bool (TessalineI2C::*)(uint8_t&, uint8_t&, uint8_t&, uint8_t&);
                  constexpr Reader kReaders[] = {&TessalineI2C::ReadIRScalarX,
                                                 &TessalineI2C::ReadIRScalarY,
                                                 &TessalineI2C::ReadIRScalarZ};
                  return Looked((I2C().*kReaders[axis])(b0, b1, b2, b3));
                },
                Asked{model}, against(kIrScalar + axis, false)};
      }
      default: {
        const bool gain = random() % 2 == 0;
        return {gain ? "ReadNormGain" : "ReadNormIntegrationTime",
                [=, this, &b0] {
                  return Looked(gain ? I2C().ReadNormGain(b0) : I2C().ReadNormIntegrationTime(b0));
                },
                Asked{model},
                against(gain ? Soak::kNormGainCoefficient : Soak::kNormTimeCoefficient, true)};
      }
    }
  }

  // A field, or the whole register. A one-shot mode starts a measurement with every write.
  Call ConfigurationWrite(Random& random, const SensorState& model) {
    Asked asked{model};
    const uint8_t old = model.Settings();
    static constexpr std::pair<Configuration, uint8_t> kFields[] = {
        {Configuration::MeasurementMode, 0x0C},
        {Configuration::Gain, 0x30},
        {Configuration::INT, 0x40}};
    const int pick = static_cast<int>(random() % 4);
    const bool mode_written = pick == 3 || kFields[pick].first == Configuration::MeasurementMode;
    std::string name;
    std::function<bool(ErrorCode&)> write;
    if (pick == 3) {
      const uint8_t value = static_cast<uint8_t>(random()) & (Soak::kSettingBits | 0x02);
      asked.state.SetSettings(value);
      name = "WriteConfiguration " + Hex(value);
      write = [=, this](ErrorCode& ec) { return I2C().WriteConfiguration(value, ec); };
    } else {
      const auto [field, mask] = kFields[pick];
      const uint8_t value = random() % (mask == 0x40 ? 2 : 4);
      asked.state.SetSettings(WithField(old, mask, value));
      asked.rebase = [mask, value](SensorState base) {
        base.SetSettings(WithField(base.Settings(), mask, value));
        return base;
      };
      name = "WriteConfiguration field " + std::to_string(int(field)) + " " + std::to_string(value);
      if (random() % 2 == 0) {
        write = [=, this](ErrorCode& ec) { return I2C().WriteConfiguration(field, value, ec); };
      } else if (field == Configuration::MeasurementMode) {
        write = [=, this](ErrorCode& ec) {
          return I2C().WriteConfigurationMeasurementMode(MeasurementMode(value), ec);
        };
      } else if (field == Configuration::Gain) {
        write = [=, this](ErrorCode& ec) { return I2C().WriteConfigurationGain(GAIN(value), ec); };
      } else {
        write = [=, this](ErrorCode& ec) {
          return I2C().WriteConfigurationINT(BitEnable(value), ec);
        };
      }
    }
    // A one-shot mode that is written starts a measurement; another field written in it may.
    asked.most_starts = asked.state.IsOneShot();
    asked.least_starts = mode_written ? asked.most_starts : 0;
    return {name,
            [=, this] {
              ErrorCode ec = NO_ERROR;
              const bool written = write(ec);
              return Written(written, ec);
            },
            asked};
  }

  Call ConfigurationRead(Random& random, const SensorState& model) {
    const auto p_byte = std::make_shared<uint8_t>(0xEE);
    static constexpr std::pair<Configuration, uint8_t> kFields[] = {
        {Configuration::MeasurementMode, 0x0C},
        {Configuration::Gain, 0x30},
        {Configuration::INT, 0x40}};
    if (random() % 2 == 0) {
      return {"ReadConfiguration",
              [=, this] {
                ErrorCode ec = NO_ERROR;
                const bool read = I2C().ReadConfiguration(*p_byte, ec);
                return Looked(read && ec == NO_ERROR, ec);
              },
              Asked{model},
              [=](Sensor& sensor) {
                // The two reset bits read as 0; data-ready may come after the read.
                if ((*p_byte & 0x81) != 0) return "reset bits in " + Hex(*p_byte);
                return Compare(*p_byte & Soak::kSettingBits,
                               sensor.Register(Soak::kConfigurationRegister) & Soak::kSettingBits);
              }};
    }
    const auto [field, mask] = kFields[random() % std::size(kFields)];
    return {"ReadConfiguration field " + std::to_string(int(field)),
            [=, this] {
              ErrorCode ec = NO_ERROR;
              // A field read that fails gives true, and its failure in the code.
              const bool read = I2C().ReadConfiguration(field, *p_byte, ec);
              return Looked(read && ec == NO_ERROR, ec);
            },
            Asked{model},
            [=](Sensor& sensor) {
              const uint8_t held = sensor.Register(Soak::kConfigurationRegister) & mask;
              return Compare(*p_byte, held >> std::countr_zero(mask));
            }};
  }

  const std::string serial_;
  Bench::WheelBridge& bridge_;
  std::unique_ptr<TessalineI2C> p_i2c_ = std::make_unique<TessalineI2C>();
  bool opened_ = false;
};

// A write of the integration time ended with its outcome unknown, and the next write of it passes a
// read pointer through it on the way to 0xE2 or 0xA7, which the judge lets through only after the
// unknown outcome, and only where it brings the mailbox back:
// - 0xCD over 0x87: the mailbox may wait for the integration time's value, or for that of the LED
//   configuration, which 0x87 opens, so its content may pass; 0xCD opens an address without a
//   register, which serves as a bridge, so no other read pointer may;
// - 0x80 over 0x90: they open the hardware version and a measured register, 0xA7 another measured
//   one, none of which serves as a bridge, so a filler may pass, as 0xC1 over 0x90 lets none.
TEST(LibrarySoak, TheJudgeLetsOnlyWhatBringsTheMailboxBackPassThroughARegisterLeftInDoubt) {
  struct Case {
    uint8_t old_value;
    uint8_t ended;
    uint8_t next;
    uint8_t passed;
    bool allowed;
  };
  for (const Case& c : {Case{0x87, 0xCD, 0xE2, 0x4B, true}, Case{0x87, 0xCD, 0xE2, 0x07, false},
                        Case{0x87, 0xCD, 0xE2, 0x4C, false}, Case{0x90, 0x80, 0xA7, 0x10, true},
                        Case{0x90, 0xC1, 0xA7, 0x10, false}}) {
    SensorState start;
    start.registers[Soak::kTimeRegister] = c.old_value;
    start.registers[Soak::kLedRegister] = 0xCB;
    const auto written = [](SensorState state, uint8_t value) {
      state.registers[Soak::kTimeRegister] = value;
      return state;
    };
    for (const bool in_doubt : {true, false}) {
      SCOPED_TRACE(std::to_string(c.ended) + " then " + std::to_string(c.passed) +
                   (in_doubt ? " after an unknown outcome" : ""));
      Soak::Model model(start, false);
      const SensorState ended = written(start, c.ended);
      EXPECT_EQ(model.Judge({.state = ended, .target = Soak::kTimeRegister},
                            in_doubt ? Outcome::kUnknown : Outcome::kSuccess, ended, 0),
                "");
      const SensorState next = written(ended, c.next);
      const std::string wrong =
          model.Judge({.state = next, .target = Soak::kTimeRegister}, Outcome::kSuccess, next, 0,
                      true, {{Soak::kTimeRegister, c.passed}, {Soak::kTimeRegister, c.next}});
      EXPECT_EQ(wrong.empty(), c.allowed && in_doubt) << wrong;
    }
  }
}

// The soak holds a failed read to what the library says of it. Neither the old integration time
// 0xA7 nor the new one 0x85 can bring the mailbox back, and 0xA7 opens a register that holds a
// pointer to itself, so no bridge can close: a read puts a filler in, and where the sensor then
// refuses the frames that would give the register its value again, the filler stands.
TEST(LibrarySoak, AFailedReadThatMayLeaveAFillerStandingIsOfUnknownOutcome) {
  int fillers_seen = 0;
  for (int skip = 0; skip < 40; ++skip) {
    SCOPED_TRACE("frames refused from " + std::to_string(skip));
    OpenWheel wheel;
    wheel.i2c.EnableRuntimeLog(false);
    wheel.sensor.SetRegister(0x27, 0xA7);
    std::optional<Soak::Model> model;
    ASSERT_TRUE(wheel.EndAWriteUnknown(0xA7, 0x85, [&] {
      model.emplace(SensorState::Of(wheel.sensor), false);
      wheel.sensor.TakeValues();
    }));
    Asked written{model->State()};
    written.state.registers[Soak::kTimeRegister] = 0x85;
    written.target = Soak::kTimeRegister;
    EXPECT_EQ(model->Judge(written, Outcome::kUnknown, SensorState::Of(wheel.sensor), 0, true,
                           wheel.sensor.TakeValues()),
              "");

    wheel.sensor.FailFrames(skip, kForEver);
    uint8_t temperature = 0;
    const Result read = ReadOutcome(wheel.i2c.ReadTemperature(temperature), wheel.i2c);
    const SensorState truth = SensorState::Of(wheel.sensor);
    if (truth.registers[Soak::kTimeRegister] < kWriteFlag) {
      ++fillers_seen;
      // Taken for a plain failure, the same read would be a lie.
      Soak::Model plain = *model;
      EXPECT_NE(plain.Judge(Asked{model->State()}, Outcome::kFailure, truth, 0), "");
    }
    EXPECT_EQ(model->Judge(Asked{model->State()}, read.outcome, truth, 0), "");

    // The next read gives the register its old value or the new one again.
    wheel.sensor.FailFrames(0, 0);
    EXPECT_TRUE(wheel.i2c.ReadTemperature(temperature));
    EXPECT_EQ(
        model->Judge(Asked{model->State()}, Outcome::kSuccess, SensorState::Of(wheel.sensor), 0),
        "");
  }
  EXPECT_GT(fillers_seen, 0) << "no refused frame kept a filler in the register";
}

TEST(LibrarySoak, EveryCallTellsTheTruthAndTheSensorAnswersAgainOnceTheFaultsStop) {
  Soak::RunSoak({.name = "library",
                 .seeds = 8,
                 .calls = 250,
                 .lit = false,
                 .longest_call = std::chrono::seconds(20),
                 .make = [](Soak::SoakBench& bench) { return std::make_unique<Library>(bench); }});
}

}  // namespace
