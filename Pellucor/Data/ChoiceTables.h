// What the standard choices stand for: one row for each, in the order of its enumeration. The
// native and custom choices, which follow them there, have no fixed value and so no row.
#pragma once

#include <array>
#include <cstddef>

#include "Calibration/Color/GamutTable.h"
#include "Calibration/Color/WhitePointTable.h"
#include "Calibration/Setting/CalibrationEnum.h"

namespace ChoiceTables {

// The target's code, and the entry of WhitePointTable or GamutTable.
struct StandardRow {
  int code;
  int table_key;
};

// The target's code, the curve type of GammaValue, and the curve's first parameter.
struct GammaRow {
  int code;
  int curve_type;
  double exponent;
};

inline constexpr std::array<int, 6> kLuminances = {80, 100, 120, 160, 200, 250};

inline constexpr std::array<StandardRow, 6> kWhitePoints = {{
    {50, WhitePointTable::kIccD50},
    {55, WhitePointTable::kD55},
    {63, WhitePointTable::kDci},
    {65, WhitePointTable::kD65},
    {75, WhitePointTable::kD75},
    {93, WhitePointTable::k9300K},
}};

inline constexpr std::array<StandardRow, 6> kGamuts = {{
    {1, GamutTable::kSrgb},
    {14, GamutTable::kAdobeRgb},
    {15, GamutTable::kEbu},
    {17, GamutTable::kRec709},
    {16, GamutTable::kSmpteC},
    {19, GamutTable::kP3D65},
}};

inline constexpr std::array<GammaRow, 10> kGammas = {{
    {ColorSupport::kGamma160, GammaValue::kPower, 1.6},
    {ColorSupport::kGamma180, GammaValue::kPower, 1.8},
    {ColorSupport::kGamma200, GammaValue::kPower, 2.0},
    {ColorSupport::kGamma220, GammaValue::kPower, 2.2},
    {ColorSupport::kGamma235, GammaValue::kPower, 2.35},
    {ColorSupport::kGamma240, GammaValue::kPower, 2.4},
    {ColorSupport::kGamma260, GammaValue::kPower, 2.6},
    {ColorSupport::kGammaSrgb, GammaValue::kSrgb, 2.2},
    {ColorSupport::kGammaRec709, GammaValue::kRec709, 2.2},
    {ColorSupport::kGammaDicom, GammaValue::kDicom, 2.2},
}};

// Null for a choice that has no row.
template <typename Row, std::size_t kSize, typename Choice>
constexpr const Row* FindRow(const std::array<Row, kSize>& table, Choice choice) {
  const auto index = static_cast<std::size_t>(choice);
  return index < kSize ? &table[index] : nullptr;
}

}  // namespace ChoiceTables
