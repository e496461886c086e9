// The pre-gamma and post-gamma tables, in the scaler's standard and compact byte formats.
#include <algorithm>
#include <cmath>

#include "Calibration/Algorithm/CalibrationAlgorithm.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A pre-gamma table has three segments, the darker ones in finer units. A segment ends before the
// first entry that exceeds `limit` in its unit.
struct PreGammaFormat {
  int intervals;
  std::array<int, 3> scales;
  int limit;
  int largest_entry;
};

constexpr PreGammaFormat kStandardPreGamma{128, {65535, 16383, 4095}, 4095, 0xFFF};
constexpr PreGammaFormat kCompactPreGamma{64, {16320, 4080, 1020}, 1020, 0x3FF};

// A post-gamma table samples linear light on a grid that is densest near black.
struct GridSegment {
  int start;
  int step;
  int count;
};

struct PostGammaFormat {
  std::array<GridSegment, 6> grid;
  int input_full_scale;
  int output_full_scale;
};

// 16368 is 1023 × 16: the scaler's ten-bit full scale with four fraction bits.
constexpr PostGammaFormat kStandardPostGamma{
    {{{0, 1, 4}, {4, 4, 3}, {16, 16, 15}, {256, 64, 28}, {2048, 256, 24}, {8192, 1024, 1017}}},
    1048575,
    16368};
constexpr PostGammaFormat kCompactPostGamma{
    {{{0, 4, 4}, {16, 16, 3}, {64, 64, 7}, {512, 256, 14}, {4096, 256, 48}, {16384, 256, 192}}},
    65535,
    1023};

// The entries in the compact table's first slots. The others follow in order, then two empty slots.
constexpr int kEmpty = -1;
constexpr std::array kCompactLeadingSlots{0, 1, 2, 3,  4,  kEmpty, 6,  5,      kEmpty,
                                          7, 8, 9, 10, 11, 12,     13, kEmpty, kEmpty};
constexpr int kCompactLeadingEntries = 14;

// NaN and the -1 of an undefined curve count as 0.
int Quantize(double fraction, int full_scale) {
  return fraction > 0.0 ? static_cast<int>(std::lround(std::min(fraction, 1.0) * full_scale)) : 0;
}

// Two entries of up to twelve bits in three bytes, high bits first; a last lone one is paired with
// 0.
Bytes PackPairs(const std::vector<int>& entries) {
  Bytes bytes;
  for (std::size_t i = 0; i < entries.size(); i += 2) {
    const int pair = entries[i] << 12 | (i + 1 < entries.size() ? entries[i + 1] : 0);
    for (const int shift : {16, 8, 0}) bytes.push_back(static_cast<unsigned char>(pair >> shift));
  }
  return bytes;
}

Bytes PackBigEndian(const std::vector<int>& entries) {
  Bytes bytes;
  for (const int entry : entries) {
    for (const int shift : {8, 0}) bytes.push_back(static_cast<unsigned char>(entry >> shift));
  }
  return bytes;
}

std::vector<int> ToCompactSlots(const std::vector<int>& entries) {
  std::vector<int> arranged(kCompactLeadingSlots.size());
  std::ranges::transform(kCompactLeadingSlots, arranged.begin(),
                         [&](int entry) { return entry == kEmpty ? 0 : entries[entry]; });
  arranged.insert(arranged.end(), entries.begin() + kCompactLeadingEntries, entries.end());
  arranged.resize(arranged.size() + 2, 0);
  return arranged;
}

std::vector<int> PostGammaEntries(const CurveInterpolator& response,
                                  const PostGammaFormat& format) {
  std::vector<int> entries;
  for (const GridSegment& segment : format.grid) {
    for (int k = 0; k < segment.count; ++k) {
      const double input = std::min(segment.start + k * segment.step, format.input_full_scale);
      entries.push_back(
          Quantize(response.Inverse(input / format.input_full_scale), format.output_full_scale));
    }
  }
  return entries;
}

Bytes PostGammaTable(const CurveTable& curve, int method, bool compact) {
  const CurveInterpolator response(curve, method);
  return compact ? PackPairs(ToCompactSlots(PostGammaEntries(response, kCompactPostGamma)))
                 : PackBigEndian(PostGammaEntries(response, kStandardPostGamma));
}

}  // namespace

Bytes CalibrationAlgorithm::CalculatePreGammaData(const std::shared_ptr<Gamma>& p_target_gamma,
                                                  int kind) {
  const PreGammaFormat& format = kind == kCompactTable ? kCompactPreGamma : kStandardPreGamma;
  std::vector<int> entries;
  std::array<unsigned char, 2> segment_ends{};
  std::size_t segment = 0;
  // The DICOM curve starts at the panel's black. The table holds only the light above it, because
  // the panel adds its black by itself.
  const bool includes_black = dynamic_cast<const DICOMGamma*>(p_target_gamma.get()) != nullptr;
  const double black = includes_black ? p_target_gamma->Decode(0.0, 0) : 0.0;
  for (int i = 0; i <= format.intervals; ++i) {
    const double signal = static_cast<double>(i) / format.intervals;
    const double light = (p_target_gamma->Decode(signal, 0) - black) / (1.0 - black);
    // The first segment cannot be empty: its end would be -1.
    if (i > 0 && segment < segment_ends.size() &&
        Quantize(light, format.scales[segment]) > format.limit) {
      segment_ends[segment++] = static_cast<unsigned char>(i - 1);
    }
    // A curve steep enough to overflow the next unit too saturates; it must not wrap to dark.
    entries.push_back(std::min(Quantize(light, format.scales[segment]), format.largest_entry));
  }
  Bytes bytes = PackPairs(entries);
  for (const unsigned char end : segment_ends) bytes.push_back(end);
  return bytes;
}

void CalibrationAlgorithm::CalculatePostGammaData(int method, Bytes& red_table, Bytes& green_table,
                                                  Bytes& blue_table, bool compact,
                                                  const CurveTable& red_curve,
                                                  const CurveTable& green_curve,
                                                  const CurveTable& blue_curve) {
  red_table = PostGammaTable(red_curve, method, compact);
  green_table = PostGammaTable(green_curve, method, compact);
  blue_table = PostGammaTable(blue_curve, method, compact);
}
