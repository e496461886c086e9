/*
 * Answers colour questions with plane geometry and fitted curves on x, y chromaticities. The gamut
 * questions reduce the XYZ primaries to a triangle of x, y corners, so luminance plays no part in
 * them, and then measure that triangle or test a point against it. The temperature formulas work
 * on bare numbers and need no triangle. Nothing is kept between calls.
 */
#include "Pellucor/Tool/ColorTool.h"

#include <QDebug>
#include <QPolygonF>
#include <cmath>

#include "Calibration/Color/SpectralLocus.h"
#include "Calibration/Color/TlPolygon.h"

namespace {

TlTriangle ToTriangle(const Gamut& gamut) {
  const TL::Yxy red = XYZToYxy(gamut.red);
  const TL::Yxy green = XYZToYxy(gamut.green);
  const TL::Yxy blue = XYZToYxy(gamut.blue);
  return {red.x, red.y, green.x, green.y, blue.x, blue.y};
}

// A NaN or infinite area counts as none, so the coverage is never divided by it or by zero.
bool HasArea(const TlTriangle& triangle) {
  return std::isfinite(triangle.Area()) && triangle.Area() > 0;
}

// The polygon's closing edge is the purple line.
QPolygonF MakeLocusPolygon() {
  SpectralLocus locus;
  locus.CalculateChromaticities(SpectralLocus::kCie1931);
  QPolygonF polygon;
  for (const TL::xyz& point : locus.GetLocusPoints()) polygon << QPointF(point.x, point.y);
  return polygon;
}

}  // namespace

double ColorTool::EstimatedCoveragePercentage(const Gamut& a, const Gamut& b) {
  const TlTriangle triangle_a = ToTriangle(a);
  const TlTriangle triangle_b = ToTriangle(b);
  if (!HasArea(triangle_a) || !HasArea(triangle_b)) return 0.0;
  // The share is taken of a's area, so swapping the arguments changes the result: an overlap of
  // 0.15 in a triangle a of 0.20 gives 0.75, whatever the size of b.
  const double coverage_area = triangle_b.CoverageArea(triangle_a);
  const double denominator_area = triangle_a.Area();
  qInfo() << "coverage_area =" << coverage_area;
  qInfo() << "denominator_area =" << denominator_area;
  return coverage_area / denominator_area;
}

bool ColorTool::IsInGamut(const TL::Yxy& point) {
  // The finite test comes first and also spares the work of building the locus, which is computed
  // anew for each call.
  return std::isfinite(point.x) && std::isfinite(point.y) &&
         MakeLocusPolygon().containsPoint({point.x, point.y}, Qt::OddEvenFill);
}

bool ColorTool::ContainsItsWhite(const Gamut& gamut) {
  TlTriangle triangle = ToTriangle(gamut);
  triangle.MakeClockwise();
  const TL::Yxy white = XYZToYxy(gamut.white);
  return triangle.ContainsPoint({white.x, white.y});
}

TL::xyz ColorTool::CctToChromaticity(double kelvin) {
  const double t = kelvin;
  double x = 0.0;
  if (t >= 4000 && t <= 7000) {
    // At 6500 K the four terms are about -0.0168 + 0.0702 + 0.0152 + 0.2441, so x is 0.3128 and y
    // below becomes 0.3292.
    x = -4.6070e9 / (t * t * t) + 2.9678e6 / (t * t) + 99.11 / t + 0.244063;
  } else if (t > 7000 && t < 25000) {
    x = -2.0064e9 / (t * t * t) + 1.9018e6 / (t * t) + 247.48 / t + 0.23704;
  }
  // Outside the range, and for NaN, x is still 0 here, which makes y -0.275: no real colour, so
  // callers must look at x first.
  const double y = 2.87 * x - 3 * x * x - 0.275;
  return {x, y, 1 - x - y};
}

double ColorTool::ChromaticityToCct(const TL::xyz& chromaticity, int method) {
  // Each fit is a function of the inverse slope of the line from its epicentre.
  const auto inverse_slope = [&](double x, double y) {
    return (chromaticity.x - x) / (chromaticity.y - y);
  };
  switch (method) {
    case kMcCamy: {
      // The slope's denominator is y minus the epicentre's y, the reverse of the usual form, hence
      // the minus signs on the odd powers. For x 0.3127, y 0.3290, n is about -0.1348 and the
      // result about 6505 K.
      const double n = inverse_slope(0.332, 0.1858);
      return 3525 * n * n - 449 * n * n * n - 6823.3 * n + 5520.33;
    }
    // Both exponential fits are those of Hernández-Andrés, Lee and Romero (1999).
    case kExponentialTo50000K: {
      const double n = inverse_slope(0.3366, 0.1735);
      return -949.86315 + 6253.80338 * std::exp(-n / 0.92159) + 28.70599 * std::exp(-n / 0.20039) +
             0.00004 * std::exp(-n / 0.07125);
    }
    case kExponentialTo800000K: {
      const double n = inverse_slope(0.3356, 0.1691);
      return 36284.48953 + 0.00228 * std::exp(-n / 0.07861) + 5.4535e-36 * std::exp(-n / 0.01543);
    }
    default:
      return 0.0;
  }
}
