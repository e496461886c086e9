// The displays of the desktop: their names, places, EDIDs and gamma ramps.
#pragma once

#include <QRect>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Core/Seam.h"

namespace Platform {

struct Display {
  std::string name;  // Equals QScreen::name().
  std::string key;   // Addresses this display, and no other, at every seam.
  QRect rectangle;   // In Qt's desktop coordinates.
  std::vector<std::uint8_t> edid;
};

inline constexpr int kGammaRampSize = 256;
// 65280 is 255 × 256; a greater entry gives no more drive.
inline constexpr int kGammaRampFullScale = 65280;

// Red, green and blue.
using GammaRamp = std::array<std::array<std::uint16_t, kGammaRampSize>, 3>;

// Entry i is i × 256.
[[nodiscard]] GammaRamp LinearGammaRamp();

class Displays {
 public:
  virtual ~Displays() = default;

  // The displays that are switched on. Call it on the GUI thread.
  [[nodiscard]] virtual std::vector<Display> List() = 0;

  // From any thread.
  [[nodiscard]] virtual bool SetGammaRamp(const std::string& key, const GammaRamp& ramp) = 0;

  // Whether a Wayland compositor owns the displays. It keeps their gamma ramps to itself, also
  // where it shows the program an X server, so that SetGammaRamp fails. From any thread.
  [[nodiscard]] virtual bool IsWaylandSession() = 0;
};

// Empty until the desktop or the bench is installed.
Seam<Displays>& DisplaysSeam();

}  // namespace Platform
