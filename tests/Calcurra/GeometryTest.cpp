/*
 * Pins down the plane geometry by small cases with known answers: points, lines and segments,
 * polygons, and the overlap of triangles. They build on each other, as an overlap is a polygon
 * whose corners must be sorted before its area is taken. Many cases fix what happens at an edge,
 * such as shared ends, points in place of segments, empty polygons and indices out of range. A
 * random test at the end compares areas on a grid of tenths with the same shapes on whole numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <random>

#include "Calcurra/TlLine.h"
#include "Calcurra/TlPoint3D.h"
#include "Calcurra/TlTriangle.h"

inline namespace TlCalcurra {

// GoogleTest looks for this function in the namespace of the printed type, so it has to stand
// here.
void PrintTo(const TlPoint& p, std::ostream* p_out) { *p_out << "(" << p.x << ", " << p.y << ")"; }

}  // namespace TlCalcurra

namespace {

using Points = std::vector<TlPoint>;

// An empty polygon still hands out an element for index 0, so the address is valid and the range
// is empty.
Points Vertices(const TlPolygon& polygon) { return {&polygon[0], &polygon[0] + polygon.size()}; }

TEST(TlPoint, CalculatesWrapsItsIndexAndOrdersByDistance) {
  EXPECT_EQ(((TlPoint(1, 2) + TlPoint(4, 1)) * 3 - TlPoint(1, 1)) / 2, TlPoint(7, 4));
  // Indices wrap in both directions: 2 is x again, and -1 is y.
  EXPECT_EQ(TlPoint(3, 4)[2], 3);
  EXPECT_EQ(TlPoint(3, 4).at(-1), 4);
  EXPECT_TRUE(TlPoint(3, 4) < TlPoint(0, -6));
  // The order goes by distance from the origin, here 5 for both. Neither is less, though the
  // points differ.
  EXPECT_FALSE(TlPoint(3, 4) < TlPoint(5, 0) || TlPoint(5, 0) < TlPoint(3, 4));

  // The missing third coordinate becomes 0: (0, 1, 3) doubled is (0, 2, 6).
  const TlPoint3D p = (TlPoint3D(1, 2, 3) - TlPoint3D(std::vector{1.0, 1.0})) * 2;
  EXPECT_THAT((std::vector{p[0], p[4], p[2]}), testing::ElementsAre(0, 2, 6));
  EXPECT_TRUE(TlPoint3D(4, 4, 0) < p);
}

TEST(TlPoint, LiesBetweenTheEndsOfAClosedSegment) {
  for (const double t : {-1.0, 0.0, 1.0, 2.0, 3.0}) {
    EXPECT_TRUE(TlPoint(t, t).IsSameline({0, 0}, {2, 2}));
    EXPECT_EQ(TlPoint(t, t).IsBetween({0, 0}, {2, 2}), t >= 0 && t <= 2) << t;
  }
  EXPECT_FALSE(TlPoint(1, 5).IsBetween({0, 0}, {2, 0}));
  // Without the check, a point off the line passes. Callers must already know that it lies on the
  // line, and for a segment of no length that it is the same point.
  EXPECT_TRUE(TlPoint(1, 5).IsBetweenWithoutCheck({0, 0}, {2, 0}));
  EXPECT_TRUE(TlPoint(2, 2).IsBetween({2, 2}, {2, 2}));
  EXPECT_FALSE(TlPoint(1, 5).IsBetween({2, 2}, {2, 2}));
  EXPECT_TRUE(TlPoint(1, 5).IsBetweenWithoutCheck({2, 2}, {2, 2}));
}

TEST(TlLine, TellsSidesAndCrossesOtherLines) {
  const TlLine line(0, 0, 2, 2);
  // 1 is the right side as seen from the first point to the second, and -1 the left.
  EXPECT_EQ(line.CheckSide({1, 0}), 1);
  EXPECT_EQ(line.CheckSide({5, 5}), 0);
  EXPECT_EQ(line.CheckSide({0, 1}), -1);

  // Lines are endless here: the second case meets at (3, 3), beyond the ends of both. Code 0
  // covers parallel lines and also (3, 3) to (4, 4) on the same line, while 2 stands for the same
  // two ends, here in reverse.
  const std::tuple<TlLine, int, TlPoint> cases[] = {{{0, 2, 2, 0}, 1, {1, 1}},
                                                    {{3, 0, 3, 1}, 1, {3, 3}},
                                                    {{0, 1, 2, 3}, 0, {}},
                                                    {{3, 3, 4, 4}, 0, {}},
                                                    {{2, 2, 0, 0}, 2, {}}};
  for (const auto& [other, code, point] : cases) {
    // Starting from (9, 9) shows that the output is overwritten even when there is no single
    // crossing.
    TlPoint out(9, 9);
    EXPECT_EQ(line.LineIntersection(other, out), code);
    EXPECT_EQ(out, point);
  }
}

TEST(TlLine, HandsOutWhereTwoSegmentsMeet) {
  // Segments on one line give two points, the ends of the shared part. If they only touch, the
  // same point comes twice and the count is 2.
  const std::pair<TlLine, Points> cases[] = {{{0, 2, 2, 0}, {{1, 1}}},
                                             {{3, 0, 3, 5}, {}},
                                             {{0, 1, 2, 3}, {}},
                                             {{1, 1, 3, 3}, {{2, 2}, {1, 1}}},
                                             {{0, 0, 1, 1}, {{0, 0}, {1, 1}}},
                                             {{2, 2, 3, 3}, {{2, 2}, {2, 2}}},
                                             {{5, 5, 6, 6}, {{0, 0}, {0, 0}}},
                                             {{1, 1, 1, 1}, {{1, 1}, {1, 1}}},
                                             {{1, 0, 1, 0}, {}}};
  TlPoint* p_out = nullptr;
  for (const auto& [other, expected] : cases) {
    const TlPoint* p_before = p_out;
    const int count = TlLine(0, 0, 2, 2).SegmentIntersection(other, p_out);
    EXPECT_EQ(Points(p_out, p_out + count), expected);
    // With a count of 0 the pointer stays as it was and may still point to an earlier result, so
    // the count has to be read first.
    EXPECT_EQ(p_out == p_before, count == 0);
  }
  // The array belongs to the caller.
  delete[] p_out;
}

TEST(TlPolygon, SortsAnyOrderCounterClockwiseFromStraightBelow) {
  const std::pair<Points, double> shapes[] = {{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, 2},
                                              {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1}};
  for (const auto& [sorted, area] : shapes) {
    // Starts in rising order, so the loop goes through all 24 orders before `found` turns false.
    std::vector order = {0, 1, 2, 3};
    do {
      TlPolygon polygon(
          Points{sorted[order[0]], sorted[order[1]], sorted[order[2]], sorted[order[3]]});
      // Sorts the polygon in place, and the two checks after it rely on that: many of these orders
      // cross themselves before sorting.
      EXPECT_EQ(Vertices(polygon.SortVertice()), sorted);
      EXPECT_EQ(polygon.Area(), area);
      EXPECT_TRUE(polygon.IsNonSelfIntersection());
    } while (std::ranges::next_permutation(order).found);
  }
  EXPECT_FALSE(TlPolygon(Points{{0, 0}, {1, 1}, {1, 0}, {0, 1}}).IsNonSelfIntersection());
}

TEST(TlPolygon, AnIndexOutsideGivesVertexZeroOrTheOrigin) {
  const TlPolygon three({1, 2}, {3, 4}, {5, 7});
  EXPECT_EQ(three[3], TlPoint(1, 2));
  EXPECT_EQ(three[-1], TlPoint(1, 2));
  // The coordinate wraps, so at(1, 2) is the x of vertex 1. For a vertex outside, at(3, 1) gives
  // 1, the x of vertex 0.
  EXPECT_THAT((std::vector{three.at(1, 1), three.at(1, 2), three.at(3, 1)}),
              testing::ElementsAre(4, 3, 1));
  // A default polygon has one vertex, and only an empty list gives none.
  EXPECT_EQ(TlPolygon().size(), 1);

  TlPolygon empty(Points{});
  // The write has no lasting effect, as the next read gives the origin again.
  empty[0] = {5, 5};
  EXPECT_EQ(empty[0], TlPoint());
  EXPECT_EQ(empty.SortVertice().size(), 0);
  EXPECT_EQ(empty.Area(), 0);
}

TEST(TlTriangle, FindsTheCornersAndTheAreaOfAnOverlap) {
  const TlTriangle triangle(0, 0, 4, 0, 0, 4);
  // Orientation is -1 for counter-clockwise, 1 for clockwise and 0 for a flat triangle. The
  // corners are listed in the order in which they are found, so a change to that order fails here
  // although the area stays the same.
  const std::tuple<TlTriangle, int, Points, double> cases[] = {
      {triangle, -1, {{0, 4}, {4, 0}, {0, 0}}, 8},
      {{2, 0, 6, 0, 2, 4}, -1, {{4, 0}, {2, 2}, {2, 0}}, 2},
      {{1, 1, 1, 2, 2, 1}, 1, {{1, 1}, {1, 2}, {2, 1}}, 0.5},
      {{5, 5, 6, 5, 5, 6}, -1, {}, 0},
      {{4, 0, 6, 0, 6, 2}, -1, {{4, 0}}, 0},
      {{1, 0, 3, 0, 2, -1}, 1, {{1, 0}, {3, 0}}, 0},
      {{1, 1, 1, 1, 1, 1}, 0, {{1, 1}}, 0},
      {{5, 5, 5, 5, 5, 5}, 0, {}, 0}};
  for (const auto& [other, orientation, corners, area] : cases) {
    SCOPED_TRACE(testing::PrintToString(Vertices(other)));
    EXPECT_EQ(other.CheckClockwise(), orientation);
    EXPECT_EQ(Vertices(triangle.CalculatePolygonvertex(other)), corners);
    EXPECT_EQ(triangle.CoverageArea(other), area);
    // The area must not depend on which triangle asks, nor on its orientation.
    EXPECT_EQ(other.CoverageArea(triangle), area);
  }

  // Two triangles of area 3√3 form a six-pointed star. They share its inner hexagon, two thirds of
  // each: 2√3.
  const double root = std::sqrt(3);
  const TlTriangle up(0, 2, root, -1, -root, -1);
  const TlTriangle down(0, -2, root, 1, -root, 1);
  EXPECT_EQ(up.CalculatePolygonvertex(down).size(), 6);
  EXPECT_NEAR(up.CoverageArea(down), 2 * root, 1e-14);
}

// On a grid of tenths many vertices lie on an edge up to rounding. Ten times as large, the same
// corners are found without any.
TEST(TlTriangle, TheAreaDoesNotDependOnRoundingAtAnEdge) {
  EXPECT_NEAR(TlTriangle(0.1, 0.1, 0.5, 0.6, 0.7, 0.2).CoverageArea({0.7, 0.1, 0.6, 0.4, 0, 0.1}),
              0.0724, 5e-5);

  std::mt19937 random(7);
  // Whole numbers from 0 to 7 are exact in a double, so the orientation is computed without
  // rounding. Their tenths mostly are not exact.
  const auto draw = [&random] { return TlPoint(random() % 8, random() % 8); };
  const auto shrunk = [](const TlTriangle& t) {
    return TlTriangle(t[0] / 10, t[1] / 10, t[2] / 10);
  };
  for (int i = 0; i < 3000; ++i) {
    const TlTriangle a{draw(), draw(), draw()};
    const TlTriangle b{draw(), draw(), draw()};
    const bool flat = a.CheckClockwise() == 0 || b.CheckClockwise() == 0;
    // Corners come in the order of finding, so they are sorted before the area is taken. A tenth
    // of the size means a hundredth of the area.
    const double area = flat ? 0 : a.CalculatePolygonvertex(b).SortVertice().Area();
    ASSERT_NEAR(shrunk(a).CoverageArea(shrunk(b)), area / 100, 1e-12) << i;
  }
}

}  // namespace
