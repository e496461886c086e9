/*
 * Turns measured colours and the calibration target into short display texts, with undefined
 * numbers becoming empty texts instead of "nan" or "inf". The gamma description looks for a
 * mid-grey patch among the results, derives the achieved exponent from it, and words the target
 * according to its kind of curve. No state is kept between calls.
 */
#include "Pellucor/Dialog/Result/SummaryTexts.h"

#include <algorithm>
#include <cmath>

#include "Calibration/Color/ToneCurve.h"
#include "Pellucor/Data/DisplayNames.h"
#include "Pellucor/Tool/ColorTool.h"

namespace {

constexpr double kMidGrey = 0.5;
// The band admits levels that miss 0.5 by rounding, such as 128/255 = 0.502.
constexpr double kLowestMidGrey = 0.48;
constexpr double kHighestMidGrey = 0.52;

bool HasChromaticity(const TL::XYZ& color) {
  const TL::xyz point(color);
  return std::isfinite(point.x) && std::isfinite(point.y);
}

bool HasTriangle(const Gamut& space) {
  return HasChromaticity(space.red) && HasChromaticity(space.green) && HasChromaticity(space.blue);
}

bool IsMidGrey(const ResultData& result) {
  const RGBPattern& patch = result.measure_context.pattern_rgb;
  return patch.HasComponents(patch.r, patch.r, patch.r) && patch.r >= kLowestMidGrey &&
         patch.r <= kHighestMidGrey;
}

// The γ of value = level ^ γ.
double Exponent(double level, double value) { return std::log10(value) / std::log10(level); }

QString AchievedGammaText(const MeasureContext& mid_grey, double white_luminance) {
  // A patch at level 0.5 that reads 21.8% of white gives log10(0.218) / log10(0.5), shown as
  // "2.20". A reading of zero gives an infinite exponent and so an empty text.
  const QString text =
      DecimalText(Exponent(mid_grey.pattern_rgb.r, mid_grey.xyz.Y / white_luminance));
  return text == "0.00" ? QString() : text;
}

}  // namespace

QString DecimalText(double value, int decimals) {
  return std::isfinite(value) ? QString::number(value, 'f', decimals) : QString();
}

QString XyText(const TL::XYZ& color) {
  if (!HasChromaticity(color)) return {};
  const TL::Yxy point = XYZToYxy(color);
  return QString("(%1,%2)").arg(DecimalText(point.x, 4), DecimalText(point.y, 4));
}

QString CctText(const TL::XYZ& white) {
  const double kelvin = ColorTool::ChromaticityToCct(TL::xyz(white), ColorTool::kMcCamy);
  // The default format keeps six significant digits, so 6503.618 is shown as 6503.62.
  return std::isfinite(kelvin) ? QString("(%1K)").arg(kelvin) : QString();
}

std::optional<double> Coverage(const Gamut& covered, const Gamut& covering) {
  if (!HasTriangle(covered) || !HasTriangle(covering)) return std::nullopt;
  return ColorTool::EstimatedCoveragePercentage(covered, covering);
}

GammaTexts DescribeGamma(CalibrationTarget target, const std::vector<ResultData>& results) {
  double mid_level = kMidGrey;
  QString achieved;
  // Without such a patch the achieved text stays empty and a table is judged at level 0.5.
  if (const auto grey = std::ranges::find_if(results, IsMidGrey); grey != results.end()) {
    mid_level = grey->measure_context.pattern_rgb.r;
    achieved = AchievedGammaText(grey->measure_context, target.GetMeasuredWhiteLuminance());
  }

  const GammaValue table = target.GetUserTargetColorSpace().gamma;
  if (target.GetGammaType() == ColorSupport::kGammaUser && table.type == GammaValue::kUserCurve) {
    // Taken at the level of the measured patch, so that target and achieved exponents describe the
    // same point.
    const double exponent = Exponent(mid_level, EvaluateToneCurve(mid_level, table, 0));
    // A table value of 0 at this level has no finite exponent; the target stays empty but the
    // achieved text is kept.
    if (!std::isfinite(exponent)) return {.achieved = achieved};
    return {DecimalText(exponent), achieved, exponent};
  }

  const GammaValue curve = target.CreateTargetGamma()->GetGammaValue();
  switch (curve.GetType()) {
    // This curve and the next two are shown by name in both columns; the measured exponent is not
    // used for them.
    case GammaValue::kDicom:
      return {"GSDF", "GSDF"};
    case GammaValue::kSrgb:
      return {"sRGB", "sRGB"};
    case GammaValue::kRec709:
      return {"Rec709", "Rec709"};
    default:
      const std::string name = ToGammaDisplayName(target.GetGammaType(), curve.GetExponent());
      return {QString::fromStdString(name).remove(" Gamma"), achieved};
  }
}
