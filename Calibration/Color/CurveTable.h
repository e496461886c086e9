// Sampled curves: interpolation, inversion and the insertion of further points.
#pragma once

#include <optional>
#include <vector>

#include "Calibration/Color/CubicSpline.h"

// The interpolation methods.
inline constexpr int kLinearInterpolation = 0;
inline constexpr int kSplineInterpolation = 1;

// Signal levels in rising order, with their responses.
struct CurveTable {
  // False, with the table unchanged, when the lengths differ.
  bool Set(const std::vector<double>& levels, const std::vector<double>& responses);
  bool operator==(const CurveTable&) const = default;

  std::vector<double> x;
  std::vector<double> y;
};

// A curve made ready for many evaluations. A curve that cannot carry a spline is interpolated
// linearly; an unknown method or an empty curve gives 0 everywhere.
class CurveInterpolator {
 public:
  CurveInterpolator(const CurveTable& curve, int method);

  double Evaluate(double x) const;
  // The x, within the curve's range, at which a rising curve reaches y to within 1e-8.
  double Inverse(double y) const;

 private:
  CurveTable curve_;
  std::optional<CubicSpline> spline_;
};

// Flat outside the points. One point gives its y, none gives 0.
double InterpolateLinear(const CurveTable& curve, double t);
double SolveCurveInverse(const CurveTable& curve, const double& y, int method);
// Refuses a point whose x is present or whose y is not strictly between its neighbours'.
bool InsertCurvePoint(std::vector<double>& xs, std::vector<double>& ys, const double& x,
                      const double& y);
// Spreads each run of equal values by `step`. A falling value gives an empty list.
std::vector<double> MakeStrictlyIncreasing(const std::vector<double>& values, const double& step);
// Whether every value is above the one before it.
bool IsStrictlyIncreasing(const std::vector<double>& values);
