// The frame sizes, retries and waits that the monitors need.
#pragma once

#include <chrono>
#include <cstddef>

#include "Platform/Core/Clock.h"

namespace MonitorTiming {

using Wait = std::chrono::milliseconds;

inline constexpr int kAttempts = 5;
inline constexpr Wait kRetryWait{200};
inline constexpr Wait kSettleWait{50};

inline constexpr Wait kInitializeWait{1000};
inline constexpr Wait kApplyWait{5000};
inline constexpr Wait kMatrixWait{200};
inline constexpr Wait kUniformityCommandWait{200};
// After the gains are written and after they are saved, before the next uniformity command.
inline constexpr Wait kUniformitySettleWait{1000};

// After each frame of a table.
inline constexpr Wait kPreGammaFrameWait{50};
inline constexpr Wait kPostGammaFrameWait{80};
inline constexpr Wait kGainFrameWait{50};

// Bytes of the table in one frame.
inline constexpr std::size_t kPreGammaChunk = 110;
inline constexpr std::size_t kCompactPreGammaChunk = 30;
inline constexpr std::size_t kPostGammaChunk = 118;
inline constexpr std::size_t kCompactPostGammaChunk = 29;
inline constexpr std::size_t kGainPointsPerFrame = 20;

inline void Pause(Wait wait) { Platform::GetClock()->Sleep(wait); }

}  // namespace MonitorTiming
