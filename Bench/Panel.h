// The light of a liquid-crystal panel for a drive, a backlight and a place on the screen.
#pragma once

#include <array>
#include <optional>

#include "Bench/BenchFile.h"
#include "Bench/Light.h"

namespace Bench {

// Red, green and blue.
using Channels = std::array<double, 3>;

// The light of each primary at full drive, where the white has Y = 1. Nothing unless the white lies
// inside the triangle of the primaries.
[[nodiscard]] std::optional<std::array<Xyz, 3>> Primaries(const PanelSettings& panel);

// `drive` runs from 0 to 1 and `brightness` from 0 to 100; `gain` multiplies each channel's light.
[[nodiscard]] Xyz PanelLight(const PanelSettings& panel, const Channels& drive, int brightness,
                             Position position, const Channels& gain);

}  // namespace Bench
