// A list of vertices in the plane.
#pragma once

#include <vector>

#include "Calcurra/Export.h"
#include "Calcurra/TlPoint.h"

inline namespace TlCalcurra {

class TL_CALCURRA_API TlPolygon {
 public:
  // One vertex, (0, 0).
  TlPolygon();
  explicit TlPolygon(const std::vector<TlPoint>& points);
  // A negative count throws std::bad_array_new_length.
  TlPolygon(const TlPoint* points, int count);
  TlPolygon(const TlPoint& a, const TlPoint& b, const TlPoint& c);
  // Declared so that there is no move, which would leave a count without its vertices.
  TlPolygon(const TlPolygon&) = default;
  TlPolygon& operator=(const TlPolygon&) = default;
  ~TlPolygon() = default;

  const int& size() const { return size_; }

  // An index outside the polygon gives vertex 0, or (0, 0) when there is no vertex.
  TlPoint& operator[](int index);
  const TlPoint& operator[](int index) const;
  const TlPoint& at(int index) const { return (*this)[index]; }
  // y for coordinate 1 of a vertex that exists; x in every other case.
  const double& at(int index, int coordinate) const;

  // Only a fan test: false when two neighbouring triangles about vertex 0 turn opposite ways.
  bool IsNonSelfIntersection() const;
  // Orders the vertices counter-clockwise about their centroid, from straight below it.
  TlPolygon& SortVertice();
  // Unsigned; the vertices must go round the polygon.
  double Area() const;

 private:
  bool Has(int index) const { return 0 <= index && index < size_; }

  std::vector<TlPoint> points_;
  int size_;
  TlPoint outside_;  // Takes the writes to a polygon without vertices.
};

}  // namespace TlCalcurra
