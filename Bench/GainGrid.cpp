/*
 * Holds a grid of gains for three channels and blends them for any place on the screen. Store
 * fills nodes from packed points, and At mixes the four nodes around a place. Both depend on
 * NodeCount for the layout, row after row in one vector.
 */
#include "Bench/GainGrid.h"

#include <algorithm>
#include <cmath>

#include "Platform/HubProtocol.h"

namespace Bench {
namespace {

namespace Hub = Platform::HubProtocol;

constexpr int kNodePitch = 64;

// Enough nodes to span the screen: 1920 pixels give 32 nodes, whose 31 gaps cover 1984.
int NodeCount(int pixels) { return pixels / kNodePitch + 2; }

struct Between {
  int node;
  double fraction;  // Of the way to the next node.
};

Between Locate(double place, int pixels) {
  // Centres the grid on the screen. For 1920 pixels the offset is 32, so place 0.5 gives (960 +
  // 32) / 64 = 15.5: node 15, and half the way to node 16.
  const int offset = ((NodeCount(pixels) - 1) * kNodePitch - pixels) / 2;
  const double nodes = (std::clamp(place, 0.0, 1.0) * pixels + offset) / kNodePitch;
  // Stops one short of the last node, because At also reads the next one.
  const int node = std::min(static_cast<int>(nodes), NodeCount(pixels) - 2);
  return {node, nodes - node};
}

Channels Mix(const Channels& from, const Channels& to, double fraction) {
  return {std::lerp(from[0], to[0], fraction), std::lerp(from[1], to[1], fraction),
          std::lerp(from[2], to[2], fraction)};
}

Channels DecodePoint(std::span<const std::uint8_t> bytes) {
  std::uint64_t point = 0;
  // The first byte ends up highest, so the first channel sits in the top bits and is shifted down
  // by two gains' width.
  for (const std::uint8_t byte : bytes) point = point << 8 | byte;
  const auto gain = [point](int place) {
    return static_cast<double>(point >> place * Hub::kGainBits & ((1U << Hub::kGainBits) - 1)) /
           Hub::kGainUnit;
  };
  return {gain(2), gain(1), gain(0)};
}

}  // namespace

GainGrid::GainGrid(std::array<int, 2> pixels)
    : pixels_(pixels), nodes_(NodeCount(pixels[0]) * NodeCount(pixels[1]), Channels{1, 1, 1}) {}

bool GainGrid::Store(std::size_t first_node, std::span<const std::uint8_t> points) {
  const std::size_t count = points.size() / Hub::kGainPointSize;
  // Tested before anything is written, so a refusal leaves the grid as it was.
  if (points.size() % Hub::kGainPointSize != 0 || first_node + count > nodes_.size()) return false;
  for (std::size_t index = 0; index < count; ++index) {
    nodes_[first_node + index] =
        DecodePoint(points.subspan(index * Hub::kGainPointSize, Hub::kGainPointSize));
  }
  return true;
}

Channels GainGrid::At(Position position) const {
  const Between column = Locate(position.x, pixels_[0]);
  const Between row = Locate(position.y, pixels_[1]);
  const auto along_row = [&](int index) {
    // At the centre of 1920 by 1080 this is 8 * 32 + 15 = 271 for the upper row and 303 for the
    // lower.
    const int left = index * NodeCount(pixels_[0]) + column.node;
    return Mix(nodes_[left], nodes_[left + 1], column.fraction);
  };
  return Mix(along_row(row.node), along_row(row.node + 1), row.fraction);
}

}  // namespace Bench
