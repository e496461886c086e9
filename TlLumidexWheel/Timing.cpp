#include "TlLumidexWheel/Timing.h"

#include <cmath>

namespace {

constexpr float kShortestSleepMs = 15.0F;

}  // namespace

void DelayMicroseconds(float microseconds) {
  if (!(microseconds > 0.0F)) return;
  const Platform::Clock::Duration duration(
      static_cast<Platform::Clock::Duration::rep>(microseconds));
  if (microseconds < kShortestSleepMs * 1000.0F) {
    Platform::GetClock()->Spin(duration);
  } else {
    Platform::GetClock()->Sleep(duration);
  }
}

void DelayMilliseconds(float milliseconds) {
  DelayMicroseconds((milliseconds < kShortestSleepMs ? milliseconds : std::trunc(milliseconds)) *
                    1000.0F);
}
