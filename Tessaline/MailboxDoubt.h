// What the host knows of the sensor's mailbox while the write of one register may be half done.
//
// A frame whose transfer broke off after the sensor acknowledged its address may or may not have
// arrived, and the mailbox then stands in one of a few ways: idle, or waiting for the register's
// value; and the register holds its old value, the new one or a filler. This type keeps those
// ways, chooses the byte that brings them together, and narrows them with what each frame and
// each look at the status byte tell. It knows nothing of the bus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tessaline/RegisterMap.h"

namespace Tessaline {

class MailboxDoubt {
 public:
  // What became of a frame: the bridge says that the sensor took it; it cannot have reached the
  // sensor; or it may have arrived.
  enum class Delivery { kTaken, kRefused, kUnsure };
  // What the register holds in every way the mailbox may stand.
  enum class Outcome { kStored, kKept, kUnknown };

  // The write of `value` to `address` (below 0x80) begins. `original` is what the register held,
  // where the host has just read it.
  void Begin(uint8_t address, uint8_t value, std::optional<uint8_t> original = std::nullopt);
  // A register that a bridge opens, and the byte that closes it again without changing it.
  struct Hop {
    uint8_t address;
    uint8_t content;
  };
  // Where neither the old value nor the new one is a read pointer: `pointer`, one of them, opens
  // the first hop's register in an idle mailbox, which holds `content`; where that is a write
  // pointer too, it opens the next hop's register in a mailbox that was idle, and so on; the last
  // content is a read pointer. So the frames bring the ways together and leave the register
  // holding its old or its new value. A bridge that some way waits for stays until it is closed.
  // The `last_resort` bridge is closed, at an address without a register, with a read pointer
  // other than its content, which a sensor may store there: it is opened only where the write's
  // register is written anew at once, so that a filler would otherwise stand in it, or where its
  // old value is not known, so that a filler could only be replaced by the new one.
  void SetBridge(uint8_t pointer, std::vector<Hop> hops, bool last_resort = false);
  // The write's call is over and its outcome taken; a mailbox in step forgets it unless its
  // register needs a repair, and one out of step is brought back with the old value where it can
  // be. One out of step may also have become idle by then: between calls the sensor may lose its
  // power, or another program bring its mailbox back.
  void End();
  // In step after an ended write, a call writes `value` (the Repair()) to its register, which may
  // hold the filler: the write goes on with the ways as they are. What the register held when the
  // write's call ended is not known to stand any more until it is looked at: between calls the
  // sensor may have lost its power, or another program written the register.
  void Resume(uint8_t value);
  // The write has reached its end: its value is stored, or, for a repair, no filler stands.
  bool IsDone() const;
  // In step, some way may hold a filler that is neither the old value, the new one nor `besides`.
  bool MayHoldFiller(std::optional<uint8_t> besides = std::nullopt) const;
  // The sensor lost its power, or the host learnt that its ways were wrong: the mailbox is idle.
  void Forget() { *this = MailboxDoubt{}; }

  bool IsWriting() const { return write_.has_value(); }
  // The write's call is over, and the mailbox was left out of step.
  bool HasEnded() const { return ended_; }
  uint8_t Address() const { return write_ ? write_->address : 0; }
  // The value that the frames carry: the write's own, or that of its repair.
  uint8_t Value() const { return write_ ? write_->repair.value_or(write_->value) : 0; }
  // What the register held before the write, where the host read it.
  std::optional<uint8_t> Original() const { return write_ ? write_->original : std::nullopt; }
  // Idle in every way: the next frame is taken for a new request.
  bool IsInStep() const;
  // Out of step, kept where every way holds the old value and the old value will be given back.
  Outcome Result() const;
  // Every way holds the same content in the register.
  bool IsContentKnown() const;
  // Some way waits for the content of a bridge's register: the next frame goes there.
  bool IsBridgeOpen() const { return OpenHop().has_value(); }
  // Whether a look at the register tells more than writing it again: the value may have arrived,
  // or what a repair is to replace may no longer stand.
  bool IsWorthALook() const;
  // In step, the register holds what it was asked to in every way, since the value was its old
  // one; only whether it started a measurement is not known.
  bool OnlyTheStartIsUnknown() const;

  // The frames of the write itself.
  uint8_t Pointer() const { return Address() | Mailbox::kWriteFlag; }
  // The byte that brings the ways together: a read pointer, which an idle mailbox answers by making
  // a data byte wait, and which is stored in the register otherwise: the new value, the old one,
  // or one that the write then replaces.
  // `rewritten`: the register is written anew at once, as by the call about to begin.
  uint8_t Filler(bool rewritten = false) const;
  // Whether the filler, stored in the register, is its old or its new value.
  bool FillerKeepsOldOrNew(bool rewritten = false) const;

  void Sent(uint8_t byte, Delivery delivery);
  // The waiting data byte was fetched: none waits in any way.
  void Drained();
  // The status byte, read once the sensor had taken the last frame, shows whether a data byte
  // waits. False when no way fits: the mailbox is then taken to be idle, and what the register
  // holds to be unknown until it is read or written.
  bool Seen(bool data_waiting);

  // In step, the register was read and holds `content`: the ways that hold otherwise are gone. A
  // repair has nothing to replace where the content can be none of its fillers.
  void Learn(uint8_t content);

  // In step after an ended write whose register may hold a filler: the old or the new value to
  // write there, where that starts neither a reset nor a measurement.
  std::optional<uint8_t> Repair() const;
  // In step after an ended write, its register may hold a filler that no Repair() can replace:
  // the register may hold the old value, the new one or that filler until it is written anew.
  bool HoldsLastingFiller() const;
  // With a lasting filler, what it is, where every way that holds one holds the same.
  std::optional<uint8_t> LastingFiller() const;
  // Whether `content`, read from `address`, may be `filler`.
  static bool ShowsFiller(uint8_t address, uint8_t filler, uint8_t content);

  // For the log.
  std::string Describe() const;

 private:
  struct Write {
    uint8_t address;
    uint8_t value;
    std::optional<uint8_t> original;
    std::optional<uint8_t> repair = std::nullopt;
  };

  struct Bridge {
    uint8_t pointer;
    std::vector<Hop> hops;
    bool last_resort;
  };

  struct Way {
    bool awaiting_value = false;
    std::optional<std::size_t> hop = std::nullopt;  // this hop of the bridge waits for its content
    std::optional<uint8_t> held;                    // none: what the register held before the write
    bool data_waiting = false;
    bool operator==(const Way&) const = default;
  };

  Way Arrive(Way way, uint8_t byte) const;
  // The hop of the bridge that some way waits for.
  std::optional<std::size_t> OpenHop() const;
  // The hop whose register `byte` opens in an idle mailbox.
  std::optional<std::size_t> HopOpenedBy(uint8_t byte) const;
  // The old value, where giving it back as a read pointer starts nothing.
  std::optional<uint8_t> Restorer() const;
  // Both are values, the same to the write's register.
  bool Same(std::optional<uint8_t> one, std::optional<uint8_t> other) const;
  // The way holds a filler: neither the old value nor the new one.
  bool HoldsFiller(const Way& way) const;
  auto Holding(std::optional<uint8_t> value) const {
    return [this, value](const Way& way) { return Same(way.held, value); };
  }
  // The write starts a reset, and its call is not over.
  bool IsResetUnderWay() const;

  // The filler without the bridge.
  uint8_t ReadPointerFiller() const;
  bool KeepsOldOrNew(uint8_t filler) const;

  std::optional<Write> write_;
  std::optional<Bridge> bridge_;
  bool ended_ = false;
  bool lost_track_ = false;  // a look fitted no way: the register holds what nobody knows
  bool unseen_ = false;      // a repair began, and the register has not been looked at since
  std::vector<Way> ways_ = {Way{}};
};

}  // namespace Tessaline
