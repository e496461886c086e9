/*
 * Builds the linear ramp and holds the one seam for displays.
 */
#include "Platform/Displays.h"

namespace Platform {

GammaRamp LinearGammaRamp() {
  GammaRamp ramp;
  for (auto& channel : ramp) {
    for (int level = 0; level < kGammaRampSize; ++level) {
      // Level 255 gives 65280, which still fits in 16 bits.
      channel[level] = static_cast<std::uint16_t>(level * 256);
    }
  }
  return ramp;
}

Seam<Displays>& DisplaysSeam() {
  static Seam<Displays> seam;
  return seam;
}

}  // namespace Platform
