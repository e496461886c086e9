// A scaler's uniformity gains: nodes 64 pixels apart that reach beyond every edge of the screen.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Bench/Panel.h"

namespace Bench {

class GainGrid {
 public:
  // Every gain is 1.
  explicit GainGrid(std::array<int, 2> pixels);

  // Nodes are counted row by row. False, and nothing stored, unless the bytes are whole points that
  // fit.
  [[nodiscard]] bool Store(std::size_t first_node, std::span<const std::uint8_t> points);

  [[nodiscard]] Channels At(Position position) const;

 private:
  std::array<int, 2> pixels_;
  std::vector<Channels> nodes_;
};

}  // namespace Bench
