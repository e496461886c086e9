/*
 * Evaluates sampled curves, inverts them and prepares their points. CurveInterpolator decides
 * once, on construction, between spline and linear interpolation, and Inverse bisects on whichever
 * Evaluate uses. The free functions at the end check or adjust lists of points so that they rise
 * strictly, as the spline requires.
 */
#include "Calibration/Color/CurveTable.h"

#include <algorithm>
#include <cmath>
#include <functional>

bool CurveTable::Set(const std::vector<double>& levels, const std::vector<double>& responses) {
  if (levels.size() != responses.size()) return false;
  x = levels;
  y = responses;
  return true;
}

CurveInterpolator::CurveInterpolator(const CurveTable& curve, int method) {
  // Leaves curve_ empty, which is what makes an unknown method evaluate to 0.
  if (method != kLinearInterpolation && method != kSplineInterpolation) return;
  curve_.Set(curve.x, curve.y);
  CubicSpline spline;
  if (method == kSplineInterpolation && spline.SetPoints(curve.x, curve.y)) {
    spline_ = std::move(spline);
  }
}

double CurveInterpolator::Evaluate(double x) const {
  return spline_ ? spline_->Evaluate(x) : InterpolateLinear(curve_, x);
}

double CurveInterpolator::Inverse(double y) const {
  constexpr int kMidpointLimit = 1001;
  constexpr double kTolerance = 1e-8;
  if (curve_.x.empty()) return 0.0;
  auto [low, high] = std::ranges::minmax(curve_.x);
  // The ends are tested first because bisection only approaches them. On a flat curve at y the
  // upper end wins.
  if (Evaluate(high) == y) return high;
  if (Evaluate(low) == y) return low;

  double middle = high;
  for (int count = 0; count < kMidpointLimit; ++count) {
    middle = (low + high) * 0.5;
    const double error = Evaluate(middle) - y;
    // NaN stops the search, as it gives no direction. A y above a rising curve's range makes each
    // error negative, so the midpoint climbs towards the upper end.
    if (std::abs(error) < kTolerance || std::isnan(error)) break;
    (error > 0.0 ? high : low) = middle;
  }
  return middle;
}

double InterpolateLinear(const CurveTable& curve, double t) {
  const std::vector<double>& x = curve.x;
  const std::vector<double>& y = curve.y;
  const std::size_t count = std::min(x.size(), y.size());
  if (count == 0) return 0.0;
  if (count == 1 || t < x[0]) return y[0];
  if (t >= x[count - 1]) return y[count - 1];

  // Starts at the last interval if t lies there, otherwise searches from the first. The loop ends
  // in time because t is below the last x.
  std::size_t i = t >= x[count - 2] ? count - 2 : 0;
  while (t > x[i + 1]) ++i;
  // Two points with the same x would divide by zero.
  if (x[i + 1] == x[i]) return y[i];
  return (t - x[i]) * ((y[i + 1] - y[i]) / (x[i + 1] - x[i])) + y[i];
}

double SolveCurveInverse(const CurveTable& curve, const double& y, int method) {
  return CurveInterpolator(curve, method).Inverse(y);
}

bool InsertCurvePoint(std::vector<double>& xs, std::vector<double>& ys, const double& x,
                      const double& y) {
  if (xs.empty() || xs.size() != ys.size()) return false;
  // Finds the first level not below x. Adding (0.7, 0.6) between (0.5, 0.3) and (1, 1) passes both
  // tests, since 0.3 < 0.6 < 1.
  const auto next_x = std::ranges::find_if(xs, [x](double level) { return level >= x; });
  const auto next_y = ys.begin() + (next_x - xs.begin());
  const bool fits_next = next_x == xs.end() || (*next_x != x && y < *next_y);
  const bool fits_previous = next_x == xs.begin() || *(next_y - 1) < y;
  if (!fits_next || !fits_previous) return false;
  xs.insert(next_x, x);
  ys.insert(next_y, y);
  return true;
}

std::vector<double> MakeStrictlyIncreasing(const std::vector<double>& values, const double& step) {
  std::vector<double> result = values;
  for (std::size_t i = 1; i < values.size(); ++i) {
    if (values[i] < values[i - 1]) return {};
    // Compares the original values but adds to the adjusted ones, so 1, 1, 1, 2 with step 0.1
    // becomes 1, 1.1, 1.2, 2. The step must be small enough for a run to stay below the next
    // value.
    if (values[i] == values[i - 1]) result[i] = result[i - 1] + step;
  }
  return result;
}

bool IsStrictlyIncreasing(const std::vector<double>& values) {
  return std::ranges::adjacent_find(values, std::not_fn(std::less<>())) == values.end();
}
