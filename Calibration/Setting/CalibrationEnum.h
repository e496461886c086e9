// The codes that describe a run. Their values are stored in settings and records.
#pragma once

#include <cstdint>

enum class CalibrationType : int { Hardware = 0, Software = 1, Verification = 2 };

namespace CalibrationEnum {

// The number of a calibration slot of the monitor.
using CalibrationMode = int;

// Columns in the high byte, rows in the low byte.
enum class UniformityMode : std::int32_t {
  Off = 0,
  Grid3x3 = 0x0303,
  Grid5x5 = 0x0505,
  Grid7x3 = 0x0703,
};

struct UniformityPosition {
  // The order of the centre when it is shown once more after the last position.
  static constexpr std::int32_t kClosingOrder = 255;

  bool operator==(const UniformityPosition&) const = default;

  std::int32_t row = 0;
  std::int32_t column = 0;
  std::int32_t order = 0;       // Place in the measuring order.
  std::int32_t upper_part = 0;  // 1 at or above the centre row.
};

}  // namespace CalibrationEnum

namespace ColorSupport {

// Tone-curve codes; those of the power curves are the exponent times 100.
enum SupportGamma : int {
  kGammaUser = -1,
  kGamma100 = 100,
  kGamma160 = 160,
  kGamma180 = 180,
  kGamma200 = 200,
  kGamma220 = 220,
  kGamma235 = 235,
  kGamma240 = 240,
  kGamma260 = 260,
  kGammaSrgb = 900,
  kGammaRec709 = 910,
  kGammaDicom = 911,
};

}  // namespace ColorSupport
