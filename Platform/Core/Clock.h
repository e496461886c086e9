// The clock behind every wait, time-out and rate limit: real, or virtual for the bench and tests.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>

#include "Platform/Core/Export.h"
#include "Platform/Core/Seam.h"

namespace Platform {

class PLATFORM_CORE_EXPORT Clock {
 public:
  using Duration = std::chrono::microseconds;

  virtual ~Clock() = default;

  // The time since the clock started; it never goes back.
  [[nodiscard]] virtual Duration Now() const = 0;
  // Waits at least this long and leaves the processor to others.
  virtual void Sleep(Duration duration) = 0;
  // Waits this long and little more, for the short pauses of a device protocol. On the machine's
  // clock it sleeps too, and spins at most the last microseconds, which a sleep would overrun.
  virtual void Spin(Duration duration) = 0;
};

// Time that passes only by waiting, and then at once.
class PLATFORM_CORE_EXPORT VirtualClock final : public Clock {
 public:
  [[nodiscard]] Duration Now() const override;
  void Sleep(Duration duration) override;
  void Spin(Duration duration) override;

 private:
  std::atomic<Duration::rep> now_ = 0;
};

// Holds the machine's steady clock, started with the process, until it is replaced.
PLATFORM_CORE_EXPORT Seam<Clock>& ClockSeam();

[[nodiscard]] inline std::shared_ptr<Clock> GetClock() { return ClockSeam().Get(); }

}  // namespace Platform
