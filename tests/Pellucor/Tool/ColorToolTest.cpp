/*
 * Compares the colour calculations with published chromaticities and with areas worked out by
 * hand. Covered are the overlap of two gamut triangles, the test whether a chromaticity is
 * physically possible, and the conversion between colour temperature and chromaticity in both
 * directions.
 */
#include "Pellucor/Tool/ColorTool.h"

#include <gtest/gtest.h>

#include "tests/support/ChromaticityMatchers.h"

namespace {

Gamut Triangle(const Primaries& corners) {
  // X + Y + Z is made 1, so the chromaticity of each corner is exactly the pair given.
  const auto color = [](const Xy& xy) { return TL::XYZ(xy[0], xy[1], 1 - xy[0] - xy[1]); };
  return {color(corners[0]), color(corners[1]), color(corners[2]), {}, {}};
}

TEST(ColorTool, CoverageIsTheShareOfTheFirstTriangleThatLiesInTheSecond) {
  const Gamut srgb = Triangle(Published::kSrgb);
  const Gamut adobe_rgb = Triangle(Published::kAdobeRgb);
  // sRGB lies wholly inside Adobe RGB; their areas are 0.11205 and 0.15115.
  EXPECT_NEAR(ColorTool::EstimatedCoveragePercentage(srgb, adobe_rgb), 1.0, 1e-9);
  EXPECT_NEAR(ColorTool::EstimatedCoveragePercentage(adobe_rgb, srgb), 0.11205 / 0.15115, 1e-9);

  const Gamut outside = Triangle({{{0.1, 0.7}, {0.1, 0.8}, {0.05, 0.7}}});
  // The three corners lie on x = y and are exact in binary, so the area is exactly 0. As the first
  // triangle it is the divisor, and the answer must be 0 rather than NaN.
  const Gamut line = Triangle({{{0.25, 0.25}, {0.375, 0.375}, {0.3125, 0.3125}}});
  for (const Gamut& gamut : {outside, line, Gamut()}) {
    EXPECT_EQ(ColorTool::EstimatedCoveragePercentage(gamut, srgb), 0.0);
  }
}

TEST(ColorTool, KnowsWhichChromaticitiesLightCanHave) {
  for (const auto& [x, y] : {Published::kD65, Xy{0.17, 0.79}, Xy{0.15, 0.04}, Xy{0.69, 0.30}}) {
    EXPECT_TRUE(ColorTool::IsInGamut({.x = x, .y = y})) << x << ' ' << y;
  }
  // The second lies below the purple line.
  for (const auto& [x, y] : {Xy{0.8, 0.6}, Xy{0.5, 0.1}, Xy{0.02, 0.1}, Xy{NAN, NAN}}) {
    EXPECT_FALSE(ColorTool::IsInGamut({.x = x, .y = y})) << x << ' ' << y;
  }
}

TEST(ColorTool, ConvertsBetweenTheCieDaylightWhitesAndTheirTemperatures) {
  const std::pair<double, Xy> whites[] = {
      {5003, Published::kD50}, {6504, Published::kD65}, {7504, {0.2990, 0.3149}}};
  for (const auto& [kelvin, xy] : whites) {
    EXPECT_THAT(xyzToXYZ(ColorTool::CctToChromaticity(kelvin), 1), HasXy(xy));
    const TL::xyz white(xy[0], xy[1], 0);
    EXPECT_NEAR(ColorTool::ChromaticityToCct(white, 0), kelvin, 10);
    EXPECT_NEAR(ColorTool::ChromaticityToCct(white, 1), kelvin, 10);
    // The second argument picks the method: 0 and 1 are tried here, 2 below, and the unknown 3
    // gives 0.
    EXPECT_EQ(ColorTool::ChromaticityToCct(white, 3), 0);
  }
  // A black body of 100000 K.
  EXPECT_NEAR(ColorTool::ChromaticityToCct({0.24258, 0.23802, 0}, 2), 100000, 3000);
  // The range takes in 4000 K but neither 3999 K nor 25000 K, for which x is 0.
  EXPECT_GT(ColorTool::CctToChromaticity(4000).x, 0);
  EXPECT_EQ(ColorTool::CctToChromaticity(3999).x, 0);
  EXPECT_EQ(ColorTool::CctToChromaticity(25000).x, 0);
}

}  // namespace
