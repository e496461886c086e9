/*
 * Answers whether a point lies on a line or segment by joining two PlaneGeometry tests, one for
 * the side and one for the projection.
 */
#include "Calcurra/TlPoint.h"

#include "Calcurra/PlaneGeometry.h"

inline namespace TlCalcurra {

TlPoint::TlPoint(const std::vector<double>& values)
    : TlPoint(ValueOrZero(values, 0), ValueOrZero(values, 1)) {}

bool TlPoint::IsSameline(const TlPoint& a, const TlPoint& b) const {
  return PlaneGeometry::SideValue(a, b, *this) == 0.0;
}

bool TlPoint::IsBetween(const TlPoint& a, const TlPoint& b) const {
  // Coinciding ends are settled first, because the projection test would pass every point.
  if (a == b) return *this == a;
  return IsSameline(a, b) && IsBetweenWithoutCheck(a, b);
}

bool TlPoint::IsBetweenWithoutCheck(const TlPoint& a, const TlPoint& b) const {
  return PlaneGeometry::ProjectsOntoSegment(a, b, *this);
}

}  // namespace TlCalcurra
