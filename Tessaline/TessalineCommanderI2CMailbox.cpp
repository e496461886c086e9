// The sensor's mailbox: every access is a sequence of one-byte frames, status polls and fetches.
//
// A frame whose transfer failed after the sensor acknowledged its address may or may not have
// arrived, and the sensor would take a second copy of a write pointer, or of a value, as the next
// byte of the protocol. So the host keeps every way in which the mailbox may stand, and before it
// sends anything else it brings the mailbox back in step with frames that are harmless whichever
// way it stands: the value being written, or a byte that a register ignores. A write then reports
// what the sensor holds, and no later transaction stores a value that a write reported as not
// stored.
#include <algorithm>

#include "Platform/Core/Clock.h"
#include "Tessaline/LogObject.h"
#include "Tessaline/RegisterMap.h"
#include "Tessaline/TessalineCommanderI2C.h"

namespace Tessaline {
namespace {

constexpr std::array<uint8_t, 2> FrameOf(uint8_t byte) { return {Mailbox::kFrameCommand, byte}; }

constexpr bool IsWritePointer(uint8_t byte) { return (byte & Mailbox::kWriteFlag) != 0; }

// The sensor ignores a value for any other register.
constexpr bool IsWritable(uint8_t address) {
  return address == Register::kConfiguration || address == Register::kIntegrationTime ||
         address == Register::kLedConfig ||
         (address >= Register::kCoefficientData && address <= Register::kCoefficientWritePort);
}

// What these hold between transactions is of no account: the data registers stage a coefficient,
// and the read port only fills them.
constexpr bool IsScratch(uint8_t address) {
  return address >= Register::kCoefficientData && address <= Register::kCoefficientReadPort;
}

// A value for these changes what the sensor holds, or does, for good.
constexpr bool IsRestricted(uint8_t address) { return IsWritable(address) && !IsScratch(address); }

void LogFrame(uint8_t byte) { Log("Write request:", Hex(FrameOf(byte))); }

bool FailAt(StepStatus& status, uint32_t step) {
  status.step = step;
  return false;
}

template <typename World>
void AddOnce(std::vector<World>& worlds, const World& world) {
  if (std::ranges::find(worlds, world) == worlds.end()) worlds.push_back(world);
}

}  // namespace

bool TessalineCommanderI2C::ObtainStatus(uint8_t& status, TransactionStatus& record) {
  Log("ObtainStatus");
  AddressReadRequest(Mailbox::kStatusCommand);
  ForceReadResponse();
  ReadResponse response;
  if (FetchAnswer(response) != HID_SMBUS_SUCCESS || response.count != 1) {
    return record.Fail(Stage::kStatusRead);
  }
  status = response.bytes[0];
  return true;
}

bool TessalineCommanderI2C::ReadFromAddress(uint8_t address, uint8_t& value) {
  StepStatus status;
  return IsOpen() && !IsWritePointer(address) && ReadByte(address, value, status);
}

bool TessalineCommanderI2C::WaitForReady(Readiness rw, uint32_t& wait_step) {
  Log("Enter WaitForReady, Wait for receive ", Hex(rw));
  const bool ready = PollStatus(rw, wait_step);
  Log("Exit WaitForReady, rw = ", Hex(rw));
  return ready;
}

// The sensor is given `timeout_us` from its first answer, so that one slow answer does not end
// the wait.
bool TessalineCommanderI2C::PollStatus(Readiness rw, uint32_t& wait_step) {
  const auto p_clock = Platform::GetClock();
  std::optional<std::chrono::microseconds> deadline;
  do {
    if (const BridgeStatus status = AddressReadRequest(Mailbox::kStatusCommand)) {
      wait_step = WaitStep::kAddressRead;
      Log("Exit WaitForReady due to AddressReadRequest fails,", GetStatusName(status));
      return false;
    }
    Log("[WaitForReady] Start ForceReadResponse");
    if (const BridgeStatus status = ForceReadResponse()) {
      wait_step = WaitStep::kForceRead;
      Log("Exit WaitForReady due to ForceReadResponse falis,", GetStatusName(status));
      return false;
    }
    Log("[WaitForReady] [while] Start GetReadResponse");
    ReadResponse response;
    FetchAnswer(response);
    if (!deadline)
      deadline = p_clock->Now() + std::chrono::microseconds(timeout_setting_.timeout_us);
    const uint8_t byte = response.bytes[0];
    Log("[WaitForReady] [while] GetReadResponse returns ", Hex(byte));
    if (response.count == 1 && (rw == WAIT_FOR_READ ? (byte & Mailbox::kDataWaiting) != 0
                                                    : (byte & Mailbox::kFramePending) == 0)) {
      Log("[WaitForReady] [while] Exit while");
      return true;
    }
    Pause(timeout_setting_.poll_interval_us);
    Log("[WaitForReady] [while] End GetReadResponse");
  } while (p_clock->Now() < *deadline);
  wait_step = WaitStep::kTimedOut;
  return false;
}

bool TessalineCommanderI2C::WaitUntilWritable() {
  uint32_t wait_step = 0;
  return WaitForReady(WAIT_FOR_WRITE, wait_step);
}

// The optional wait before a transaction's first frame.
bool TessalineCommanderI2C::CheckReadyFirst(uint32_t& wait_step) {
  if (!timeout_setting_.check_ready_first) return true;
  const bool ready = WaitForReady(WAIT_FOR_WRITE, wait_step);
  if (!ready) Log("WaitForReady(WAIT_FOR_WRITE) fail");
  Pause(timeout_setting_.ready_delay_us);
  return ready;
}

bool TessalineCommanderI2C::ReadByte(uint8_t address, uint8_t& value, StepStatus& status) {
  Log("Enter ReadByte");
  Log("Start wait for write");
  if (!BringInStep()) return FailAt(status, ReadStep::kOutOfStep);
  if (!CheckReadyFirst(status.wait_step)) return FailAt(status, ReadStep::kWaitWritable);
  LogFrame(address);
  // In step, the sensor takes every copy of a register number for the same request.
  Delivery delivery = Delivery::kUnsure;
  uint32_t step = 0;
  for (uint32_t attempt = 0; delivery == Delivery::kUnsure && attempt < ResendLimit(); ++attempt)
    delivery = SendFrame(address, step);
  if (delivery != Delivery::kTaken) {
    Log("Exit ReadByte due to WriteRequest fails,", GetStatusName(HID_SMBUS_WRITE_ERROR));
    return FailAt(status, ReadStep::kPointerWrite);
  }
  Log("Start wait for read");
  if (!WaitForReady(WAIT_FOR_READ, status.wait_step)) {
    Log("WaitForReady(WAIT_FOR_READ) fail");
    return FailAt(status, ReadStep::kWaitReadable);
  }
  Pause(timeout_setting_.ready_delay_us);
  Log("Start AddressReadRequest");
  const BridgeStatus result = ReadResponseWithTimeout(Mailbox::kDataCommand, value, status.step);
  Log("Exit ReadByte");
  return result == HID_SMBUS_SUCCESS;
}

// The pointer and the value are both confirmed. When either may have arrived without the bridge
// saying so, the mailbox is brought back in step and the write is made again, which stores the
// same value once more.
TessalineCommanderI2C::Outcome TessalineCommanderI2C::WriteByte(uint8_t address, uint8_t value,
                                                                StepStatus& status,
                                                                std::optional<uint8_t> original) {
  Log("Enter WriteByte");
  if (!BringInStep()) {
    status.step = WriteStep::kOutOfStep;
    return Outcome::kOutOfStep;
  }
  goal_ = Goal{address, value, original};
  for (World& world : worlds_) world.holds_goal = false;
  for (uint32_t round = 0; round < ResendLimit(); ++round) {
    if (!CheckReadyFirst(status.wait_step)) status.step = WriteStep::kWaitWritable;
    LogFrame(address | Mailbox::kWriteFlag);
    Delivery delivery = SendFrame(address | Mailbox::kWriteFlag, status.step);
    if (delivery == Delivery::kRefused) {
      Log("Exit WriteByte due to WriteRequest fails,", GetStatusName(HID_SMBUS_WRITE_ERROR));
      status.step = WriteStep::kPointerWrite;
      break;
    }
    if (delivery == Delivery::kTaken) {
      if (!WaitForReady(WAIT_FOR_WRITE, status.wait_step)) status.step = WriteStep::kWaitForValue;
      LogFrame(value);
      delivery = SendFrame(value, status.step);
      if (delivery == Delivery::kRefused) status.step = WriteStep::kValueWrite;
    }
    if (!BringInStep()) break;
    if (std::ranges::all_of(worlds_, &World::holds_goal)) break;
    if (delivery == Delivery::kRefused) break;
  }
  const Outcome outcome = Settle();
  if (outcome == Outcome::kStored) Log("Exit WriteByte");
  if (outcome == Outcome::kUnknown) status.step = WriteStep::kOutcomeUnknown;
  return outcome;
}

// What the write under way achieved. A mailbox left out of step keeps the register's old value as
// its filler where the host knows it, and else the new one; since a later transaction may then
// store the new value, the write says that its outcome is unknown.
TessalineCommanderI2C::Outcome TessalineCommanderI2C::Settle() {
  const Goal goal = *goal_;
  const bool in_step = IsInStep();
  const bool stored = std::ranges::all_of(worlds_, &World::holds_goal);
  const bool kept = std::ranges::none_of(worlds_, &World::holds_goal);
  const bool restores = !in_step && IsRestricted(goal.address) && goal.original;
  if (!in_step && IsRestricted(goal.address))
    fillers_[goal.address] = goal.original.value_or(goal.value);
  goal_.reset();
  for (World& world : worlds_) world.holds_goal = false;
  if (in_step && stored) return Outcome::kStored;
  if ((in_step || restores) && kept) return Outcome::kNotStored;
  Log("The outcome of the write to ", Hex(goal.address), " is unknown");
  return Outcome::kUnknown;
}

bool TessalineCommanderI2C::Concluded(Outcome outcome) {
  last_outcome_unknown_ = outcome == Outcome::kUnknown;
  return outcome == Outcome::kStored;
}

uint32_t TessalineCommanderI2C::ResendLimit() const {
  return std::max<uint32_t>(timeout_setting_.write_attempts, 1);
}

// Sends one frame and follows where it may have left the mailbox.
TessalineCommanderI2C::Delivery TessalineCommanderI2C::SendFrame(uint8_t byte, uint32_t& step) {
  const Delivery delivery = WriteRequest2(byte, step);
  if (delivery == Delivery::kRefused) return delivery;
  const auto arrived = [&](World world) {
    if (world.awaiting == World::kIdle) {
      if (IsWritePointer(byte)) world.awaiting = byte & ~Mailbox::kWriteFlag;
    } else {
      if (goal_ && world.awaiting == goal_->address) world.holds_goal = byte == goal_->value;
      world.awaiting = World::kIdle;
    }
    return world;
  };
  // Mostly the host knows where the mailbox stands, and a frame that was taken leaves it knowing.
  if (delivery == Delivery::kTaken && worlds_.size() == 1) {
    worlds_.front() = arrived(worlds_.front());
    return delivery;
  }
  if (delivery == Delivery::kUnsure) Log("The frame may have arrived:", Hex(FrameOf(byte)));
  std::vector<World> next;
  for (const World& world : worlds_) {
    AddOnce(next, arrived(world));
    if (delivery == Delivery::kUnsure) AddOnce(next, world);
  }
  worlds_ = std::move(next);
  return delivery;
}

bool TessalineCommanderI2C::IsInStep() const {
  return std::ranges::all_of(worlds_, [](const World& w) { return w.awaiting == World::kIdle; });
}

bool TessalineCommanderI2C::BringInStep() {
  constexpr int kTimeOutsBeforeGivingUp = 2;
  int timed_out = 0;
  for (uint32_t attempt = 0; !IsInStep() && attempt < ResendLimit(); ++attempt) {
    const std::optional<uint8_t> filler = ChooseFiller();
    if (!filler) break;
    Log("Bring the mailbox back in step with ", Hex(*filler));
    // A refused request is tried again, and a sensor that does not answer within its time once
    // more.
    uint32_t wait_step = 0;
    if (!WaitForReady(WAIT_FOR_WRITE, wait_step)) {
      if (wait_step == WaitStep::kTimedOut && ++timed_out == kTimeOutsBeforeGivingUp) break;
      continue;
    }
    uint32_t step = 0;
    SendFrame(*filler, step);
  }
  std::erase_if(fillers_, [this](const auto& filler) {
    return std::ranges::none_of(worlds_,
                                [&](const World& w) { return w.awaiting == filler.first; });
  });
  if (!IsInStep()) Log("The mailbox is out of step");
  return IsInStep();
}

// A byte that every way of the mailbox takes without harm: a waiting register may be given it,
// and an idle mailbox takes it for a read request, or for a pointer to a register whose value does
// not count. The data registers count only while a store of them may still happen.
std::optional<uint8_t> TessalineCommanderI2C::ChooseFiller() const {
  const bool store_owed = (goal_ && goal_->address == Register::kCoefficientWritePort) ||
                          std::ranges::any_of(worlds_, [](const World& w) {
                            return w.awaiting == Register::kCoefficientWritePort;
                          });
  const auto opens_harmlessly = [&](uint8_t byte) {
    const uint8_t address = byte & ~Mailbox::kWriteFlag;
    return !IsWritePointer(byte) || !IsWritable(address) || (IsScratch(address) && !store_owed);
  };
  std::vector<uint8_t> candidates = {0x00};
  for (const auto& [address, value] : fillers_) candidates.push_back(value);
  if (goal_ && goal_->original) candidates.push_back(*goal_->original);
  if (goal_) candidates.push_back(goal_->value);
  for (const uint8_t byte : candidates) {
    const bool fits = std::ranges::all_of(worlds_, [&](const World& world) {
      if (world.awaiting != World::kIdle) return IsHarmless(world.awaiting, byte);
      return opens_harmlessly(byte);
    });
    if (fits) return byte;
  }
  return std::nullopt;
}

// Whether storing `byte` in the register leaves the sensor holding what it held, or what the
// write under way asks for.
bool TessalineCommanderI2C::IsHarmless(uint8_t address, uint8_t byte) const {
  if (!IsRestricted(address)) return true;
  if (goal_ && goal_->address == address && (goal_->value == byte || goal_->original == byte))
    return true;
  const auto filler = fillers_.find(address);
  return filler != fillers_.end() && filler->second == byte;
}

bool TessalineCommanderI2C::ReadCoefDataByte(uint8_t index, uint8_t address, uint8_t& value) {
  Log("Enter ReadCoefDataByte");
  StepStatus status;
  LogFrame(Register::kCoefficientReadPort | Mailbox::kWriteFlag);
  if (WriteByte(Register::kCoefficientReadPort, index, status) != Outcome::kStored) {
    Log("Exit ReadCoefDataByte due to WriteRequest fails,", GetStatusName(HID_SMBUS_WRITE_ERROR));
    return false;
  }
  if (!WaitUntilWritable()) return false;
  const bool read = ReadByte(address, value, status);
  Log("Read byte:", Hex(value));
  Log("Exit ReadCoefDataByte");
  return read;
}

bool TessalineCommanderI2C::WriteCoefDataByte(uint8_t index, uint8_t value) {
  Log("Enter WriteCoefDataByte");
  const std::array<uint8_t, 1> bytes = {value};
  return WriteStaged(index, bytes, "WriteCoefDataByte");
}

bool TessalineCommanderI2C::WriteCoefData4Byte(uint8_t index, const std::array<uint8_t, 4>& bytes) {
  Log("Enter WriteCoefData4Byte");
  return WriteStaged(index, bytes, "WriteCoefData4Byte");
}

// Stages the bytes in the data registers and stores them as the coefficient. A staging write that
// fails leaves the store as it was, whatever became of its frames.
bool TessalineCommanderI2C::WriteStaged(uint8_t index, std::span<const uint8_t> bytes,
                                        std::string_view operation) {
  last_outcome_unknown_ = false;
  uint8_t address = Register::kCoefficientData;
  for (const uint8_t byte : bytes) {
    StepStatus status;
    if (WriteByte(address++, byte, status) != Outcome::kStored) return false;
  }
  LogFrame(Register::kCoefficientWritePort);
  StepStatus status;
  if (!Concluded(WriteByte(Register::kCoefficientWritePort, index, status))) {
    Log("Exit ", operation, " due to WriteRequest fails,", GetStatusName(HID_SMBUS_WRITE_ERROR));
    return false;
  }
  Log("Exit ", operation);
  return true;
}

}  // namespace Tessaline
