// The EDID that a simulated monitor hands out.
#pragma once

#include <cstdint>
#include <vector>

#include "Bench/BenchFile.h"

namespace Bench {

// What an EDID has room for.
inline constexpr int kMaxEdidText = 13;
inline constexpr int kMaxEdidSize = 255;

// One block of version 1.4. An empty model or serial gets no descriptor, nor does a timing that
// has more pixels than the block can state.
[[nodiscard]] std::vector<std::uint8_t> MakeEdid(const MonitorSettings& settings);

}  // namespace Bench
