// The waits of the SDK, and a stopwatch for its time-outs and traces.
#pragma once

#include <chrono>

#include "Platform/Core/Clock.h"

// A wait below 15 ms is a precise pause of the clock (Spin); a longer one sleeps whole units.
void DelayMicroseconds(float microseconds);
void DelayMilliseconds(float milliseconds);

class Stopwatch {
 public:
  [[nodiscard]] double Microseconds() const {
    return std::chrono::duration<double, std::micro>(Platform::GetClock()->Now() - start_).count();
  }
  [[nodiscard]] double Milliseconds() const { return Microseconds() / 1000.0; }

 private:
  Platform::Clock::Duration start_ = Platform::GetClock()->Now();
};
