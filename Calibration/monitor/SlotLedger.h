// What the program knows of a monitor's calibration slots beyond what the monitor tells: a slot
// that has been initialised keeps its time, although its tables are gone, until a time is written
// into it again. No command clears a slot's time, so the windows ask here before they show it.
#pragma once

#include <array>
#include <mutex>

class SlotLedger {
 public:
  static constexpr int kSlotCount = 3;

  // `slot` is 1 to 3; other values are ignored, and never lost.
  void NoteInitialised(int slot) { Set(slot, true); }
  void NoteTimeWritten(int slot) { Set(slot, false); }
  [[nodiscard]] bool HasLostItsCalibration(int slot) const {
    const std::lock_guard lock(mutex_);
    return IsSlot(slot) && is_lost_[slot - 1];
  }

 private:
  [[nodiscard]] static bool IsSlot(int slot) { return slot >= 1 && slot <= kSlotCount; }
  void Set(int slot, bool is_lost) {
    const std::lock_guard lock(mutex_);
    if (IsSlot(slot)) is_lost_[slot - 1] = is_lost;
  }

  mutable std::mutex mutex_;
  std::array<bool, kSlotCount> is_lost_{};
};
