// Waiting for something that other threads, timers or sockets bring about.
#pragma once

#include <functional>

// Delivers events, each as soon as it comes, until the condition holds. False at the time limit.
[[nodiscard]] bool RunEventsUntil(const std::function<bool()>& condition, int limit_ms = 60'000);
