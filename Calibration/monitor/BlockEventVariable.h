// A process-wide flag that makes the application pass over device and display events.
#pragma once

#include <atomic>

class [[gnu::visibility("default")]] BlockEventVariable {
 public:
  [[nodiscard]] static bool IsBlockEvent() { return is_blocked_; }
  static void EnableBlockEvent(bool is_blocked = true) { is_blocked_ = is_blocked; }

 private:
  static inline std::atomic<bool> is_blocked_ = false;
};
