/*
 * Turns several forms of input into a polygon and hands its first three vertices to PlaneGeometry
 * for the winding and for the overlap with another triangle. Nothing is cached, so a vertex
 * changed through the index operator counts in the next call.
 */
#include "Calcurra/TlTriangle.h"

#include "Calcurra/PlaneGeometry.h"

inline namespace TlCalcurra {
namespace {

// With fewer than three vertices the index operator falls back to vertex 0: points p and q give
// the corners p, q, p.
PlaneGeometry::Triangle<TlPoint> Corners(const TlTriangle& triangle) {
  return {triangle[0], triangle[1], triangle[2]};
}

}  // namespace

TlTriangle::TlTriangle() : TlTriangle(TlPoint(), TlPoint(), TlPoint()) {}

TlTriangle::TlTriangle(double x0, double y0, double x1, double y1, double x2, double y2)
    : TlTriangle(TlPoint(x0, y0), TlPoint(x1, y1), TlPoint(x2, y2)) {}

TlTriangle::TlTriangle(const std::vector<double>& a, const std::vector<double>& b,
                       const std::vector<double>& c)
    : TlTriangle(TlPoint(a), TlPoint(b), TlPoint(c)) {}

TlTriangle::TlTriangle(const std::vector<TlPoint>& points) : TlPolygon(points) {}

TlTriangle::TlTriangle(const TlPoint* three_points) : TlPolygon(three_points, 3) {}

TlTriangle::TlTriangle(const TlPoint& a, const TlPoint& b, const TlPoint& c) : TlPolygon(a, b, c) {}

int TlTriangle::CheckClockwise() const { return PlaneGeometry::Orientation(Corners(*this)); }

TlPolygon TlTriangle::CalculatePolygonvertex(const TlTriangle& other) const {
  return TlPolygon(PlaneGeometry::OverlapVertices(Corners(*this), Corners(other)));
}

double TlTriangle::CoverageArea(const TlTriangle& other) const {
  // Computed from the triangles themselves, because the corners from CalculatePolygonvertex are
  // unsorted and Area needs them in order.
  return PlaneGeometry::OverlapArea(Corners(*this), Corners(other));
}

}  // namespace TlCalcurra
