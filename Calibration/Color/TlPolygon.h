// Polygons and triangles in the chromaticity diagram, for the share of one gamut that another
// covers.
#pragma once

#include <vector>

// TlCalcurra exports classes of the same names into the same process; the namespace keeps the
// linker from binding one to the other.
inline namespace ColorMath {

struct TlPoint {
  bool operator==(const TlPoint&) const = default;

  double x = 0.0;
  double y = 0.0;
};

class TlPolygon {
 public:
  TlPolygon(const TlPoint* points, const int& count);
  TlPolygon(const TlPoint& a, const TlPoint& b, const TlPoint& c);
  explicit TlPolygon(std::vector<TlPoint> points);

  int Size() const { return static_cast<int>(points_.size()); }
  // An index outside the polygon gives vertex 0; a polygon without vertices throws
  // std::out_of_range.
  TlPoint& operator[](int index);
  const TlPoint& operator[](int index) const;

  // Counter-clockwise about the centroid, the right half-plane first.
  void SortVertice();
  // The vertices must go round the polygon.
  double Area() const;

 protected:
  std::vector<TlPoint> points_;
};

class TlTriangle : public TlPolygon {
 public:
  TlTriangle();
  TlTriangle(double x1, double y1, double x2, double y2, double x3, double y3);

  void MakeClockwise();
  // For a clockwise triangle; the boundary counts as inside.
  bool ContainsPoint(const TlPoint& point) const;
  // The vertices of the overlap, unordered.
  TlPolygon CalculatePolygonvertex(const TlTriangle& other) const;
  // The area of the overlap; 0 when either triangle is degenerate.
  double CoverageArea(const TlTriangle& other) const;
};

}  // namespace ColorMath
