// The sensor's mailbox: every access is a sequence of one-byte frames, status polls and fetches.
//
// A frame goes out only once the status byte shows the sensor ready, since a busy one may drop it.
// A frame whose transfer broke off after its address was acknowledged may have arrived, and a
// second copy of a pointer or value would pass for the protocol's next byte. So a write follows
// the ways the mailbox may stand in (MailboxDoubt) and, before anything else is sent, brings them
// together with read pointers, whose status byte shows whether they were taken as a value. A write
// reports what the sensor holds, and no later transaction stores a value reported as not stored.
#include <algorithm>
#include <functional>

#include "Platform/Core/Clock.h"
#include "Tessaline/LogObject.h"
#include "Tessaline/RegisterMap.h"
#include "Tessaline/TessalineCommanderI2C.h"

namespace Tessaline {
namespace {

constexpr bool IsWritePointer(uint8_t byte) { return (byte & Mailbox::kWriteFlag) != 0; }

void LogFrame(uint8_t byte) {
  Log("Write request:", Hex(std::array<uint8_t, 2>{Mailbox::kFrameCommand, byte}));
}

// How many reads of one register may be taken to find two that agree.
constexpr int kDoubtedReads = 4;

bool FailAt(StepStatus& status, uint32_t step) {
  status.step = step;
  return false;
}

// The steps of a read in the order in which it reaches them; a failed read names the furthest.
constexpr uint32_t kReadProgress[] = {ReadStep::kWaitWritable, ReadStep::kPointerWrite,
                                      ReadStep::kWaitReadable, ReadStep::kAddressRead,
                                      ReadStep::kForceRead,    ReadStep::kTimedOut};

void FailedAt(StepStatus& status, uint32_t step, uint32_t wait_step, int& furthest) {
  const int progress =
      static_cast<int>(std::ranges::find(kReadProgress, step) - std::begin(kReadProgress));
  if (progress < furthest) return;
  furthest = progress;
  status.step = step;
  status.wait_step = wait_step;
}

// A write whose value, unlike a read pointer that starts nothing, cannot bring a half-done write
// back reads the register first, so that its old value can be given back. What the data registers
// and ports hold is of no account.
bool NeedsOriginal(uint8_t address, uint8_t value) {
  if (address >= Register::kCoefficientData && address <= Register::kCoefficientWritePort)
    return false;
  if (address == Register::kConfiguration) return StartsSomething(value);
  // The LED configuration's read-error bit cannot be written, so a value never needs it.
  if (address == Register::kLedConfig) return false;
  return IsWritePointer(value);
}

// The ports show nothing of what they were given.
bool IsReadable(uint8_t address) {
  return address != Register::kCoefficientReadPort && address != Register::kCoefficientWritePort;
}

bool IsReady(uint8_t status, uint8_t rw) {
  return rw == 1 ? (status & Mailbox::kDataWaiting) != 0 : (status & Mailbox::kFramePending) == 0;
}

}  // namespace

bool TessalineCommanderI2C::ObtainStatus(uint8_t& status, TransactionStatus& record) {
  Log("ObtainStatus");
  const CallScope call(*this);
  // An answer that nobody asked for may stand in for the status byte, as for any read.
  const auto read = [&](uint8_t& answer) {
    return ReadOneByte(Mailbox::kStatusCommand, answer) == ReadFailure::kNone;
  };
  return ReadAgreeing(read, status) || record.Fail(Stage::kStatusRead);
}

bool TessalineCommanderI2C::ReadFromAddress(uint8_t address, uint8_t& value) {
  const CallScope call(*this);
  StepStatus status;
  return IsOpen() && !IsWritePointer(address) && ReadByte(address, value, status);
}

// Polls the status byte until it shows the state asked for, and gives the byte. The `timeout_us`
// counts from the end of the first poll, so that one slow or lost answer does not end the wait.
std::optional<uint8_t> TessalineCommanderI2C::WaitFor(Readiness rw, uint32_t& wait_step) {
  Log("Enter WaitForReady, Wait for receive ", Hex(rw));
  std::optional<std::chrono::microseconds> deadline;
  std::optional<uint8_t> ready;
  for (;;) {
    uint8_t byte = 0;
    const auto polled = Platform::GetClock()->Now();
    const ReadFailure failure = ReadOneByte(Mailbox::kStatusCommand, byte);
    Log("[WaitForReady] [while] GetReadResponse returns ", Hex(byte));
    if (failure == ReadFailure::kAddressRead || failure == ReadFailure::kForceRead) {
      wait_step =
          failure == ReadFailure::kAddressRead ? WaitStep::kAddressRead : WaitStep::kForceRead;
      Log("Exit WaitForReady due to a failed request");
      break;
    }
    if (failure == ReadFailure::kNone && IsReady(byte, rw)) {
      // An answer that nobody asked for may show the sensor ready while the chip still reads its
      // status: the state counts once the chip bears the byte out.
      if (ReadBorneOut() && !Doubted(polled)) {
        Log("[WaitForReady] [while] Exit while");
        doubts_when_ready_ = device_->doubts;
        ready = byte;
        break;
      }
      chip_ = Chip::kUnknown;
    }
    if (!deadline) deadline = Until(std::chrono::microseconds(timeout_setting_.timeout_us));
    if (Platform::GetClock()->Now() >= *deadline) {
      wait_step = WaitStep::kTimedOut;
      break;
    }
    Pause(timeout_setting_.poll_interval_us);
  }
  Log("Exit WaitForReady, rw = ", Hex(rw));
  return ready;
}

// Fetches the waiting data byte into `byte`, so that the next one to wait is known to be new: true
// when the status then shows none, false when a sensor keeps it until the next read pointer,
// nothing when the sensor did not answer.
std::optional<bool> TessalineCommanderI2C::DrainDataByte(uint32_t& wait_step,
                                                         std::optional<uint8_t>& byte) {
  uint8_t fetched = 0;
  byte.reset();
  if (ReadOneByte(Mailbox::kDataCommand, fetched) == ReadFailure::kNone) byte = fetched;
  const auto status = WaitFor(WAIT_FOR_WRITE, wait_step);
  if (!status) return std::nullopt;
  return (*status & Mailbox::kDataWaiting) == 0;
}

// Where an answer may have been one that nobody asked for, a byte counts once two reads agree.
bool TessalineCommanderI2C::ReadAgreeing(const std::function<bool(uint8_t&)>& read, uint8_t& value,
                                         Agreement agreement) {
  std::optional<uint8_t> last;
  for (int reads = 0; reads < kDoubtedReads; ++reads) {
    const auto start = Platform::GetClock()->Now();
    uint8_t byte = 0;
    if (!read(byte)) return false;
    // Where an answer that nobody asked for came ahead of the true one, the true one shows before
    // the chip has told how the read ended.
    const bool borne_out = ReadBorneOut();
    if (byte == last ||
        (!last && agreement == Agreement::kWhereDoubted && borne_out && !Doubted(start))) {
      value = byte;
      return true;
    }
    last = byte;
  }
  return false;
}

bool TessalineCommanderI2C::ReadByte(uint8_t address, uint8_t& value, StepStatus& status,
                                     Agreement agreement) {
  return ReadAgreeing([&](uint8_t& byte) { return ReadOnce(address, byte, status); }, value,
                      agreement);
}

// A read pointer is harmless in an idle mailbox, so it is sent again whenever it may not have
// arrived. One that the sensor took clears the data byte, so the byte that then waits is its
// answer; one that may have arrived counts only where no byte waited before it, since a sensor may
// keep its byte until the next pointer.
bool TessalineCommanderI2C::ReadOnce(uint8_t address, uint8_t& value, StepStatus& status) {
  Log("Enter ReadByte");
  if (!BringInStep(Next{address})) return FailAt(status, ReadStep::kOutOfStep);
  Log("Start wait for write");
  int furthest = -1;
  uint32_t wait_step = 0;
  bool pointer_sent = false;
  bool fetched = false;
  for (uint32_t attempts = Attempts(); attempts > 0 && !CallEnded(); --attempts) {
    if (!pointer_sent) {
      const auto ready = WaitFor(WAIT_FOR_WRITE, wait_step);
      if (!ready) {
        Log("WaitForReady(WAIT_FOR_WRITE) fail");
        FailedAt(status, ReadStep::kWaitWritable, wait_step, furthest);
        if (wait_step == WaitStep::kTimedOut) break;
        continue;
      }
      const bool waited_before = (*ready & Mailbox::kDataWaiting) != 0;
      Pause(timeout_setting_.ready_delay_us);
      LogFrame(address);
      const Delivery delivery = WriteFrame(address);
      if (delivery == Delivery::kRefused) {
        Log("Exit ReadByte due to WriteRequest fails,", GetStatusName(HID_SMBUS_WRITE_ERROR));
        FailedAt(status, ReadStep::kPointerWrite, 0, furthest);
        // An earlier frame that may have arrived after all leaves the mailbox to be brought back.
        if (!Doubt().IsInStep() && !BringInStep(Next{address}))
          return FailAt(status, ReadStep::kOutOfStep);
        continue;
      }
      if (delivery == Delivery::kUnsure) {
        // A byte that waited is fetched, so that the next pointer can show whether it arrived.
        std::optional<uint8_t> byte;
        if (waited_before) {
          DrainDataByte(wait_step, byte);
          continue;
        }
        const auto settled = WaitFor(WAIT_FOR_WRITE, wait_step);
        if (!settled || (*settled & Mailbox::kDataWaiting) == 0) continue;
      }
      pointer_sent = true;
    }
    Log("Start wait for read");
    if (!WaitFor(WAIT_FOR_READ, wait_step)) {
      Log("WaitForReady(WAIT_FOR_READ) fail");
      FailedAt(status, ReadStep::kWaitReadable, wait_step, furthest);
      if (wait_step == WaitStep::kTimedOut) break;
      continue;
    }
    Pause(timeout_setting_.ready_delay_us);
    Log("Start AddressReadRequest");
    const ReadFailure failure = ReadOneByte(Mailbox::kDataCommand, value);
    if (failure == ReadFailure::kNone) {
      Log("Exit ReadByte");
      return true;
    }
    fetched = true;
    FailedAt(status,
             failure == ReadFailure::kAddressRead ? ReadStep::kAddressRead
             : failure == ReadFailure::kForceRead ? ReadStep::kForceRead
                                                  : ReadStep::kTimedOut,
             0, furthest);
    Log("GetReadResponse fail");
    // A fetch that broke off may have taken the byte; then the pointer is sent again.
    const auto settled = WaitFor(WAIT_FOR_WRITE, wait_step);
    if (settled && (*settled & Mailbox::kDataWaiting) == 0) pointer_sent = false;
  }
  if (fetched && status.step == ReadStep::kTimedOut) status.step = ReadStep::kAttemptsExhausted;
  Log("Exit ReadByte");
  return false;
}

// The pointer and the value are both confirmed, each once the sensor is ready for it. Where a
// frame may have arrived unannounced, the mailbox is brought back in step and the write made again
// where the register does not hold its value. An earlier write that cannot be brought back leaves
// this one unmade, and its own outcome unknown.
TessalineCommanderI2C::Outcome TessalineCommanderI2C::WriteByte(uint8_t address, uint8_t value,
                                                                StepStatus& status,
                                                                std::optional<uint8_t> original) {
  Log("Enter WriteByte");
  address &= ~Mailbox::kWriteFlag;
  if (!BringInStep(Next{address, value})) {
    // The register of this write is as it was, unless it lent its value; a filler may stand in
    // that of an earlier one.
    const bool unknown = last_outcome_unknown_ || value_lent_;
    status.step = unknown ? WriteStep::kOutcomeUnknown : WriteStep::kOutOfStep;
    return unknown ? Outcome::kUnknown : Outcome::kKept;
  }
  const bool lent = value_lent_;
  if (!original && NeedsOriginal(address, value)) {
    StepStatus read;
    original = ReadOriginal(address, read);
    // Without the old value, a frame that may not arrive could leave a filler that only the new
    // value replaces: the write does not begin.
    if (!original) {
      status = {WriteStep::kWaitWritable, read.wait_step};
      return lent ? Outcome::kUnknown : Outcome::kKept;
    }
  }
  // A register that holds a write pointer to itself is left as it is when asked for that value:
  // pointer and value are then one byte, so a frame of unknown outcome would leave the mailbox
  // idle or waiting for the value, both ways alike, until a read pointer went in as a third value.
  if (original == value && value == (address | Mailbox::kWriteFlag) && IsReadable(address) &&
      (address != Register::kConfiguration || !StartsSomething(value))) {
    if (p_sensor_->filler && p_sensor_->filler->address == address) p_sensor_->filler.reset();
    start_unknown_ = false;
    Log("Exit WriteByte");
    return Outcome::kStored;
  }
  const std::optional<Bridge> bridge = FindBridge(address, value, original);
  MailboxDoubt& mailbox = Doubt();
  mailbox.Begin(address, value, original);
  refused_.reset();
  if (bridge) mailbox.SetBridge(bridge->pointer, bridge->hops, bridge->last_resort);
  const auto start = Platform::GetClock()->Now();
  Outcome outcome = Pursue(status);
  // The value may have arrived already, lent to bring the mailbox back.
  if (outcome == Outcome::kKept && lent) outcome = Outcome::kUnknown;
  // A confirmation may have been an answer that nobody asked for: the register is read back.
  if (outcome == Outcome::kStored && Doubted(start)) {
    uint8_t content = 0;
    StepStatus read;
    const bool read_back = IsReadable(address) && ReadByte(address, content, read);
    if (read_back) mailbox.Learn(content);
    outcome = read_back ? mailbox.Result() : Outcome::kUnknown;
  }
  if (outcome == Outcome::kUnknown) status.step = WriteStep::kOutcomeUnknown;
  // Where only whether the write started a measurement is unknown, the next call ends the doubt.
  start_unknown_ = outcome == Outcome::kUnknown && mailbox.OnlyTheStartIsUnknown();
  if (outcome == Outcome::kStored) Log("Exit WriteByte");
  mailbox.End();
  // A write that may have reached a register with a standing filler leaves the doubt its own.
  if (outcome != Outcome::kKept && p_sensor_->filler && p_sensor_->filler->address == address)
    p_sensor_->filler.reset();
  if (!mailbox.HoldsLastingFiller()) return outcome;
  KeepStandingFiller();
  return Outcome::kUnknown;
}

// Drives the write under way until it is done, or the attempts or the call run out.
TessalineCommanderI2C::Outcome TessalineCommanderI2C::Pursue(StepStatus& status) {
  MailboxDoubt& mailbox = Doubt();
  for (uint32_t attempts = Attempts(); !mailbox.IsDone() && attempts > 0 && !CallEnded();
       --attempts) {
    // A filler that would leave the register holding neither value waits for the next call, which
    // writes the register again at once.
    if (!mailbox.IsInStep() && !mailbox.FillerKeepsOldOrNew()) break;
    // In step but unsure whether the value arrived, the register is read, not written again; a
    // value that would start a measurement a second time is not sent on the last attempt.
    const bool look = mailbox.IsInStep() && !mailbox.IsContentKnown() && mailbox.IsWorthALook() &&
                      IsReadable(mailbox.Address());
    if (look && attempts == 1 && mailbox.Address() == Register::kConfiguration &&
        StartsSomething(mailbox.Value()))
      break;
    if (look && attempts > 1) {
      --attempts;
      uint8_t content = 0;
      StepStatus read;
      if (ReadByte(mailbox.Address(), content, read)) mailbox.Learn(content);
      continue;
    }
    if (mailbox.IsInStep() ? !SendWriteFrames(status) : !SendFiller(status.wait_step)) break;
  }
  RefusalDoubted();
  const Outcome outcome = mailbox.Result();
  if (outcome == Outcome::kUnknown) {
    status.step = WriteStep::kOutcomeUnknown;
    Log("The outcome of the write to ", Hex(mailbox.Address()),
        " is unknown: ", mailbox.Describe());
  }
  return outcome;
}

// The bits that a read of the configuration shows for the resets are no setting to give back.
std::optional<uint8_t> TessalineCommanderI2C::ReadOriginal(uint8_t address, StepStatus& status) {
  uint8_t original = 0;
  if (!ReadByte(address, original, status)) return std::nullopt;
  if (address == Register::kConfiguration) original &= ~kResetBits;
  return original;
}

// Where neither value of the register is a read pointer, the registers that one of them opens:
// one holding a read pointer, or a write pointer to another, and so on. Best is a bridge only
// through registers that take values; then one whose first register nothing measures; then one
// that a measurement or the sensor's warmth changes, given the content just read (which a sensor
// ignoring values for registers that are not writable drops, and one storing them keeps unless a
// measurement ended in between). A last resort comes after a bridge of its kind, and of two alike
// the one through fewer registers that take no values.
std::optional<TessalineCommanderI2C::Bridge> TessalineCommanderI2C::FindBridge(
    uint8_t address, uint8_t value, std::optional<uint8_t> original) {
  if (!IsWritePointer(value) || (original && !IsWritePointer(*original)) ||
      address == Register::kLedConfig || address >= Register::kCoefficientData)
    return std::nullopt;
  // The rank that a bridge opened by `pointer` can have at best, before its registers are read.
  const auto best_kind = [](uint8_t pointer) {
    const uint8_t opened = pointer & ~Mailbox::kWriteFlag;
    return IsWritable(opened) ? 0 : IsMeasured(opened) ? 3 : 1;
  };
  const auto best_rank = [&](uint8_t pointer) {
    return best_kind(pointer) * 4 + (IsWritable(pointer & ~Mailbox::kWriteFlag) ? 0 : 1);
  };
  const auto rank = [&](const Bridge& bridge) {
    const auto others = std::ranges::count_if(
        bridge.hops, [](const MailboxDoubt::Hop& hop) { return !IsWritable(hop.address); });
    if (others == 0 && !bridge.last_resort) return 0;
    return (std::max(best_kind(bridge.pointer), 1) + (bridge.last_resort ? 1 : 0)) * 4 +
           static_cast<int>(others);
  };
  std::vector<uint8_t> pointers = {value};
  if (original) pointers.insert(pointers.begin(), *original);
  std::ranges::stable_sort(pointers, {}, best_rank);
  std::optional<Bridge> best;
  for (const uint8_t pointer : pointers) {
    if (best && best_rank(pointer) >= rank(*best)) break;
    std::optional<Bridge> bridge = FollowBridge(address, pointer);
    if (bridge && (!best || rank(*bridge) < rank(*best))) best = std::move(bridge);
  }
  return best;
}

// Each register that the bridge opens is closed with its content, where that is known: not the
// register itself, not the write port, and none twice. The data registers, and addresses whose
// content nothing reads for its value, hold nothing of account; the read port only fills the data
// registers.
std::optional<TessalineCommanderI2C::Bridge> TessalineCommanderI2C::FollowBridge(uint8_t address,
                                                                                 uint8_t pointer) {
  constexpr std::size_t kMostHops = 3;
  Bridge bridge{pointer, {}};
  for (uint8_t opener = pointer; bridge.hops.size() < kMostHops;) {
    const uint8_t opened = opener & ~Mailbox::kWriteFlag;
    if (opened == address || opened == Register::kCoefficientWritePort ||
        std::ranges::any_of(bridge.hops, [&](const auto& hop) { return hop.address == opened; }))
      return std::nullopt;
    if (IsCoefficientData(opened) || opened == Register::kCoefficientReadPort) {
      bridge.hops.push_back({opened, Mailbox::kNeutralPointer});
      return bridge;
    }
    StepStatus read;
    const std::optional<uint8_t> content = ReadOriginal(opened, read);
    if (!content ||
        (opened == Register::kConfiguration && (*content & kOneShotMode) == kOneShotMode))
      return std::nullopt;
    if (IsWritePointer(*content) && HoldsNothingOfAccount(opened)) {
      bridge.hops.push_back({opened, Mailbox::kNeutralPointer});
      bridge.last_resort = true;
      return bridge;
    }
    bridge.hops.push_back({opened, *content});
    if (!IsWritePointer(*content)) return bridge;
    opener = *content;
  }
  return std::nullopt;
}

// The pointer, then the value. False when the sensor stays busy for longer than it is given.
bool TessalineCommanderI2C::SendWriteFrames(StepStatus& status) {
  MailboxDoubt& mailbox = Doubt();
  if (!WaitFor(WAIT_FOR_WRITE, status.wait_step)) {
    Log("WaitForReady(WAIT_FOR_WRITE) fail");
    status.step = WriteStep::kWaitWritable;
    return status.wait_step != WaitStep::kTimedOut;
  }
  Pause(timeout_setting_.ready_delay_us);
  LogFrame(mailbox.Pointer());
  auto statuses = device_->unasked_statuses;
  Delivery delivery = WriteFrame(mailbox.Pointer());
  if (delivery != Delivery::kTaken) {
    mailbox.Sent(mailbox.Pointer(), delivery);
    if (delivery == Delivery::kRefused) {
      Log("Exit WriteByte due to WriteRequest fails,", GetStatusName(HID_SMBUS_WRITE_ERROR));
      status.step = WriteStep::kPointerWrite;
    }
    return true;
  }
  // A sensor that took the pointer is given a second wait before its mailbox is left waiting. A
  // transfer status that nobody asked for meanwhile may be the pointer's true one: then the value
  // is not sent.
  const bool ready =
      WaitFor(WAIT_FOR_WRITE, status.wait_step) ||
      (status.wait_step == WaitStep::kTimedOut && WaitFor(WAIT_FOR_WRITE, status.wait_step));
  const bool doubted = device_->unasked_statuses != statuses;
  mailbox.Sent(mailbox.Pointer(), doubted ? Delivery::kUnsure : Delivery::kTaken);
  if (!ready) {
    status.step = WriteStep::kWaitForValue;
    return status.wait_step != WaitStep::kTimedOut;
  }
  if (doubted) return true;
  LogFrame(mailbox.Value());
  statuses = device_->unasked_statuses;
  delivery = WriteFrame(mailbox.Value());
  if (delivery == Delivery::kRefused) status.step = WriteStep::kValueWrite;
  // The call goes on once the sensor has taken the value. A reset begins then, so that it changes
  // nothing that a later call reports on: a sensor that works on it for long is waited for while
  // the call lasts. Where the confirmation was an answer that nobody asked for, the true one comes
  // before the status byte, and the value counts as unsure.
  if (delivery == Delivery::kTaken) {
    const bool resets =
        mailbox.Address() == Register::kConfiguration && (mailbox.Value() & kResetBits) != 0;
    uint32_t wait_step = 0;
    while (!WaitFor(WAIT_FOR_WRITE, wait_step) && resets && wait_step == WaitStep::kTimedOut &&
           !CallEnded()) {
    }
    if (device_->unasked_statuses != statuses) delivery = Delivery::kUnsure;
  }
  mailbox.Sent(mailbox.Value(), delivery);
  return true;
}

// One frame that brings the ways of the mailbox together, and a look at what it left. An idle
// mailbox answers the filler with a data byte; one that waited stores it. Where a byte waited
// before and the sensor keeps it, the status byte cannot tell the two apart, but a byte of
// another value can. False when the sensor stays busy for longer than it is given.
bool TessalineCommanderI2C::SendFiller(uint32_t& wait_step, std::optional<Next> next) {
  MailboxDoubt& mailbox = Doubt();
  const auto ready = WaitFor(WAIT_FOR_WRITE, wait_step);
  if (!ready) return wait_step != WaitStep::kTimedOut;
  std::optional<uint8_t> byte_before;
  bool told_by_status = true;
  if ((*ready & Mailbox::kDataWaiting) != 0) {
    const auto drained = DrainDataByte(wait_step, byte_before);
    if (!drained) return wait_step != WaitStep::kTimedOut;
    told_by_status = *drained;
  }
  mailbox.Drained();
  // A write of the same register that is about to begin may lend its value, where that is a read
  // pointer which starts nothing: stored in place of the earlier value, it is no third value. Not
  // while a bridge is open, since a way that waits for its content would store the value there.
  const bool rewritten =
      next && next->value && mailbox.HasEnded() && next->address == mailbox.Address();
  const bool lent = rewritten && !mailbox.IsBridgeOpen() && !IsWritePointer(*next->value) &&
                    (next->address != Register::kConfiguration || !StartsSomething(*next->value));
  // Where no filler keeps the register's old or new value, the value about to be written may open
  // a register that holds nothing of account, as a bridge; else the ended write's own value, which
  // its call of unknown outcome may have left there already, where it starts no reset; else the
  // old value, which a way that waits for the value still holds, as no power loss idled it.
  if (rewritten && !lent && !mailbox.FillerKeepsOldOrNew(true)) {
    std::vector<uint8_t> pointers = {*next->value};
    if (IsWritePointer(mailbox.Value()) && mailbox.Address() != Register::kConfiguration)
      pointers.push_back(mailbox.Value());
    if (const auto original = mailbox.Original(); original && IsWritePointer(*original))
      pointers.push_back(*original);
    for (const uint8_t pointer : pointers) {
      const uint8_t opened = pointer & ~Mailbox::kWriteFlag;
      if (!IsCoefficientData(opened) && !HoldsNothingOfAccount(opened)) continue;
      mailbox.SetBridge(pointer, {{opened, Mailbox::kNeutralPointer}},
                        HoldsNothingOfAccount(opened));
      break;
    }
  }
  const uint8_t filler = lent ? *next->value : mailbox.Filler(rewritten);
  Log("Bring the mailbox back in step with ", Hex(filler), ", ", mailbox.Describe());
  const auto sent = Platform::GetClock()->Now();
  const auto statuses = device_->unasked_statuses;
  Delivery delivery = WriteFrame(filler);
  if (delivery == Delivery::kRefused) {
    mailbox.Sent(filler, delivery);
    return true;
  }
  // The value about to be written, sent as the filler or to open a bridge, may be in its register.
  value_lent_ = value_lent_ || lent || (rewritten && filler == *next->value);
  const auto seen = WaitFor(WAIT_FOR_WRITE, wait_step);
  // As for the frames of a write, a confirmation that a status nobody asked for follows is unsure.
  if (delivery == Delivery::kTaken && device_->unasked_statuses != statuses)
    delivery = Delivery::kUnsure;
  mailbox.Sent(filler, delivery);
  if (!seen) return true;
  std::optional<bool> answered;
  if (told_by_status) {
    answered = (*seen & Mailbox::kDataWaiting) != 0;
  } else if (uint8_t byte = 0; byte_before && (*seen & Mailbox::kDataWaiting) != 0 &&
                               ReadOneByte(Mailbox::kDataCommand, byte) == ReadFailure::kNone &&
                               byte != *byte_before) {
    answered = true;
  }
  // A look at a mailbox that an answer nobody asked for may have shown otherwise tells nothing.
  if (answered && (!ReadBorneOut() || Doubted(sent))) answered.reset();
  if (answered && !mailbox.Seen(*answered))
    Log("The mailbox stood otherwise than the host knew, and is taken to be idle");
  return true;
}

// Before a transaction, a mailbox that an earlier write left out of step is brought back, and a
// register left holding a filler is given its value again; where that fails, the earlier write's
// outcome stays unknown and the transaction does not begin. A filler that no value can replace
// without starting something fails the call that put it in, and keeps that outcome unknown until
// its register is written anew or a look shows it gone.
bool TessalineCommanderI2C::BringInStep(std::optional<Next> next) {
  if (std::exchange(start_unknown_, false)) last_outcome_unknown_ = false;
  value_lent_ = false;
  MailboxDoubt& mailbox = Doubt();
  uint32_t wait_step = 0;
  for (uint32_t attempts = Attempts(); !mailbox.IsInStep() && attempts > 0 && !CallEnded();
       --attempts) {
    if (!SendFiller(wait_step, next)) break;
  }
  if (!mailbox.IsInStep()) {
    Log("The mailbox is out of step: ", mailbox.Describe());
    last_outcome_unknown_ = mailbox.Result() == Outcome::kUnknown || p_sensor_->filler;
    return false;
  }
  // A write under way, whose register is being read back, goes on.
  if (mailbox.IsWriting() && !mailbox.HasEnded()) return true;
  // A register that may hold only the value lent by the write about to begin needs no repair:
  // that write stores it.
  if (mailbox.IsWriting() && next && next->value && next->address == mailbox.Address() &&
      !mailbox.MayHoldFiller(*next->value))
    mailbox.Forget();
  if (mailbox.IsWriting()) {
    const std::optional<uint8_t> repair = mailbox.Repair();
    if (!repair && mailbox.HoldsLastingFiller()) {
      KeepStandingFiller();
      // The call that put the filler in does not succeed, unless it writes that register anew.
      const bool rewrites = next && next->value && next->address == p_sensor_->filler->address;
      FillerStands(next);
      return rewrites;
    }
    if (!repair) {
      mailbox.Forget();
    } else {
      Log("The register ", Hex(mailbox.Address()), " is given ", Hex(*repair), " again");
      mailbox.Resume(*repair);
      refused_.reset();
      StepStatus status;
      Pursue(status);
      const bool repaired = mailbox.IsDone();
      mailbox.End();
      last_outcome_unknown_ = !repaired;
      if (!repaired) return false;
    }
  }
  FillerStands(next);
  return true;
}

// The ended write's register may hold a filler that nothing can replace: the sensor record keeps
// it, and the mailbox is free for other writes.
void TessalineCommanderI2C::KeepStandingFiller() {
  MailboxDoubt& mailbox = Doubt();
  Log("The register ", Hex(mailbox.Address()),
      " may hold a filler until it is written again: ", mailbox.Describe());
  p_sensor_->filler = StandingFiller{mailbox.Address(), mailbox.LastingFiller()};
  mailbox.Forget();
  last_outcome_unknown_ = true;
}

// A standing filler ends with a write of its register, or with a look at it that shows another
// value: the sensor may have lost its power, or another program may have written it. A transaction
// on the register itself goes on without a look.
bool TessalineCommanderI2C::FillerStands(std::optional<Next> next) {
  std::optional<StandingFiller>& filler = p_sensor_->filler;
  if (!filler) return false;
  if ((!next || next->address != filler->address) && filler->value) {
    const StandingFiller standing = *filler;
    uint8_t content = 0;
    StepStatus look;
    if (ReadByte(standing.address, content, look) &&
        !MailboxDoubt::ShowsFiller(standing.address, *standing.value, content)) {
      filler.reset();
      return false;
    }
  }
  last_outcome_unknown_ = true;
  return true;
}

// The port may have loaded another coefficient where an answer was one that nobody asked for.
bool TessalineCommanderI2C::ReadCoefDataByte(uint8_t index, uint8_t address, uint8_t& value) {
  return ReadAgreeing([&](uint8_t& byte) { return ReadCoefDataOnce(index, address, byte); }, value);
}

bool TessalineCommanderI2C::ReadCoefDataOnce(uint8_t index, uint8_t address, uint8_t& value) {
  Log("Enter ReadCoefDataByte");
  StepStatus status;
  LogFrame(Register::kCoefficientReadPort | Mailbox::kWriteFlag);
  if (IsWritePointer(index) ||
      WriteByte(Register::kCoefficientReadPort, index, status) != Outcome::kStored) {
    Log("Exit ReadCoefDataByte due to WriteRequest fails,", GetStatusName(HID_SMBUS_WRITE_ERROR));
    return false;
  }
  const bool read = ReadOnce(address, value, status);
  Log("Read byte:", Hex(value));
  Log("Exit ReadCoefDataByte");
  return read;
}

bool TessalineCommanderI2C::WriteCoefDataByte(uint8_t index, uint8_t value) {
  return WriteStaged(index, {&value, 1}, "WriteCoefDataByte");
}

bool TessalineCommanderI2C::WriteCoefData4Byte(uint8_t index, const std::array<uint8_t, 4>& bytes) {
  return WriteStaged(index, bytes, "WriteCoefData4Byte");
}

// Stages the bytes in the data registers and stores them as the coefficient; a failed staging
// write leaves the store as it was. Numbers of 0x80 and more are refused: as the store port's
// value, such a number may be taken for a pointer and could not be brought back in step.
bool TessalineCommanderI2C::WriteStaged(uint8_t index, std::span<const uint8_t> bytes,
                                        std::string_view operation) {
  Log("Enter ", operation);
  if (IsWritePointer(index)) {
    Log("Exit ", operation, ": there is no coefficient ", Hex(index));
    return NoteOutcome(Outcome::kKept);
  }
  uint8_t address = Register::kCoefficientData;
  for (const uint8_t byte : bytes) {
    StepStatus status;
    const Outcome staged = WriteByte(address, byte, status);
    // Whatever the data registers came to hold, the store is as it was; but a write that an
    // earlier one kept from starting tells what that one left.
    if (staged != Outcome::kStored) {
      const bool earlier = Doubt().IsWriting() && Doubt().Address() != address;
      return NoteOutcome(earlier ? staged : Outcome::kKept);
    }
    ++address;
  }
  LogFrame(Register::kCoefficientWritePort);
  StepStatus status;
  const auto start = Platform::GetClock()->Now();
  Outcome outcome = WriteByte(Register::kCoefficientWritePort, index, status);
  // A store whose confirmation may have been an answer that nobody asked for is read back.
  if (outcome == Outcome::kStored && Doubted(start)) {
    uint8_t data = Register::kCoefficientData;
    for (const uint8_t byte : bytes) {
      uint8_t stored = 0;
      if (!ReadCoefDataByte(index, data++, stored) || stored != byte) outcome = Outcome::kUnknown;
    }
  }
  if (!NoteOutcome(outcome)) {
    Log("Exit ", operation, " due to WriteRequest fails,", GetStatusName(HID_SMBUS_WRITE_ERROR));
    return false;
  }
  Log("Exit ", operation);
  return true;
}

// A read that could not begin, since an earlier write may have left a filler in its register,
// leaves that write's outcome unknown; any other failed read leaves everything as it was.
TessalineCommanderI2C::Outcome TessalineCommanderI2C::AfterFailedRead(
    const StepStatus& read) const {
  return read.step == ReadStep::kOutOfStep && last_outcome_unknown_ ? Outcome::kUnknown
                                                                    : Outcome::kKept;
}

// The one place that says whether the last write's outcome is known: every write ends here.
bool TessalineCommanderI2C::NoteOutcome(Outcome outcome) {
  // A filler that stands keeps the outcome of the write that left it unknown, whatever came after.
  last_outcome_unknown_ = outcome == Outcome::kUnknown || (p_sensor_ && p_sensor_->filler);
  return outcome == Outcome::kStored;
}

}  // namespace Tessaline
