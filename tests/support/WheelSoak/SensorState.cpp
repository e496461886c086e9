#include "tests/support/WheelSoak/SensorState.h"

#include <algorithm>
#include <cstdio>

namespace Soak {
namespace {

constexpr uint8_t kDataReady = 0x02;
// The data registers are the coefficient ports' scratch: every coefficient access changes them.
constexpr int kFirstDataRegister = 0x50;
constexpr int kLastDataRegister = 0x53;
// The counts and the values that the sensor computes from them.
constexpr int kFirstResult = 0x08;
constexpr int kLastResult = 0x3F;
constexpr uint32_t kWriteFlag = 0x80;

// A byte that an idle mailbox takes without storing anything of account: a read pointer, or a write
// pointer to a data register or to an address whose content nothing reads (the answer check and
// the addresses without a register), which a read pointer then closes.
bool BridgesFreely(uint32_t byte) {
  const uint32_t opened = byte & ~kWriteFlag;
  return (byte & kWriteFlag) == 0 || opened == 0x02 || opened == 0x03 ||
         (opened >= 0x40 && opened <= kLastDataRegister) || (opened > 0x55 && opened < 0x80);
}

std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", value);
  return text;
}

}  // namespace

SensorState SensorState::Of(Bench::WheelSensor& sensor) {
  SensorState state;
  for (int address = 0; address < 128; ++address)
    state.registers[address] = sensor.Register(static_cast<uint8_t>(address));
  for (int number = 0; number < 256; ++number)
    state.store[number] = sensor.Coefficient(static_cast<uint8_t>(number));
  return state;
}

void SensorState::SetSettings(uint8_t settings) {
  uint8_t& configuration = registers[kConfigurationRegister];
  configuration = static_cast<uint8_t>((configuration & ~kSettingBits) | (settings & kSettingBits));
}

Model::Model(const SensorState& start, bool lit) : state_(start), lit_(lit) {}

bool Model::IsCompared(int field) const {
  if (field >= kFirstDataRegister && field <= kLastDataRegister) return false;
  return !(lit_ && field >= kFirstResult && field <= kLastResult);
}

// A register, or a coefficient as its four bytes; the norm gain and time use only their first.
uint32_t Model::ValueOf(const SensorState& state, int field) {
  if (field < 128) {
    const uint8_t value = state.registers[field];
    return field == kConfigurationRegister ? value & ~kDataReady : value;
  }
  const int number = field - 128;
  const Coefficient& bytes = state.store[number];
  if (number == kNormGainCoefficient || number == kNormTimeCoefficient) return bytes[0];
  return static_cast<uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

std::string Model::NameOf(int field) {
  return field < 128 ? "register " + Hex(field) : "coefficient " + std::to_string(field - 128);
}

std::string Model::Judge(const Asked& asked, Outcome outcome, const SensorState& truth, int starts,
                         bool settles, const std::vector<Bench::WheelSensor::ValueTaken>& taken) {
  std::string wrong;
  const bool failed = outcome != Outcome::kSuccess;
  // Any value that is owed may be the one that arrived, and the one that the call built on.
  std::vector<SensorState> after_owed;
  if (asked.rebase) {
    SensorState latest = state_;
    for (int field = 0; field < 128; ++field) {
      if (owed_[field].empty()) continue;
      latest.registers[field] = static_cast<uint8_t>(owed_[field].back());
      // A repair may also have given back what the register held before such a call.
      for (const auto& values : {owed_[field], restorable_[field]}) {
        for (const uint32_t value : values) {
          SensorState base = state_;
          base.registers[field] = static_cast<uint8_t>(value);
          after_owed.push_back(asked.rebase(base));
        }
      }
    }
    after_owed.push_back(asked.rebase(latest));
  }
  const auto rebased_to = [&](int field, uint32_t got) {
    return field < 128 && std::ranges::any_of(after_owed, [&](const SensorState& rebased) {
             return got == ValueOf(rebased, field);
           });
  };
  if (asked.target >= 0) {
    // The LED configuration's read-error flag is the sensor's own.
    const uint32_t mask = asked.target == kLedRegister ? 0x7F : 0xFF;
    const auto alike = [&](uint32_t value) {
      return [=](uint32_t other) { return ((value ^ other) & mask) == 0; };
    };
    // Where an earlier call of unknown outcome left the mailbox waiting for the register's value,
    // or for that of a register that one of its values opens, no byte ends both doubts without a
    // third value: the content that closes such a register may then go through this one.
    const auto closes_bridge = [&](uint32_t value) {
      for (const auto& values : {owed_[asked.target], restorable_[asked.target]}) {
        for (const uint32_t opener : values) {
          uint32_t pointer = opener;
          for (int hop = 0; hop < 3 && (pointer & kWriteFlag) != 0; ++hop) {
            const int opened = static_cast<int>(pointer & ~kWriteFlag);
            const uint32_t content = state_.registers[opened];
            const uint32_t kept = opened == kLedRegister ? 0x7F : 0xFF;
            if (((content ^ value) & kept) == 0) return true;
            pointer = content;
          }
        }
      }
      return false;
    };
    // Where no value that the register may take bridges freely, and the mailbox may wait for it
    // after an earlier call, it comes back through a read pointer stored there, which this call
    // then replaces: every other byte would go to a register that holds something of account.
    const auto fills_for_want_of_a_bridge = [&](uint32_t value) {
      const int target = asked.target;
      if ((value & kWriteFlag) != 0 || (owed_[target].empty() && restorable_[target].empty()))
        return false;
      return !BridgesFreely(ValueOf(state_, target)) &&
             !BridgesFreely(ValueOf(asked.state, target)) &&
             std::ranges::none_of(owed_[target], BridgesFreely) &&
             std::ranges::none_of(restorable_[target], BridgesFreely);
    };
    for (const auto& [address, value] : taken) {
      if (address != asked.target) continue;
      const auto is = alike(value);
      if (is(ValueOf(state_, address)) || is(ValueOf(asked.state, address)) ||
          std::ranges::any_of(owed_[address], is) ||
          std::ranges::any_of(restorable_[address], is) ||
          std::ranges::any_of(
              after_owed,
              [&](const SensorState& rebased) { return is(ValueOf(rebased, address)); }) ||
          closes_bridge(value) || fills_for_want_of_a_bridge(value)) {
        continue;
      }
      wrong += " " + NameOf(address) + " took " + Hex(value) + " on the way;";
    }
  }
  for (int field = 0; field < kFields; ++field) {
    if (!IsCompared(field)) continue;
    if (field < 128 && (asked.free[field] || (failed && asked.free_on_failure[field]))) continue;
    const uint32_t before = ValueOf(state_, field);
    const uint32_t wanted = ValueOf(asked.state, field);
    const uint32_t got = ValueOf(truth, field);
    const bool either = outcome == Outcome::kUnknown || (failed && asked.partial);
    const bool written = wanted != before;
    bool allowed = got == (outcome == Outcome::kSuccess ? wanted : before) ||
                   (either && got == wanted) ||
                   ((std::ranges::find(owed_[field], got) != owed_[field].end() ||
                     std::ranges::find(restorable_[field], got) != restorable_[field].end()) &&
                    !(written && !failed)) ||
                   rebased_to(field, got);
    // Bringing the mailbox back after a write of unknown outcome may leave a filler, a read
    // pointer, in that write's register, where the call cannot replace it; the call then says
    // unknown, and a later one may give the old value back.
    if (!allowed && outcome == Outcome::kUnknown && field < 128 &&
        (!owed_[field].empty() || !restorable_[field].empty()) && got < kWriteFlag) {
      allowed = true;
      owed_[field].push_back(before);
    }
    if (!allowed) {
      wrong += " " + NameOf(field) + " holds " + Hex(got) + " for " +
               Hex(outcome == Outcome::kSuccess ? wanted : before) + ";";
    }
  }
  // Built on an owed value that is in the one-shot mode, the write starts one.
  const bool rebased_one_shot = std::ranges::any_of(after_owed, &SensorState::IsOneShot);
  const int own_starts = std::max(asked.most_starts, rebased_one_shot ? 1 : 0);
  const int most =
      (failed && !asked.partial && outcome != Outcome::kUnknown ? 0 : own_starts) + owed_starts_;
  // Built on an owed value that left the one-shot mode, the write starts no measurement.
  const bool rebased_quiet = std::ranges::any_of(
      after_owed, [](const SensorState& rebased) { return !rebased.IsOneShot(); });
  const int least = failed || rebased_quiet ? 0 : asked.least_starts;
  if (starts < least || starts > most) {
    wrong += " " + std::to_string(starts) + " measurements started for " + std::to_string(least) +
             " to " + std::to_string(most) + ";";
  }

  if (outcome == Outcome::kSuccess && settles) {
    owed_ = {};
    restorable_ = {};
    owed_starts_ = 0;
  } else if (outcome == Outcome::kUnknown) {
    for (int field = 0; field < kFields; ++field) {
      for (const SensorState& step : asked.on_the_way) {
        const uint32_t passed = ValueOf(step, field);
        if (passed != ValueOf(state_, field) &&
            std::ranges::find(owed_[field], passed) == owed_[field].end())
          owed_[field].push_back(passed);
      }
      const uint32_t asked_for = ValueOf(asked.state, field);
      if (asked_for == ValueOf(state_, field)) continue;
      std::erase(owed_[field], asked_for);
      owed_[field].push_back(asked_for);
      restorable_[field].push_back(ValueOf(state_, field));
    }
    // A write of the value that the register holds leaves it unsettled all the same.
    if (asked.target >= 0 && ValueOf(asked.state, asked.target) == ValueOf(state_, asked.target))
      restorable_[asked.target].push_back(ValueOf(state_, asked.target));
    owed_starts_ += asked.most_starts;
  }
  state_ = truth;
  return wrong;
}

void Model::PowerOn(const SensorState& truth) {
  state_ = truth;
  owed_ = {};
  restorable_ = {};
  owed_starts_ = 0;
}

}  // namespace Soak
