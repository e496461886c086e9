/*
 * Compares gamuts as triangles in the xy plane and finds a triangle that fits inside both. The
 * primaries are projected to xy, the two triangles are intersected, and the largest triangle on
 * the corners of the overlap is kept. Its corners are then matched to red, green and blue of the
 * first gamut, which also supplies the luminances.
 */
#include "Calibration/Color/CommonGamut.h"

#include <QLineF>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

double Distance(const QPointF& from, const QPointF& to) { return QLineF(from, to).length(); }

QPolygonF TriangleOf(const Gamut& gamut) {
  QPolygonF triangle;
  for (const TL::XYZ& primary : {gamut.red, gamut.green, gamut.blue}) {
    const TL::xyz chromaticity(primary);
    triangle << QPointF(chromaticity.x, chromaticity.y);
  }
  return triangle;
}

double AreaOf(const QPolygonF& triangle) {
  return TriangleArea(triangle[0], triangle[1], triangle[2]);
}

// The first of the largest triangles on the vertices; empty when there are fewer than three.
QPolygonF LargestTriangle(const QPolygonF& vertices) {
  QPolygonF largest;
  for (int i = 0; i < vertices.size(); ++i) {
    for (int j = i + 1; j < vertices.size(); ++j) {
      for (int k = j + 1; k < vertices.size(); ++k) {
        const QPolygonF candidate({vertices[i], vertices[j], vertices[k]});
        // The strict comparison keeps the earlier candidate on a tie, so the result depends on the
        // order of the vertices.
        if (largest.isEmpty() || AreaOf(candidate) > AreaOf(largest)) largest = candidate;
      }
    }
  }
  return largest;
}

Gamut GamutOf(const TL::Yxy& red, const TL::Yxy& green, const TL::Yxy& blue) {
  // The last two members are placeholders, since only the primaries are read on this path.
  return {YxyToXYZ(red), YxyToXYZ(green), YxyToXYZ(blue), TL::XYZ(), GammaValue()};
}

}  // namespace

float TriangleArea(const QPointF& a, const QPointF& b, const QPointF& c) {
  const auto ab = static_cast<float>(Distance(a, b));
  const auto ac = static_cast<float>(Distance(a, c));
  const auto bc = static_cast<float>(Distance(b, c));
  // Half the perimeter. Sides of 3, 4 and 5 give s = 6, a product of 36 and an area of 6.
  const float s = (ab + ac + bc) * 0.5F;
  // Rounding can take the product of nearly collinear points below 0.
  const float product = std::max((s - ab) * s * (s - ac) * (s - bc), 0.0F);
  return static_cast<float>(std::sqrt(static_cast<double>(product)));
}

double CalculateGamutAreaRatio(const Gamut& first, const Gamut& second) {
  return AreaOf(TriangleOf(second)) / AreaOf(TriangleOf(first));
}

QPolygonF MatchTriangleVertices(const QPolygonF& reference, const QPolygonF& triangle) {
  const auto total_distance = [&](const std::array<int, 3>& order) {
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) sum += Distance(reference[i], triangle[order[i]]);
    // Rounded to float, so orders whose sums differ only by tiny rounding errors count as equal
    // and the earlier one stays.
    return static_cast<float>(sum);
  };
  std::array order{0, 1, 2};
  std::array best = order;
  // Starting from the sorted order, this visits the other five permutations and stops when the
  // sequence wraps round.
  while (std::ranges::next_permutation(order).found) {
    if (total_distance(order) < total_distance(best)) best = order;
  }
  return QPolygonF({triangle[best[0]], triangle[best[1]], triangle[best[2]]});
}

bool CalculateCommonGamut(Gamut& common, const Gamut& first, const Gamut& second) {
  const QPolygonF first_triangle = TriangleOf(first);
  QPolygonF overlap = first_triangle.intersected(TriangleOf(second));
  // A closed polygon repeats its first point at the end. Dropping the copy leaves each corner once
  // for the search, which has at most 20 triples to try for the six corners two triangles can
  // produce.
  if (overlap.isClosed()) overlap.removeLast();
  const QPolygonF largest = LargestTriangle(overlap);
  if (largest.isEmpty()) return false;

  // The overlap's corners come in no particular colour order, so without this step red could
  // receive the green corner.
  const QPolygonF corners = MatchTriangleVertices(first_triangle, largest);
  common.red = YxyToXYZ({first.red.Y, corners[0].x(), corners[0].y()});
  common.green = YxyToXYZ({first.green.Y, corners[1].x(), corners[1].y()});
  common.blue = YxyToXYZ({first.blue.Y, corners[2].x(), corners[2].y()});
  return true;
}

bool CalculateCommonPrimaries(TL::Yxy& red, TL::Yxy& green, TL::Yxy& blue, const TL::Yxy& first_red,
                              const TL::Yxy& first_green, const TL::Yxy& first_blue,
                              const TL::Yxy& second_red, const TL::Yxy& second_green,
                              const TL::Yxy& second_blue) {
  // The result is gathered in a local gamut, so the outputs stay untouched on failure, and the
  // inputs are copied before an output is written.
  Gamut common;
  if (!CalculateCommonGamut(common, GamutOf(first_red, first_green, first_blue),
                            GamutOf(second_red, second_green, second_blue))) {
    return false;
  }
  red = XYZToYxy(common.red);
  green = XYZToYxy(common.green);
  blue = XYZToYxy(common.blue);
  return true;
}
