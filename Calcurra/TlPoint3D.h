// A point or vector of space, for arithmetic only.
#pragma once

#include <vector>

#include "Calcurra/Export.h"
#include "Calcurra/PointArithmetic.h"

inline namespace TlCalcurra {

class TL_CALCURRA_API TlPoint3D : public PointArithmetic<TlPoint3D, 3> {
 public:
  TlPoint3D() = default;
  TlPoint3D(double x_value, double y_value, double z_value) : x(x_value), y(y_value), z(z_value) {}
  explicit TlPoint3D(const std::vector<double>& values);

  double& operator[](int index);
  const double& operator[](int index) const;

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

}  // namespace TlCalcurra
