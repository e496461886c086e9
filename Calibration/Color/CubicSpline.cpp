/*
 * Fits a cubic to each interval so that value, slope and curvature agree at the inner points.
 * SetPoints solves a tridiagonal system for the curvatures and derives the other coefficients from
 * them. Evaluate finds the interval and computes its polynomial.
 */
#include "Calibration/Color/CubicSpline.h"

#include <algorithm>

#include "Calibration/Color/BandMatrix.h"
#include "Calibration/Color/CurveTable.h"

namespace {

// Half the second derivative at each point; it is 0 at both ends.
std::vector<double> SolveCurvatures(const std::vector<double>& x, const std::vector<double>& y) {
  const int count = static_cast<int>(x.size());
  BandMatrix system(count);
  std::vector<double> slope_changes(x.size(), 0.0);
  for (int i = 1; i < count - 1; ++i) {
    system(i, i - 1) = (x[i] - x[i - 1]) / 3.0;
    system(i, i) = 2.0 * (x[i + 1] - x[i - 1]) / 3.0;
    system(i, i + 1) = (x[i + 1] - x[i]) / 3.0;
    slope_changes[i] =
        (y[i + 1] - y[i]) / (x[i + 1] - x[i]) - (y[i] - y[i - 1]) / (x[i] - x[i - 1]);
  }
  // These rows read 2·b = 0, which sets the end curvatures to 0 and keeps the pivots nonzero.
  system(0, 0) = 2.0;
  system(count - 1, count - 1) = 2.0;
  return system.LuSolve(slope_changes);
}

}  // namespace

bool CubicSpline::SetPoints(const std::vector<double>& x, const std::vector<double>& y) {
  const bool holds_spline = !b_.empty();
  if (x.size() != y.size() || (x.size() < 3 && holds_spline)) return false;
  x_ = x;
  y_ = y;
  // An empty b_ marks the points as having no spline, and Evaluate then interpolates linearly.
  b_.clear();
  if (x.size() < 3 || !IsStrictlyIncreasing(x)) return false;

  const std::size_t last = x.size() - 1;
  a_.assign(x.size(), 0.0);
  b_ = SolveCurvatures(x, y);
  c_.assign(x.size(), 0.0);
  for (std::size_t i = 0; i < last; ++i) {
    const double h = x[i + 1] - x[i];
    a_[i] = (b_[i + 1] - b_[i]) / 3.0 / h;
    c_[i] = (y[i + 1] - y[i]) / h - (2.0 * b_[i] + b_[i + 1]) / 3.0 * h;
  }
  const double h = x[last] - x[last - 1];
  // The slope of the last cubic at its far end, so the line beyond meets the curve without a kink.
  c_[last] = 3.0 * a_[last - 1] * h * h + 2.0 * b_[last - 1] * h + c_[last - 1];
  return true;
}

double CubicSpline::Evaluate(double t) const {
  if (b_.empty()) return InterpolateLinear({x_, y_}, t);
  if (t < x_.front()) return c_.front() * (t - x_.front()) + y_.front();
  // The last point's a and b are 0, which makes the continuation beyond it a straight line.
  const auto i = static_cast<std::size_t>(std::ranges::upper_bound(x_, t) - x_.begin() - 1);
  const double h = t - x_[i];
  return ((a_[i] * h + b_[i]) * h + c_[i]) * h + y_[i];
}
