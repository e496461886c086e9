// The panel's measured response curves.
#include <QDebug>
#include <QString>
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

constexpr char kMeasuredAlready[] = "x is measured already";

// Why InsertCurvePoint refuses the point.
QString RefusalCause(const CurveTable& curve, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return "the point is not finite";
  if (curve.x.empty() || curve.x.size() != curve.y.size()) return "the curve is empty";
  const auto next = std::ranges::find_if(curve.x, [x](double level) { return level >= x; });
  const auto i = static_cast<std::size_t>(next - curve.x.begin());
  const auto point = [&curve](std::size_t j) {
    return QString("x:%1 y:%2").arg(curve.x[j]).arg(curve.y[j]);
  };
  if (next != curve.x.end() && *next == x) return kMeasuredAlready;
  if (i > 0 && !(curve.y[i - 1] < y)) return "y is not above the point before, " + point(i - 1);
  return "y is not below the point after, " + point(i);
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
  CurveTable& curve = *parameter.target_curve;
  // Only the new point's own place is judged: a measured curve may well hold equal readings
  // elsewhere, such as a first level that reads as black.
  if (std::isfinite(x) && std::isfinite(y) && InsertCurvePoint(curve.x, curve.y, x, y)) return;
  const QString cause = RefusalCause(curve, x, y);
  // A second reading of a level that the curve holds already is expected, as when a refinement
  // lands on the level it started from; only a reading that contradicts the curve is a fault.
  QDebug line = cause == kMeasuredAlready ? qDebug() : qWarning();
  line.nospace().noquote() << "measure point not correct x:" << x << " y:" << y << ". new x:" << x
                           << " new y:" << y << "; " << cause;
}
