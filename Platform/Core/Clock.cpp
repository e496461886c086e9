#include "Platform/Core/Clock.h"

#include <algorithm>
#include <thread>

namespace Platform {
namespace {

const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

// A sleep can overshoot by the kernel's timer slack, so this last stretch of a spin is busy.
constexpr Clock::Duration kBusyStretch{200};

class SteadyClock final : public Clock {
 public:
  [[nodiscard]] Duration Now() const override {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - kProcessStart);
  }

  void Sleep(Duration duration) override { std::this_thread::sleep_for(duration); }

  void Spin(Duration duration) override {
    const auto end = std::chrono::steady_clock::now() + duration;
    std::this_thread::sleep_until(end - kBusyStretch);
    while (std::chrono::steady_clock::now() < end) {
    }
  }
};

}  // namespace

Clock::Duration VirtualClock::Now() const { return Duration(now_.load()); }

void VirtualClock::Sleep(Duration duration) {
  now_ += std::max(duration, Duration::zero()).count();
}

void VirtualClock::Spin(Duration duration) { Sleep(duration); }

Seam<Clock>& ClockSeam() {
  static Seam<Clock> seam(std::make_shared<SteadyClock>());
  return seam;
}

}  // namespace Platform
