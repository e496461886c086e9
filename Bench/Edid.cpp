#include "Bench/Edid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Bench {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kNameTag = 0xFC;
constexpr std::uint8_t kSerialTag = 0xFF;
constexpr std::uint8_t kUnusedTag = 0x10;
constexpr int kMaxTimingPixels = 4095;

// Keeps the low byte of each value.
void Append(Bytes& edid, std::initializer_list<int> values) {
  for (const int value : values) edid.push_back(static_cast<std::uint8_t>(value));
}

// Bits 8 to 11 of two numbers in one byte.
int HighNibbles(int first, int second) { return (first >> 8 << 4) | (second >> 8 & 0xF); }

// Eight numbers of ten bits: two bytes of their lowest two bits, then their upper eight.
void AppendChromaticities(Bytes& edid, const PanelSettings& panel) {
  Bytes upper;
  int lowest = 0;
  for (const auto& colour : {panel.red, panel.green, panel.blue, panel.white}) {
    for (const double coordinate : colour) {
      const int value = std::min(1023, static_cast<int>(std::lround(coordinate * 1024)));
      lowest = lowest << 2 | (value & 3);
      Append(upper, {value >> 2});
    }
  }
  Append(edid, {lowest >> 8, lowest});
  std::ranges::copy(upper, std::back_inserter(edid));
}

// Reduced blanking at 60 Hz, or at the highest pixel clock that can be stated.
void AppendTiming(Bytes& edid, const MonitorSettings& settings) {
  constexpr int kBlankColumns = 160;
  constexpr int kBlankRows = 31;
  const auto [columns, rows] = settings.pixels;
  const int clock = std::min(0xFFFF, (columns + kBlankColumns) * (rows + kBlankRows) * 60 / 10000);
  const int width_mm = settings.size_cm[0] * 10;
  const int height_mm = settings.size_cm[1] * 10;
  Append(edid, {clock, clock >> 8});
  Append(edid, {columns, kBlankColumns, HighNibbles(columns, kBlankColumns)});
  Append(edid, {rows, kBlankRows, HighNibbles(rows, kBlankRows)});
  Append(edid, {48, 32, 0x35, 0});  // Front porches and sync widths.
  Append(edid, {width_mm, height_mm, HighNibbles(width_mm, height_mm), 0, 0, 0x1A});
}

void AppendText(Bytes& edid, std::uint8_t tag, const std::string& text) {
  Append(edid, {0, 0, 0, text.empty() ? kUnusedTag : tag, 0});
  std::string field = text.empty() ? text : text + '\n';
  field.resize(kMaxEdidText, text.empty() ? '\0' : ' ');
  std::ranges::copy(field, std::back_inserter(edid));
}

}  // namespace

std::vector<std::uint8_t> MakeEdid(const MonitorSettings& settings) {
  Bytes edid{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  Append(edid, {0x47, 0x02, 1, 0});  // The made-up maker "QXB", and its product 1.
  Append(edid, {0, 0, 0, 0});        // No numeric serial.
  Append(edid, {1, 30, 1, 4});       // Week 1 of 2020; version 1.4.
  // Eight bits over DisplayPort, the size, gamma 2.2, and the first timing is the native one.
  Append(edid, {0xA5, settings.size_cm[0], settings.size_cm[1], 120, 0x02});
  AppendChromaticities(edid, settings.panel);
  Append(edid, {0, 0, 0});              // No established timings,
  edid.resize(edid.size() + 16, 0x01);  // and no standard ones.
  if (std::ranges::max(settings.pixels) <= kMaxTimingPixels) {
    AppendTiming(edid, settings);
  } else {
    AppendText(edid, kUnusedTag, {});
  }
  AppendText(edid, kNameTag, settings.model);
  AppendText(edid, kSerialTag, settings.serial);
  AppendText(edid, kUnusedTag, {});
  Append(edid, {0});  // No extension blocks.
  Append(edid, {-std::accumulate(edid.begin(), edid.end(), 0)});
  return edid;
}

}  // namespace Bench
