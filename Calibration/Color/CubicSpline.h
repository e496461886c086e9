// The natural cubic spline, continued in straight lines outside its points.
#pragma once

#include <vector>

class CubicSpline {
 public:
  // False unless there are at least three points, as many x as y, and x rises strictly.
  bool SetPoints(const std::vector<double>& x, const std::vector<double>& y);
  // Interpolates linearly when the points held could not carry a spline.
  double Evaluate(double t) const;

 private:
  // From point i to the next: f(t) = ((a[i]·h + b[i])·h + c[i])·h + y[i], with h = t − x[i].
  std::vector<double> x_;
  std::vector<double> y_;
  std::vector<double> a_;
  std::vector<double> b_;
  std::vector<double> c_;
};
