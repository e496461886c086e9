// A polygon of three vertices, and the overlap of two of them.
#pragma once

#include <vector>

#include "Calcurra/Export.h"
#include "Calcurra/TlPolygon.h"

inline namespace TlCalcurra {

class TL_CALCURRA_API TlTriangle : public TlPolygon {
 public:
  TlTriangle();
  TlTriangle(double x0, double y0, double x1, double y1, double x2, double y2);
  TlTriangle(const std::vector<double>& a, const std::vector<double>& b,
             const std::vector<double>& c);
  // Keeps all the points, though the operations below read vertices 0, 1 and 2 only.
  explicit TlTriangle(const std::vector<TlPoint>& points);
  explicit TlTriangle(const TlPoint* three_points);
  TlTriangle(const TlPoint& a, const TlPoint& b, const TlPoint& c);

  // 1 clockwise, 0 degenerate, −1 counter-clockwise, with the y axis up.
  int CheckClockwise() const;
  // The corners of the overlap, unsorted and found by exact comparisons.
  TlPolygon CalculatePolygonvertex(const TlTriangle& other) const;
  // The area of the overlap; sound also where a vertex lies on an edge only up to rounding.
  double CoverageArea(const TlTriangle& other) const;
};

}  // namespace TlCalcurra
