// Coverage and the common gamut of two triangles in the chromaticity diagram.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "Calibration/Color/CommonGamut.h"
#include "Calibration/Color/TlPolygon.h"

namespace {

const TlTriangle kSrgb(0.64, 0.33, 0.30, 0.60, 0.15, 0.06);
const TlTriangle kAdobe(0.64, 0.33, 0.21, 0.71, 0.15, 0.06);
const TlTriangle kP3(0.680, 0.320, 0.265, 0.690, 0.150, 0.060);
const TlTriangle kRec2020(0.708, 0.292, 0.170, 0.797, 0.131, 0.046);
const TlTriangle kUnit(0, 0, 1, 0, 0, 1);

// Gives each primary its own luminance, so that a test can see whose luminance a result carries.
// The white stays at its default value.
Gamut GamutOf(const TlTriangle& t) {
  return {YxyToXYZ({0.2, t[0].x, t[0].y}), YxyToXYZ({0.7, t[1].x, t[1].y}),
          YxyToXYZ({0.1, t[2].x, t[2].y}), TL::XYZ(), GammaValue()};
}

// Drops the luminances again, so that gamuts can be compared by their chromaticities alone.
TlTriangle TriangleOf(const Gamut& gamut) {
  const TL::xyz r(gamut.red);
  const TL::xyz g(gamut.green);
  const TL::xyz b(gamut.blue);
  return {r.x, r.y, g.x, g.y, b.x, b.y};
}

// Compares corner by corner in order, so two equal triangles with their corners in another order
// count as far apart.
double FarthestCorner(const TlTriangle& a, const TlTriangle& b) {
  double farthest = 0.0;
  for (int i = 0; i < 3; ++i) {
    farthest = std::max(farthest, std::hypot(a[i].x - b[i].x, a[i].y - b[i].y));
  }
  return farthest;
}

TEST(TlTriangle, GivesTheKnownCoverageOfTheStandardGamuts) {
  // The share is the overlap divided by the area of the covered triangle. The sRGB triangle lies
  // within the Adobe one, which gives 0.11205 / 0.15115 = 0.741317. The P3 triangle is not quite
  // covered by Rec. 2020, because its red at (0.68, 0.32) lies above the red-green edge, which
  // passes x = 0.68 at y = 0.3183.
  for (const auto& [covered, by, share] : {std::tuple(kAdobe, kSrgb, 0.741317),
                                           {kP3, kSrgb, 0.737171},
                                           {kP3, kRec2020, 0.999801},
                                           {kRec2020, kP3, 0.71729},
                                           {kSrgb, kAdobe, 1.0},
                                           {kSrgb, kSrgb, 1.0}}) {
    EXPECT_NEAR(by.CoverageArea(covered) / covered.Area(), share, 1e-6);
  }
}

TEST(TlTriangle, FindsTheOverlapsCornersAndArea) {
  struct Case {
    TlTriangle a;
    TlTriangle b;
    int corners;
    double area;
  };
  // The first pair forms a six-pointed star: each triangle has area 6 and loses three tips of 2/3,
  // which leaves 4. The others are the same triangle in another order, two triangles with one
  // common edge, a triangle shrunk to a point inside and outside the other, and a separate one.
  // Corners found more than once must count once, or the second pair would have more than 3.
  for (const auto& [a, b, corners, area] : {Case{{0, 0, 4, 0, 2, 3}, {0, 2, 4, 2, 2, -1}, 6, 4.0},
                                            {kUnit, {0, 1, 1, 0, 0, 0}, 3, 0.5},
                                            {kUnit, {1, 0, 0, 1, 1, 1}, 2, 0.0},
                                            {kUnit, {0.2, 0.2, 0.2, 0.2, 0.2, 0.2}, 1, 0.0},
                                            {kUnit, {2, 2, 2, 2, 2, 2}, 0, 0.0},
                                            {kUnit, {2, 2, 3, 2, 2, 3}, 0, 0.0}}) {
    // The overlap must not depend on which triangle is asked.
    for (const auto& [first, second] : {std::pair(a, b), std::pair(b, a)}) {
      TlPolygon overlap = first.CalculatePolygonvertex(second);
      // The corners are collected in no useful order, and Area needs them in order around the
      // polygon.
      overlap.SortVertice();
      EXPECT_EQ(overlap.Size(), corners);
      EXPECT_NEAR(overlap.Area(), area, 1e-12);
      EXPECT_NEAR(first.CoverageArea(second), area, 1e-12);
    }
  }
}

TEST(TlTriangle, CoversRightlyWhenACornerLiesOnAnEdge) {
  // Each triangle has a corner on an edge of the other: (0.6, 0.4) is the midpoint of an edge of
  // a, and (0.1, 0.1) lies on the lower edge of b. Losing either would change the area.
  const TlTriangle a(0.1, 0.1, 0.5, 0.6, 0.7, 0.2);
  const TlTriangle b(0.7, 0.1, 0.6, 0.4, 0.0, 0.1);
  EXPECT_NEAR(a.CoverageArea(b), 0.0724, 1e-4);
  EXPECT_NEAR(b.CoverageArea(a), 0.0724, 1e-4);
}

TEST(TlPolygon, SortsVerticesStraightAboveAndBelowTheCentroid) {
  // Two corners have the same x as the centroid, where a slope dy/dx would divide by zero.
  TlPolygon diamond({{0, 1}, {0, -1}, {1, 0}, {-1, 0}});
  diamond.SortVertice();
  EXPECT_EQ(diamond.Area(), 2.0);
  // The order runs counterclockwise from the lowest corner, and the index after the last corner
  // leads back to the first, which closes the outline.
  EXPECT_EQ(diamond[0], (TlPoint{0, -1}));
  EXPECT_EQ(diamond[1], (TlPoint{1, 0}));
  EXPECT_EQ(diamond[4], diamond[0]);
}

TEST(CommonGamut, MeasuresAreasAndGivesNoNanForCollinearPoints) {
  EXPECT_FLOAT_EQ(TriangleArea({0, 0}, {3, 0}, {0, 4}), 6.0F);
  EXPECT_NEAR(CalculateGamutAreaRatio(GamutOf(kAdobe), GamutOf(kSrgb)), 0.741317, 1e-5);
  const QPointF from(0.64, 0.33);
  const QPointF to(0.15, 0.06);
  for (int i = 1; i < 100; ++i) {
    // The comparison is false for NaN, so it also fails if rounding spoils the area of these
    // points on one line.
    EXPECT_LT(TriangleArea(from, from + (to - from) * i / 100.0, to), 1e-4F) << i;
  }
}

TEST(CommonGamut, TakesTheOverlapsCornersWithTheFirstGamutsRolesAndLuminances) {
  TL::Yxy red;
  TL::Yxy green;
  TL::Yxy blue;
  // The second gamut lies inside the first, with its corners in another order.
  ASSERT_TRUE(CalculateCommonPrimaries(red, green, blue, {0.2, 0.68, 0.32}, {0.7, 0.265, 0.69},
                                       {0.1, 0.15, 0.06}, {9, 0.2, 0.15}, {9, 0.6, 0.33},
                                       {9, 0.3, 0.6}));
  EXPECT_LT(FarthestCorner({red.x, red.y, green.x, green.y, blue.x, blue.y},
                           {0.6, 0.33, 0.3, 0.6, 0.2, 0.15}),
            1e-9);
  // The luminances come from the first gamut. The 9 of the second must not appear.
  EXPECT_EQ((std::array{red.Y, green.Y, blue.Y}), (std::array{0.2, 0.7, 0.1}));
}

TEST(CommonGamut, IsRefusedWithoutAnOverlapThatHasArea) {
  const Gamut far = GamutOf({0.05, 0.8, 0.1, 0.8, 0.08, 0.7});
  // This triangle shares the red-blue edge of kSrgb but lies on its other side, so the two touch
  // along a line without area.
  const Gamut on_an_edge = GamutOf({0.64, 0.33, 0.15, 0.06, 0.5, 0.1});
  for (const Gamut& other : {far, on_an_edge, Gamut()}) {
    // The output starts with a known gamut, since a refusal must leave it unchanged.
    Gamut common = GamutOf(kP3);
    EXPECT_FALSE(CalculateCommonGamut(common, GamutOf(kSrgb), other));
    EXPECT_FALSE(CalculateCommonGamut(common, other, GamutOf(kSrgb)));
    EXPECT_EQ(common, GamutOf(kP3));
  }
}

TEST(CommonGamut, IsTheInnerGamutWhenTwoShareCornersAndAnEdge) {
  // The sRGB triangle lies within both others, so it is the expected result in either order. It
  // shares red, blue and the edge between them with kAdobe, but only blue with kP3.
  for (const auto& [first, second] :
       {std::pair(kSrgb, kAdobe), {kAdobe, kSrgb}, {kSrgb, kP3}, {kP3, kSrgb}}) {
    Gamut common;
    ASSERT_TRUE(CalculateCommonGamut(common, GamutOf(first), GamutOf(second)));
    EXPECT_LT(FarthestCorner(TriangleOf(common), kSrgb), 1e-9);
  }
}

TEST(CommonGamut, StaysAtTheTargetForAPanelThatDiffersFromItByLittle) {
  std::mt19937 random(1);
  // Almost equal triangles have almost parallel edges, whose crossing can jump far along the edge
  // for a tiny change. The distances therefore run from none, through about one rounding step of a
  // double at 1e-16, to a clear difference.
  for (const double distance : {0.0, 1e-16, 1e-14, 1e-12, 1e-10, 1e-8, 1e-6, 1e-4, 1e-2}) {
    std::uniform_real_distribution offset(-distance, distance);
    for (int i = 0; i < 300; ++i) {
      TlTriangle panel = kSrgb;
      for (int corner = 0; corner < 3; ++corner) {
        panel[corner] = {panel[corner].x + offset(random), panel[corner].y + offset(random)};
      }
      Gamut common;
      ASSERT_TRUE(CalculateCommonGamut(common, GamutOf(kSrgb), GamutOf(panel))) << distance;
      // The corners may move by a small multiple of the offset, plus a floor for rounding that
      // alone counts at the smallest distances.
      ASSERT_LT(FarthestCorner(TriangleOf(common), kSrgb), 8 * distance + 1e-6) << distance;
      ASSERT_NEAR(panel.CoverageArea(kSrgb), kSrgb.Area(), 3 * distance + 1e-12) << distance;
    }
  }
}

}  // namespace
