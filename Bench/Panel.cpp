/*
 * Models panel light as the sum of three primaries. Primaries splits the white among them by their
 * chromaticities; PanelLight scales each share by backlight, shading, gain and drive response.
 * Settings without valid primaries give no light.
 */
#include "Bench/Panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Bench {
namespace {

using Chromaticity = PanelSettings::Chromaticity;

// Twice the signed area.
double Area(const Chromaticity& a, const Chromaticity& b, const Chromaticity& c) {
  return (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]);
}

// The sine bends the curve but leaves 0, 0.5 and 1 in place: drive 0.25 with bend 0.5 becomes
// about 0.17 before gamma is applied. The max keeps pow from a negative base.
double Response(double drive, double gamma, double bend) {
  constexpr double kTurn = 2 * std::numbers::pi;
  return std::pow(std::max(0.0, drive - bend * std::sin(kTurn * drive) / kTurn), gamma);
}

// Falls with the square of the distance from the centre, where it is 1; in a corner u * u + v * v
// is 2, which leaves 1 - falloff.
double Shading(double falloff, Position position) {
  const double u = 2 * position.x - 1;
  const double v = 2 * position.y - 1;
  return 1 - falloff * (u * u + v * v) / 2;
}

}  // namespace

std::optional<std::array<Xyz, 3>> Primaries(const PanelSettings& panel) {
  const std::array corners{panel.red, panel.green, panel.blue};
  const double whole = Area(panel.red, panel.green, panel.blue);
  if (whole == 0 || panel.white[1] <= 0) return std::nullopt;

  std::array<Xyz, 3> primaries;
  for (std::size_t channel = 0; channel < 3; ++channel) {
    // The white's barycentric coordinate is this primary's share of its X + Y + Z, which is 1 / y.
    const double share =
        Area(panel.white, corners[(channel + 1) % 3], corners[(channel + 2) % 3]) / whole;
    // The winding of the corners cancels out in the quotient, so a share of 0 or less means a
    // white on or beyond an edge.
    if (share <= 0) return std::nullopt;
    const double sum = share / panel.white[1];
    const auto [x, y] = corners[channel];
    primaries[channel] = {sum * x, sum * y, sum * (1 - x - y)};
  }
  return primaries;
}

Xyz PanelLight(const PanelSettings& panel, const Channels& drive, int brightness, Position position,
               const Channels& gain) {
  const auto primaries = Primaries(panel);
  if (!primaries) return {};
  const double luminance = std::lerp(panel.luminance[0], panel.luminance[1], brightness / 100.0) *
                           Shading(panel.falloff, position);
  // What still passes at drive 0: a contrast of 1000 leaves a thousandth of the luminance, while
  // full drive still reaches all of it.
  const double leak = 1 / panel.contrast;
  Xyz light;
  for (std::size_t channel = 0; channel < 3; ++channel) {
    const double response = Response(drive[channel], panel.gamma[channel], panel.bend[channel]);
    const double amount = luminance * gain[channel] * (leak + (1 - leak) * response);
    light.X += amount * (*primaries)[channel].X;
    light.Y += amount * (*primaries)[channel].Y;
    light.Z += amount * (*primaries)[channel].Z;
  }
  return light;
}

}  // namespace Bench
