/*
 * Wraps vertex lists around the PlaneGeometry routines, which do the sorting, area and overlap
 * work. Triangles are handed over as three corners and results come back as points. An overlap
 * polygon comes unordered, so call SortVertice on it before Area.
 */
#include "Calibration/Color/TlPolygon.h"

#include <algorithm>
#include <utility>

#include "Calcurra/PlaneGeometry.h"

namespace {

PlaneGeometry::Triangle<TlPoint> Corners(const TlTriangle& triangle) {
  return {triangle[0], triangle[1], triangle[2]};
}

}  // namespace

TlPolygon::TlPolygon(const TlPoint* points, const int& count)
    : points_(points, points + std::max(count, 0)) {}

TlPolygon::TlPolygon(const TlPoint& a, const TlPoint& b, const TlPoint& c) : points_{a, b, c} {}

TlPolygon::TlPolygon(std::vector<TlPoint> points) : points_(std::move(points)) {}

TlPoint& TlPolygon::operator[](int index) {
  // On a triangle, both -1 and 3 lead to vertex 0, so a write through a wrong index changes that
  // vertex. With no vertices, at(0) throws.
  return points_.at(index >= 0 && index < Size() ? index : 0);
}

const TlPoint& TlPolygon::operator[](int index) const {
  return points_.at(index >= 0 && index < Size() ? index : 0);
}

void TlPolygon::SortVertice() { PlaneGeometry::SortCounterClockwise(points_); }

double TlPolygon::Area() const { return PlaneGeometry::PolygonArea(points_); }

TlTriangle::TlTriangle() : TlTriangle(0.0, 0.0, 0.0, 0.0, 0.0, 0.0) {}

TlTriangle::TlTriangle(double x1, double y1, double x2, double y2, double x3, double y3)
    : TlPolygon({x1, y1}, {x2, y2}, {x3, y3}) {}

void TlTriangle::MakeClockwise() {
  // Overwrites the corners in place, which relies on the three vertices that each TlTriangle
  // constructor supplies.
  std::ranges::copy(PlaneGeometry::Clockwise(Corners(*this)), points_.begin());
}

bool TlTriangle::ContainsPoint(const TlPoint& point) const {
  return PlaneGeometry::Contains(Corners(*this), point);
}

TlPolygon TlTriangle::CalculatePolygonvertex(const TlTriangle& other) const {
  return TlPolygon(PlaneGeometry::OverlapVertices(Corners(*this), Corners(other)));
}

double TlTriangle::CoverageArea(const TlTriangle& other) const {
  return PlaneGeometry::OverlapArea(Corners(*this), Corners(other));
}
