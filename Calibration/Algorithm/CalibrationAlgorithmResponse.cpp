// The panel's measured response curves.
#include <QDebug>
#include <algorithm>
#include <cmath>
#include <utility>

#include "Calibration/Algorithm/CalibrationAlgorithm.h"

namespace {

bool IsFinite(const GammaLevelPoint& point) { return std::isfinite(point.luminance); }

bool MakeResponseCurve(CurveTable& curve, const GammaRampRecord& ramp, double black_luminance,
                       int entry_count) {
  const double span = ramp.measure_context.xyz.Y - black_luminance;
  const bool is_finite = std::isfinite(span) && std::ranges::all_of(ramp.points, IsFinite);
  if (!is_finite || span <= 0.0 || std::ssize(ramp.points) < entry_count) {
    qWarning() << "Unusable gamma ramp:" << ramp.points.size() << "points, span" << span;
    return false;
  }
  curve = {{0.0}, {0.0}};
  for (int i = 0; i < entry_count; ++i) {
    curve.x.push_back(ramp.points[i].level / 255.0);
    curve.y.push_back((ramp.points[i].luminance - black_luminance) / span);
  }
  return true;
}

}  // namespace

bool CalibrationAlgorithm::CalculatePostGamma(GammaDataStorage& storage, double black_luminance,
                                              int point_count, const GammaRampRecord& red,
                                              const GammaRampRecord& blue,
                                              const GammaRampRecord& green,
                                              const GammaRampRecord& white) {
  const bool has_colors = !red.points.empty();
  const bool has_white = !white.points.empty();
  if (point_count < 2 || (!has_colors && !has_white)) {
    qWarning() << "No gamma ramp was measured";
    return false;
  }
  const auto make = [&](CurveTable& curve, const GammaRampRecord& ramp) {
    return MakeResponseCurve(curve, ramp, black_luminance, point_count - 1);
  };
  GammaDataStorage made = storage;
  if (has_colors && !(make(made.red_curve, red) && make(made.green_curve, green) &&
                      make(made.blue_curve, blue))) {
    return false;
  }
  if (has_white && !make(made.white_curve, white)) return false;
  storage = std::move(made);
  return true;
}

void CalibrationAlgorithm::InsertPostGamma(InsertPostGammaParameter parameter) {
  const double x = parameter.signal_level;
  const double y = (parameter.measured_luminance - parameter.black_luminance) /
                   (parameter.white_luminance - parameter.black_luminance);
  CurveTable extended = *parameter.target_curve;
  if (!InsertCurvePoint(extended.x, extended.y, x, y)) {
    qWarning().nospace() << "measure point not correct x:" << x << " y:" << y << ". new x:" << x
                         << " new y:" << y;
  } else if (IsStrictlyIncreasing(extended.x) && IsStrictlyIncreasing(extended.y)) {
    *parameter.target_curve = std::move(extended);
  }
}
