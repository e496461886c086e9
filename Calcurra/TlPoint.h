// A point or vector of the plane. All its tests are exact.
#pragma once

#include <vector>

#include "Calcurra/Export.h"
#include "Calcurra/PointArithmetic.h"

inline namespace TlCalcurra {

class TL_CALCURRA_API TlPoint : public PointArithmetic<TlPoint, 2> {
 public:
  TlPoint() = default;
  TlPoint(double x_value, double y_value) : x(x_value), y(y_value) {}
  explicit TlPoint(const std::vector<double>& values);

  double& operator[](int index) { return Wrap(index) == 0 ? x : y; }
  const double& operator[](int index) const { return Wrap(index) == 0 ? x : y; }
  bool operator==(const TlPoint& other) const { return x == other.x && y == other.y; }

  // Whether this point, a and b are collinear.
  bool IsSameline(const TlPoint& a, const TlPoint& b) const;
  // Whether this point lies on the closed segment.
  bool IsBetween(const TlPoint& a, const TlPoint& b) const;
  // Whether its perpendicular foot does. Every point passes when a equals b.
  bool IsBetweenWithoutCheck(const TlPoint& a, const TlPoint& b) const;

  double x = 0.0;
  double y = 0.0;
};

}  // namespace TlCalcurra
