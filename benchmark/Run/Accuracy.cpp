/*
 * Scores a monitor's simulated light against the run's target. MeasureAccuracy settles the target
 * space once, then passes white and each patch through DeltaE and the brightness over the screen
 * through UniformityPercent. Both take their light from Monitor::TrueLight, with full white at the
 * default position as the common reference.
 */
#include "benchmark/Run/Accuracy.h"

#include <algorithm>
#include <cmath>

#include "Calibration/Algorithm/UniformityGrid.h"
#include "Calibration/Color/ColorDifference.h"
#include "Calibration/Color/RGBToXYZMatrix.h"
#include "benchmark/Run/UnattendedRun.h"

namespace {

constexpr Bench::Signal kWhite{255, 255, 255};

// Without a chosen gamut the panel's own primaries become the target, so a run that cannot change
// them is not charged for them. White and gamma still come from the settings.
Gamut TargetSpace(const Bench::PanelSettings& panel, const RunSettings& settings) {
  const Gamut space = settings.ToTarget().GetUserTargetColorSpace();
  if (settings.gamut) return space;
  const auto chromaticity = [](const Bench::PanelSettings::Chromaticity& xy) {
    // The three coordinates sum to 1: x 0.685 and y 0.310 leave 0.005 for z.
    return TL::xyz(xy[0], xy[1], 1.0 - xy[0] - xy[1]);
  };
  return {chromaticity(panel.red), chromaticity(panel.green), chromaticity(panel.blue), space.white,
          space.gamma};
}

double DeltaE(const Bench::Monitor& monitor, const Gamut& space, const RGBPattern& patch) {
  const double gamma = space.gamma.GetExponent();
  const TL::XYZ wanted = VectorToXYZ(MultiplyMatrix3x3Vector(
      VectorToMatrix3x3(GetGamutRGBToXYZMatrix(space, 0)),
      {std::pow(patch.r, gamma), std::pow(patch.g, gamma), std::pow(patch.b, gamma)}));
  // The monitor takes 8-bit levels while the wanted colour keeps the exact fraction, so rounding
  // counts towards the difference: 0.5 is shown as level 128.
  const Bench::Xyz light =
      monitor.TrueLight({qRound(patch.r * 255), qRound(patch.g * 255), qRound(patch.b * 255)});
  const TL::XYZ shown = RelativeXYZ({light.X, light.Y, light.Z}, monitor.TrueLight(kWhite).Y);
  return CalculateDeltaE2000(XYZToLab(wanted, space.white), XYZToLab(shown, space.white));
}

double UniformityPercent(const Bench::Monitor& monitor, CalibrationEnum::UniformityMode mode) {
  using enum CalibrationEnum::UniformityMode;
  const auto grid = mode == Off ? Grid3x3 : mode;
  const double centre = monitor.TrueLight(kWhite).Y;
  double largest = 0.0;
  for (const auto& position : GetUniformityPositions(grid)) {
    const double luminance = monitor.TrueLight(kWhite, PlaceOf(position, grid)).Y;
    // With 120 cd/m² at the centre, a position at 108 gives 0.1, returned as 10 percent. Brighter
    // positions count the same way.
    largest = std::max(largest, std::abs(luminance / centre - 1.0));
  }
  return 100.0 * largest;
}

}  // namespace

Accuracy MeasureAccuracy(const Bench::Monitor& monitor, const RunSettings& settings) {
  const Gamut space = TargetSpace(monitor.Settings().panel, settings);
  std::vector<RGBPattern> patches = PatternIEC61966().patterns;
  if (settings.type == CalibrationType::Software) {
    // This has to come before the loop below, which divides by the number of patches left.
    std::erase_if(patches,
                  [](const auto& patch) { return patch.color_type != PatternColorType::Gray; });
  }
  Accuracy accuracy{.white_de = DeltaE(monitor, space, {1.0, 1.0, 1.0}),
                    .luminance = monitor.TrueLight(kWhite).Y,
                    .uniformity_percent = UniformityPercent(monitor, settings.uniformity)};
  for (const RGBPattern& patch : patches) {
    const double delta_e = DeltaE(monitor, space, patch);
    accuracy.mean_de += delta_e / static_cast<double>(patches.size());
    accuracy.max_de = std::max(accuracy.max_de, delta_e);
  }
  return accuracy;
}
