// One test patch: three drives from 0 to 1 and their classification.
#pragma once

#include <cstdint>

// The values are stored in calibration records. White counts as grey.
enum class PatternColorType : std::int32_t {
  Gray = 0,
  Black = 1,
  Red = 3,
  Green = 4,
  Blue = 5,
  Mixed = 6,
};

struct RGBPattern {
  RGBPattern() = default;
  // Stores each component divided by `scale` (255 for eight-bit codes) and classifies them.
  RGBPattern(double red, double green, double blue, double scale = 1.0);

  // To be called after changing a component.
  void UpdateColorType();
  // Compares exactly.
  bool HasComponents(double red, double green, double blue) const {
    return r == red && g == green && b == blue;
  }
  bool operator==(const RGBPattern&) const = default;

  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
  PatternColorType color_type = PatternColorType::Black;
};

// The 8-bit level, 0 to 255, at which the patch window shows a drive. It is truncated: the engine
// files each reading under the level that was shown.
[[nodiscard]] int ShownLevel(double drive);
