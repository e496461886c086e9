#include "Tessaline/MailboxDoubt.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace Tessaline {
namespace {

using Mailbox::kWriteFlag;

// Gain and INT: what a configuration filler keeps, so that it starts neither a reset nor a
// measurement.
constexpr uint8_t kQuietSettings = 0x70;
constexpr uint8_t kReadPointers = 0x7F;
// What a write of the configuration stores: mode, gain and INT.
constexpr uint8_t kConfigurationSettings = 0x7C;

// The data registers, and the read port, which only fills them.
bool IsScratch(uint8_t address) {
  return IsCoefficientData(address) || address == Register::kCoefficientReadPort;
}

template <typename Way>
void AddOnce(std::vector<Way>& ways, const Way& way) {
  if (std::ranges::find(ways, way) == ways.end()) ways.push_back(way);
}

// The LED configuration's read-error bit cannot be written: values that differ only there are
// the same to the sensor.
uint8_t Significant(uint8_t address, uint8_t value) {
  return address == Register::kLedConfig ? value & kReadPointers : value;
}

// Whether storing the value starts nothing that its caller no longer waits for.
bool IsQuiet(uint8_t address, uint8_t value) {
  return address != Register::kConfiguration || !StartsSomething(value);
}

// A read pointer to be held for a moment in place of a value of eight bits. In the configuration
// it keeps gain and INT and starts nothing.
uint8_t Transient(uint8_t address, uint8_t value) {
  return address == Register::kConfiguration ? value & kQuietSettings : value & kReadPointers;
}

bool StartsReset(uint8_t address, uint8_t value) {
  return address == Register::kConfiguration && (value & kResetBits) != 0;
}

std::string HexText(uint8_t byte) {
  char text[5];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

}  // namespace

void MailboxDoubt::Begin(uint8_t address, uint8_t value, std::optional<uint8_t> original) {
  Forget();
  write_ = Write{static_cast<uint8_t>(address & kReadPointers), value, original};
}

void MailboxDoubt::SetBridge(uint8_t pointer, std::vector<Hop> hops, bool last_resort) {
  if (!OpenHop()) bridge_ = Bridge{pointer, std::move(hops), last_resort};
}

std::optional<std::size_t> MailboxDoubt::OpenHop() const {
  const auto open = std::ranges::find_if(ways_, [](const Way& way) { return way.hop.has_value(); });
  return open == ways_.end() ? std::nullopt : open->hop;
}

std::optional<std::size_t> MailboxDoubt::HopOpenedBy(uint8_t byte) const {
  if (!bridge_) return std::nullopt;
  if (byte == bridge_->pointer) return 0;
  for (std::size_t hop = 0; hop + 1 < bridge_->hops.size(); ++hop) {
    if (byte == bridge_->hops[hop].content) return hop + 1;
  }
  return std::nullopt;
}

void MailboxDoubt::End() {
  ended_ = write_.has_value();
  if (IsInStep()) {
    if (!Repair() && !HoldsLastingFiller()) Forget();
  } else {
    // Idle too, as the sensor may have lost its power: what a register that its power-on sets
    // held is no longer known for sure, so such a bridge is not opened any more. One already open
    // is still closed with its content, which an idle mailbox takes for a read pointer.
    AddOnce(ways_, Way{});
    const auto set_at_power_on = [](const Hop& hop) {
      return hop.address == Register::kConfiguration || hop.address == Register::kLedConfig;
    };
    if (bridge_ && !OpenHop() && std::ranges::any_of(bridge_->hops, set_at_power_on))
      bridge_.reset();
  }
}

void MailboxDoubt::Resume(uint8_t value) {
  write_->repair = value;
  ended_ = false;
  unseen_ = true;
}

bool MailboxDoubt::IsDone() const {
  if (!write_) return true;
  if (write_->repair) return IsInStep() && !MayHoldFiller();
  return Result() == Outcome::kStored;
}

bool MailboxDoubt::MayHoldFiller(std::optional<uint8_t> besides) const {
  return write_ && IsInStep() && (lost_track_ || std::ranges::any_of(ways_, [&](const Way& way) {
                                    return HoldsFiller(way) && !Same(way.held, besides);
                                  }));
}

bool MailboxDoubt::IsContentKnown() const {
  const std::optional<uint8_t> first = ways_.front().held;
  return !lost_track_ && !unseen_ && std::ranges::all_of(ways_, [&](const Way& way) {
    return way.held == first || Same(way.held, first);
  });
}

// A reset leaves nothing to read back, and a second one does no harm.
bool MailboxDoubt::IsWorthALook() const {
  return write_ && !IsResetUnderWay() &&
         (lost_track_ || write_->repair || std::ranges::any_of(ways_, Holding(write_->value)));
}

bool MailboxDoubt::OnlyTheStartIsUnknown() const {
  return write_ && !write_->repair && !lost_track_ && IsInStep() && write_->original &&
         !IsQuiet(write_->address, write_->value) && !StartsReset(write_->address, write_->value) &&
         ShowsFiller(write_->address, write_->value, *write_->original) &&
         std::ranges::all_of(
             ways_, [&](const Way& way) { return !way.held || Same(way.held, write_->value); });
}

std::optional<uint8_t> MailboxDoubt::Restorer() const {
  if (!write_->original) return std::nullopt;
  const uint8_t original = Significant(write_->address, *write_->original);
  if (original < kWriteFlag && IsQuiet(write_->address, original)) return original;
  return std::nullopt;
}

bool MailboxDoubt::Same(std::optional<uint8_t> one, std::optional<uint8_t> other) const {
  return one && other && Significant(write_->address, *one) == Significant(write_->address, *other);
}

bool MailboxDoubt::HoldsFiller(const Way& way) const {
  return way.held && !Same(way.held, write_->value) && !Same(way.held, write_->original);
}

bool MailboxDoubt::IsInStep() const {
  return std::ranges::none_of(ways_, [](const Way& way) { return way.awaiting_value || way.hop; });
}

MailboxDoubt::Outcome MailboxDoubt::Result() const {
  if (!write_ || lost_track_) return Outcome::kUnknown;
  // A value that started a measurement is no old value kept, even where it equals it.
  const bool kept = std::ranges::all_of(ways_, [&](const Way& way) {
    return !way.held || (Same(way.held, write_->original) && IsQuiet(write_->address, *way.held));
  });
  if (!IsInStep()) return kept && Restorer() ? Outcome::kKept : Outcome::kUnknown;
  if (std::ranges::all_of(ways_, Holding(write_->value))) return Outcome::kStored;
  return kept ? Outcome::kKept : Outcome::kUnknown;
}

// Always a read pointer, even where every way waits for the value: should the host's ways be
// wrong, as after the sensor lost its power, an idle mailbox takes it without harm and shows so.
// While the write is under way the new value comes first; once it has ended, the old one, since
// its caller has been told that it was kept or that its outcome is unknown.
uint8_t MailboxDoubt::ReadPointerFiller() const {
  const uint8_t address = write_->address;
  const uint8_t value = Significant(address, Value());
  const std::optional<uint8_t> restorer = Restorer();
  if (!ended_) return value < kWriteFlag ? value : restorer.value_or(Transient(address, value));
  if (restorer) return *restorer;
  // What the data registers and the read port hold counts only for a store still to come.
  if (IsScratch(address)) return Mailbox::kNeutralPointer;
  // The new value may still start the measurement that its write asked for, but no reset.
  if (value < kWriteFlag && !StartsReset(address, value)) return value;
  return Transient(address, write_->original.value_or(value));
}

// A bridge waits for its content; one that no way waits for yet is opened where no read pointer
// keeps the register's old or new value.
uint8_t MailboxDoubt::Filler(bool rewritten) const {
  if (const auto hop = OpenHop()) return bridge_->hops[*hop].content;
  // Where every way waits for the value of a write under way, the value itself goes on with it.
  if (!ended_ && std::ranges::all_of(ways_, &Way::awaiting_value)) return Value();
  const uint8_t filler = ReadPointerFiller();
  const bool last_resort_taken = rewritten || !write_->original;
  if (bridge_ && (!bridge_->last_resort || last_resort_taken) && !KeepsOldOrNew(filler))
    return bridge_->pointer;
  return filler;
}

bool MailboxDoubt::IsResetUnderWay() const {
  return write_ && !ended_ && !write_->repair && StartsReset(write_->address, write_->value);
}

// A reset under way sets the configuration afresh, so a filler may stand there until it starts.
bool MailboxDoubt::KeepsOldOrNew(uint8_t filler) const {
  return IsScratch(write_->address) || IsResetUnderWay() || Same(write_->value, filler) ||
         Same(write_->original, filler);
}

// The bridge's content keeps the register as it is unless some way waits for its value.
bool MailboxDoubt::FillerKeepsOldOrNew(bool rewritten) const {
  if (OpenHop()) return std::ranges::none_of(ways_, &Way::awaiting_value);
  return KeepsOldOrNew(Filler(rewritten));
}

MailboxDoubt::Way MailboxDoubt::Arrive(Way way, uint8_t byte) const {
  if (way.awaiting_value) {
    way.held = byte;
    way.awaiting_value = false;
  } else if (way.hop) {
    way.hop.reset();
  } else if (const auto hop = HopOpenedBy(byte)) {
    way.hop = hop;
  } else if ((byte & kWriteFlag) != 0) {
    way.awaiting_value = true;
  } else {
    way.data_waiting = true;
  }
  return way;
}

void MailboxDoubt::Sent(uint8_t byte, Delivery delivery) {
  // A value that every way waited for and the sensor took is what the register holds.
  if (delivery == Delivery::kTaken && std::ranges::all_of(ways_, &Way::awaiting_value))
    lost_track_ = false;
  std::vector<Way> next;
  for (const Way& way : ways_) {
    if (delivery != Delivery::kTaken) AddOnce(next, way);
    if (delivery != Delivery::kRefused) AddOnce(next, Arrive(way, byte));
  }
  ways_ = std::move(next);
}

void MailboxDoubt::Drained() {
  std::vector<Way> next;
  for (Way way : ways_) {
    way.data_waiting = false;
    AddOnce(next, way);
  }
  ways_ = std::move(next);
}

// A filler that was taken leaves the mailbox idle whatever it was waiting for, but where it may
// have been stored is then not known.
bool MailboxDoubt::Seen(bool data_waiting) {
  std::erase_if(ways_, [&](const Way& way) { return way.data_waiting != data_waiting; });
  if (!ways_.empty()) return true;
  ways_ = {Way{}};
  lost_track_ = write_.has_value();
  return false;
}

void MailboxDoubt::Learn(uint8_t content) {
  if (!write_) return;
  const bool was_lost = std::exchange(lost_track_, false);
  unseen_ = false;
  const auto shows = [&](std::optional<uint8_t> value) {
    return value && ShowsFiller(write_->address, *value, content);
  };
  // Every filler is a read pointer, and one known to have gone in is held by some way.
  const bool may_be_filler =
      was_lost ? write_->address == Register::kConfiguration || (content & kWriteFlag) == 0
               : std::ranges::any_of(
                     ways_, [&](const Way& way) { return HoldsFiller(way) && shows(way.held); });
  if (StartsReset(write_->address, write_->value)) {
    // A reset leaves no bit to read back, and the configuration as it was, or at power-on. Only a
    // filler that it shows may still stand.
    ways_ = may_be_filler ? std::vector{Way{.held = content}}
                          : std::vector{Way{.held = write_->value}, Way{}};
  } else if (shows(write_->value) && shows(write_->original) &&
             !IsQuiet(write_->address, write_->value)) {
    // A measurement that the value starts shows nothing where the value is the old one.
    ways_ = {Way{.held = write_->value}, Way{}};
  } else if (shows(write_->value)) {
    ways_ = {Way{.held = write_->value}};
  } else if (shows(write_->original) || (write_->repair && !may_be_filler)) {
    // The old value; or content that no frame of the host can have left, put there otherwise as
    // the sensor lost its power or another program wrote it, which a repair leaves alone.
    ways_ = {Way{}};
  } else {
    ways_ = {Way{.held = content}};
  }
}

// A filler went in where the mailbox waited for the value, and the register then held its old
// value: that is given back, so that the register ends as it was, where it starts nothing. Else
// the new value, which may still arrive, unless it starts a reset, or a second measurement.
std::optional<uint8_t> MailboxDoubt::Repair() const {
  if (!write_ || !ended_ || IsScratch(write_->address) || !MayHoldFiller()) return std::nullopt;
  // After a reset that the write may have started, nothing of the old state is to be given back.
  if (StartsReset(write_->address, write_->value)) return std::nullopt;
  if (write_->original && IsQuiet(write_->address, *write_->original)) return write_->original;
  const bool new_held = lost_track_ || std::ranges::any_of(ways_, Holding(write_->value));
  if (IsQuiet(write_->address, write_->value) || !new_held) return write_->value;
  return std::nullopt;
}

bool MailboxDoubt::HoldsLastingFiller() const {
  return write_ && ended_ && !IsScratch(write_->address) && MayHoldFiller() && !Repair();
}

std::optional<uint8_t> MailboxDoubt::LastingFiller() const {
  if (!HoldsLastingFiller() || lost_track_) return std::nullopt;
  std::optional<uint8_t> filler;
  for (const Way& way : ways_) {
    if (!HoldsFiller(way)) continue;
    if (filler && !Same(filler, way.held)) return std::nullopt;
    filler = way.held;
  }
  return filler;
}

// The configuration's reset and data-ready bits are the sensor's own; its settings tell.
bool MailboxDoubt::ShowsFiller(uint8_t address, uint8_t filler, uint8_t content) {
  if (address == Register::kConfiguration)
    return (filler & kConfigurationSettings) == (content & kConfigurationSettings);
  return Significant(address, filler) == Significant(address, content);
}

std::string MailboxDoubt::Describe() const {
  std::string text;
  for (const Way& way : ways_) {
    if (!text.empty()) text += " or ";
    text += way.awaiting_value ? "waiting for a value"
            : way.hop ? "waiting for the value of " + HexText(bridge_->hops[*way.hop].address)
                      : "idle";
    if (way.held) text += ", register holds " + HexText(*way.held);
  }
  return text;
}

}  // namespace Tessaline
