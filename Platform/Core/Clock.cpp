#include "Platform/Core/Clock.h"

#include <sys/prctl.h>

#include <algorithm>
#include <thread>

namespace Platform {
namespace {

using std::chrono::nanoseconds;
using std::chrono::steady_clock;

const steady_clock::time_point kProcessStart = steady_clock::now();

// A pause shorter than this is spun: a sleep would end it late many times over.
constexpr Clock::Duration kShortestSleep{20};

// How late this thread wakes from a sleep: some microseconds, tens on a busy machine. A pause asks
// to be woken that much early and spins what is left, if anything. The estimate falls by 0.9 µs
// after each wake-up that came sooner and rises by 0.1 µs after each that came later, so that it
// settles where one wake-up in ten comes sooner: nine pauses in ten spin nothing.
class WakeLatency {
 public:
  WakeLatency() {
    // The kernel may put a wake-up off by the thread's timer slack, 50 µs unless it is set.
    constexpr unsigned long kFinestSlack = 1;  // ns
    prctl(PR_SET_TIMERSLACK, kFinestSlack, 0UL, 0UL, 0UL);
  }

  [[nodiscard]] nanoseconds Estimate() const { return estimate_; }

  void Observe(nanoseconds latency) {
    constexpr nanoseconds kRise{100};
    constexpr nanoseconds kFall{900};
    constexpr nanoseconds kHighest{50'000};  // Beyond what a sleep should ever cost.
    estimate_ = std::clamp(latency < estimate_ ? estimate_ - kFall : estimate_ + kRise,
                           nanoseconds::zero(), kHighest);
  }

 private:
  nanoseconds estimate_{0};
};

class SteadyClock final : public Clock {
 public:
  [[nodiscard]] Duration Now() const override {
    return std::chrono::duration_cast<Duration>(steady_clock::now() - kProcessStart);
  }

  void Sleep(Duration duration) override { std::this_thread::sleep_for(duration); }

  void Spin(Duration duration) override {
    const auto end = steady_clock::now() + duration;
    if (duration >= kShortestSleep) {
      thread_local WakeLatency latency;
      const auto wake = end - latency.Estimate();
      if (steady_clock::now() < wake) {
        std::this_thread::sleep_until(wake);
        latency.Observe(steady_clock::now() - wake);
      }
    }
    while (steady_clock::now() < end) {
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
