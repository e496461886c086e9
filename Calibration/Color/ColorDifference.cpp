/*
 * Computes three colour differences of rising complexity from pairs of Lab values. CIE76 is the
 * plain distance, while the other two split it into lightness, chroma and hue and divide these by
 * weights that grow with chroma. Angles are kept in degrees throughout, and Sine and Cosine
 * convert them.
 */
#include "Calibration/Color/ColorDifference.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

double Square(double value) { return value * value; }
double Sine(double degrees) { return std::sin(degrees / kDegreesPerRadian); }
double Cosine(double degrees) { return std::cos(degrees / kDegreesPerRadian); }
double Chroma(double a, double b) { return std::sqrt(a * a + b * b); }

// From 0 up to 360 degrees.
double Hue(double a, double b) {
  const double degrees = std::atan2(b, a) * kDegreesPerRadian;
  return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// √(C⁷ / (C⁷ + 25⁷)): 0 for neutrals, near 1 for vivid colours.
double Vividness(double chroma) {
  const double power = std::pow(chroma, 7.0);
  return std::sqrt(power / (power + std::pow(25.0, 7.0)));
}

double HueWeight(double hue) {
  return 1.0 - 0.17 * Cosine(hue - 30.0) + 0.24 * Cosine(2.0 * hue) +
         0.32 * Cosine(3.0 * hue + 6.0) - 0.20 * Cosine(4.0 * hue - 63.0);
}

}  // namespace

double CalculateDeltaE76(const TL::Lab& reference, const TL::Lab& sample) {
  return std::sqrt(Square(reference.L - sample.L) + Square(reference.a - sample.a) +
                   Square(reference.b - sample.b));
}

double CalculateDeltaE94(const TL::Lab& reference, const TL::Lab& sample) {
  // The reference's chroma alone sets both weights. A reference chroma of 40 divides the chroma
  // difference by 2.8 and the hue difference by 1.6.
  const double chroma = Chroma(reference.a, reference.b);
  const double delta_chroma = chroma - Chroma(sample.a, sample.b);
  // For colours that differ only by rounding this can come out below 0, and the root as NaN.
  const double delta_hue_squared = std::max(
      Square(reference.a - sample.a) + Square(reference.b - sample.b) - Square(delta_chroma), 0.0);
  return std::sqrt(Square(reference.L - sample.L) + Square(delta_chroma / (1.0 + 0.045 * chroma)) +
                   delta_hue_squared / Square(1.0 + 0.015 * chroma));
}

// CIE 142-2001 with kL = kC = kH = 1.
double CalculateDeltaE2000(const TL::Lab& reference, const TL::Lab& sample) {
  const double plain_chroma = (Chroma(reference.a, reference.b) + Chroma(sample.a, sample.b)) / 2.0;
  // Stretches a by 1.5 near the neutral axis and by almost 1 for vivid colours. Chroma and hue are
  // both taken from the stretched a.
  const double stretch = 1.0 + 0.5 * (1.0 - Vividness(plain_chroma));
  const double c1 = Chroma(stretch * reference.a, reference.b);
  const double c2 = Chroma(stretch * sample.a, sample.b);
  const double h1 = Hue(stretch * reference.a, reference.b);
  const double h2 = Hue(stretch * sample.a, sample.b);

  double hue_step = h2 - h1;
  double mean_hue = (h1 + h2) / 2.0;
  // Takes the short way round the hue circle. Hues of 350 and 10 give a step of -340, corrected to
  // 20, and a mean of 180, corrected to 360. The mean may pass 360, which the cosines do not
  // notice.
  if (std::abs(hue_step) > 180.0) {
    hue_step += h2 <= h1 ? 360.0 : -360.0;
    mean_hue += 180.0;
  }
  const double mean_chroma = (c1 + c2) / 2.0;
  const double off_middle = Square((reference.L + sample.L) / 2.0 - 50.0);

  const double lightness =
      (sample.L - reference.L) / (1.0 + 0.015 * off_middle / std::sqrt(20.0 + off_middle));
  const double chroma = (c2 - c1) / (1.0 + 0.045 * mean_chroma);
  // A neutral colour has no meaningful hue, but its zero chroma makes this term 0, and the
  // rotation product with it.
  const double hue = 2.0 * std::sqrt(c1 * c2) * Sine(hue_step / 2.0) /
                     (1.0 + 0.015 * mean_chroma * HueWeight(mean_hue));
  // The angle peaks at 30 degrees for a mean hue of 275 and fades quickly on either side, so the
  // rotation matters for blues only.
  const double blue_angle = 30.0 * std::exp(-Square((mean_hue - 275.0) / 25.0));
  const double rotation = -Sine(2.0 * blue_angle) * 2.0 * Vividness(mean_chroma);
  return std::sqrt(Square(lightness) + Square(chroma) + Square(hue) + rotation * chroma * hue);
}
