/*
 * Turns the raw tables of a scaler's memory into curves and runs signals through them. The
 * constructor picks the layout by format code and decodes pre-gamma, matrix and post-gamma;
 * Process applies them in that order. Decoding happens once, so later changes to the memory need a
 * new Scaler.
 */
#include "Bench/Scaler.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Bench {
namespace {

namespace Hub = Platform::HubProtocol;
using Bytes = std::vector<std::uint8_t>;

// Nine matrix elements of two bytes each.
constexpr std::size_t kMatrixSize = 18;

struct GridSegment {
  int start;
  int step;
  int count;
};

struct Layout {
  int packed_bits;
  std::size_t pre_gamma_entries;
  // Dark entries are stored finer: the value of 1 in the first, second and third segment.
  std::array<double, 3> pre_gamma_units;
  // Where the post-gamma entries lie on the input axis; the steps are finer near black.
  std::array<GridSegment, 6> post_gamma_grid;
  double grid_unit;
  double drive_unit;
};

constexpr Layout kStandard{
    12,
    129,
    {65535, 16383, 4095},
    {{{0, 1, 4}, {4, 4, 3}, {16, 16, 15}, {256, 64, 28}, {2048, 256, 24}, {8192, 1024, 1017}}},
    1048575,
    16368};
constexpr Layout kCompact{
    10,
    65,
    {16320, 4080, 1020},
    {{{0, 4, 4}, {16, 16, 3}, {64, 64, 7}, {512, 256, 14}, {4096, 256, 48}, {16384, 256, 192}}},
    65535,
    1023};

// Three bytes hold two places of twelve bits, of which an entry uses the lowest `bits`.
int PackedEntry(const Bytes& table, std::size_t place, int bits) {
  // Bytes AB CD EF hold ABC in place 0 and DEF in place 1; with 10 bits, ABC is cut to 2BC.
  const std::size_t start = place / 2 * 3;
  const int pair = table[start] << 16 | table[start + 1] << 8 | table[start + 2];
  return (place % 2 == 0 ? pair >> 12 : pair) & ((1 << bits) - 1);
}

// The compact post-gamma table leaves places empty among its first entries, and swaps two.
std::size_t CompactPlace(std::size_t entry) {
  constexpr std::array<std::size_t, 14> kFirst{0, 1, 2, 3, 4, 7, 6, 9, 10, 11, 12, 13, 14, 15};
  // Entries 0 to 13 come from the list; entry 14 lies at place 18, so places 5, 8, 16 and 17 are
  // passed over.
  return entry < kFirst.size() ? kFirst[entry] : entry + 4;
}

Scaler::Curve DecodePreGamma(const Bytes& table, const Layout& layout) {
  // The last entries of the first two segments. A table that ends in a segment has 0 for its bound.
  const std::size_t last = layout.pre_gamma_entries - 1;
  // The last two bytes hold the bounds. If both are 0, the whole table is one segment; if just the
  // second is 0, the second segment runs to the end.
  const std::size_t first_stored = table[table.size() - 2];
  const std::size_t second_stored = table.back();
  const std::size_t first_bound = first_stored == 0 && second_stored == 0 ? last : first_stored;
  const std::size_t second_bound = second_stored == 0 ? last : second_stored;

  Scaler::Curve curve;
  for (std::size_t entry = 0; entry <= last; ++entry) {
    const std::size_t segment = entry <= first_bound ? 0 : entry <= second_bound ? 1 : 2;
    curve.x.push_back(static_cast<double>(entry) / static_cast<double>(last));
    curve.y.push_back(PackedEntry(table, entry, layout.packed_bits) /
                      layout.pre_gamma_units[segment]);
  }
  return curve;
}

Scaler::Curve DecodePostGamma(const Bytes& table, const Layout& layout) {
  Scaler::Curve curve;
  for (const GridSegment& segment : layout.post_gamma_grid) {
    for (int point = 0; point < segment.count; ++point) {
      const std::size_t entry = curve.x.size();
      // The layout is recognised by its address, so it must be passed by reference; a copy of
      // kCompact would be read as plain words.
      const int drive = &layout == &kCompact
                            ? PackedEntry(table, CompactPlace(entry), layout.packed_bits)
                            : Hub::WordAt(table, 2 * entry);
      // The last standard point is 8192 + 1016 * 1024 = 1048576, one above grid_unit, so it is
      // capped at 1.
      curve.x.push_back(std::min(1.0, (segment.start + point * segment.step) / layout.grid_unit));
      curve.y.push_back(std::min(1.0, drive / layout.drive_unit));
    }
  }
  return curve;
}

}  // namespace

ScalerMemory::ScalerMemory(const Hub::TableFormat& table_format)
    : format(table_format), pre_gamma(format.pre_gamma_size), matrix(kMatrixSize) {
  post_gamma.fill(Bytes(format.post_gamma_size));
}

double Scaler::Curve::At(double input) const {
  if (input <= x.front()) return y.front();
  if (input >= x.back()) return y.back();
  // The ends are handled above, so the entry found has one below it. For x = 0, 0.5, 1 and input
  // 0.25, above is 1 and the result lies halfway between y[0] and y[1].
  const auto above = std::ranges::upper_bound(x, input) - x.begin();
  return std::lerp(y[above - 1], y[above], (input - x[above - 1]) / (x[above] - x[above - 1]));
}

Scaler::Scaler(const ScalerMemory& memory) {
  const Layout& layout = memory.format.code == Hub::kCompactFormat.code ? kCompact : kStandard;
  pre_gamma_ = DecodePreGamma(memory.pre_gamma, layout);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      // Elements are signed and stored row by row: row 1, column 2 starts at byte 10.
      const auto element =
          static_cast<std::int16_t>(Hub::WordAt(memory.matrix, 2 * (3 * row + column)));
      matrix_[row][column] = element / memory.format.matrix_unit;
    }
    post_gamma_[row] = DecodePostGamma(memory.post_gamma[row], layout);
  }
}

Channels Scaler::Process(const Channels& signal) const {
  const Channels linear{pre_gamma_.At(signal[0]), pre_gamma_.At(signal[1]),
                        pre_gamma_.At(signal[2])};
  Channels drive{};
  for (std::size_t row = 0; row < 3; ++row) {
    const double mix = std::inner_product(linear.begin(), linear.end(), matrix_[row].begin(), 0.0);
    // Negative elements, or a row that adds up to more than 1, can take the mix out of the 0 to 1
    // range.
    drive[row] = post_gamma_[row].At(std::clamp(mix, 0.0, 1.0));
  }
  return drive;
}

}  // namespace Bench
