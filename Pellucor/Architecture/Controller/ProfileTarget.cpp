/*
 * Reads the white, the colorants and the tone curves from the tags of an ICC profile and moves the
 * colours from the connection space back to the display's white. ToProfileTarget collects the
 * tags, asks ReadWayBack for the matrix and applies it with Adapt. Bad input ends in an empty
 * optional, whereas an adaptation that cannot be undone ends in an all-zero target, so callers
 * have to tell three outcomes apart.
 */
#include "Pellucor/Architecture/Controller/ProfileTarget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Calibration/Color/ChromaticAdaptation.h"
#include "Calibration/Color/CurveTable.h"
#include "Calibration/ICCProfile/IccProfile.h"

namespace {

using Curve = std::vector<double>;
using Adaptation = Matrix3x3<double>;

constexpr std::size_t kPowerCurveSamples = 256;
constexpr double kRepeatStep = 1e-8;
constexpr double kSameWhiteTolerance = 0.001;

std::optional<TL::XYZ> FirstXYZ(const IccProfile& profile, IccSignature tag) {
  const auto p_entry = profile.GetTagAs<XYZDataEntry>(tag);
  if (!p_entry || p_entry->GetXYZ().empty()) return std::nullopt;
  return p_entry->GetXYZ().front();
}

// Spreads the inputs over 0 to 1 with both ends included: 5 gives 0, 0.25, 0.5, 0.75 and 1. A
// count of 1 would divide by zero; ToTable therefore matters here, as its tables have at least two
// entries.
Curve EvenInputs(std::size_t count) {
  Curve inputs(count);
  for (std::size_t i = 0; i < count; ++i) {
    inputs[i] = static_cast<double>(i) / static_cast<double>(count - 1);
  }
  return inputs;
}

// A 'curv' tag with a single entry holds an exponent, such as 2.2, and not a sample.
bool IsPowerCurve(const Curve& curve) { return curve.size() == 1; }

// The outputs at evenly spaced inputs. A curve without entries is the identity.
Curve ToTable(const Curve& curve) {
  if (curve.empty()) return {0.0, 1.0};
  if (!IsPowerCurve(curve)) return curve;
  Curve table = EvenInputs(kPowerCurveSamples);
  for (double& value : table) value = std::pow(value, curve.front());
  return table;
}

std::optional<GammaValue> ReadToneCurve(const IccProfile& profile) {
  std::vector<Curve> curves;
  for (const IccSignature tag : std::array<IccSignature, 3>{"rTRC", "gTRC", "bTRC"}) {
    const auto p_entry = profile.GetTagAs<CurveDataEntry>(tag);
    if (!p_entry) return std::nullopt;
    const Curve& curve = curves.emplace_back(p_entry->GetCurve());
    // Written as a negation so that NaN is refused along with zero and negative exponents.
    if (IsPowerCurve(curve) && !(curve.front() > 0)) return std::nullopt;
  }
  if (std::ranges::all_of(curves, IsPowerCurve)) {
    return GammaValue::Formula(GammaValue::kPower, curves.front().front());
  }

  GammaValue::Rows inputs;
  GammaValue::Rows tables;
  // Reached when at least one curve is not a plain exponent. The rows may differ in length: an
  // identity has 2 entries, a power curve 256 and a sampled curve its own number, so each gets
  // inputs of its own length.
  for (const Curve& curve : curves) {
    const Curve& table = tables.emplace_back(MakeStrictlyIncreasing(ToTable(curve), kRepeatStep));
    if (table.empty()) return std::nullopt;
    inputs.push_back(EvenInputs(table.size()));
  }
  return GammaValue(GammaValue::kUserCurve, inputs, tables);
}

// From the connection space back to the display's white; zero when there is no way back, and empty
// for a malformed 'chad'.
std::optional<Adaptation> ReadWayBack(const IccProfile& profile, const TL::XYZ& white) {
  // 'chad' leads from the display's white to the connection space, so its inverse is the way back.
  // It must fill the 3x3 matrix exactly.
  if (const auto p_entry = profile.GetTagAs<S15Fixed16ArrayDataEntry>("chad")) {
    Adaptation to_pcs;
    if (p_entry->GetCurve().size() != to_pcs.values.size()) return std::nullopt;
    std::ranges::copy(p_entry->GetCurve(), to_pcs.values.begin());
    return InverseMatrix3x3(to_pcs);
  }
  if (white.X == 0 || white.Z == 0) return Adaptation::Zero();
  return ChromaticAdaptation::GetChromaticAdaptationMatrix(Bradford, profile.GetPcsIlluminant(),
                                                           white);
}

// Version 4 keeps the adapted white in 'wtpt', so that only 'chad' tells the display's own.
bool IsAdaptedWhite(const IccProfile& profile, const TL::XYZ& white) {
  // With an illuminant of 0.9642, 1, 0.8249, a white of 0.9505, 1, 1.0891 is off by 0.264 in Z and
  // counts as the display's own.
  const TL::XYZ pcs = profile.GetPcsIlluminant();
  return profile.GetTagAs<S15Fixed16ArrayDataEntry>("chad") &&
         std::max({std::abs(white.X - pcs.X), std::abs(white.Y - pcs.Y),
                   std::abs(white.Z - pcs.Z)}) <= kSameWhiteTolerance;
}

TL::XYZ Adapt(const Adaptation& matrix, const TL::XYZ& color) {
  const auto [x, y, z] = MultiplyMatrix3x3Vector(matrix, {color.X, color.Y, color.Z}).values;
  return {x, y, z};
}

// Chromaticity divides by X + Y + Z, so a colour whose sum is 0 has none.
bool HasChromaticity(const TL::XYZ& color) {
  const TL::xyz point(color);
  return std::isfinite(point.x) && std::isfinite(point.y);
}

}  // namespace

std::optional<ProfileTarget> ToProfileTarget(const IccProfile& profile) {
  const std::optional<TL::XYZ> white = FirstXYZ(profile, "wtpt");
  const std::optional<TL::XYZ> red = FirstXYZ(profile, "rXYZ");
  const std::optional<TL::XYZ> green = FirstXYZ(profile, "gXYZ");
  const std::optional<TL::XYZ> blue = FirstXYZ(profile, "bXYZ");
  const std::optional<GammaValue> curve = ReadToneCurve(profile);
  // A missing 'lumi' is no error and gives 0; a negative one is refused below.
  const double luminance = FirstXYZ(profile, "lumi").value_or(TL::XYZ()).Y;
  if (!white || !red || !green || !blue || !curve || white->Y <= 0 || luminance < 0) {
    return std::nullopt;
  }

  const std::optional<Adaptation> back = ReadWayBack(profile, *white);
  if (!back) return std::nullopt;
  // Has to come before the colours are adapted. A zero matrix would turn the colorants black, and
  // the check below would then answer with an empty optional instead of a zero target.
  if (*back == Adaptation::Zero()) return ProfileTarget();

  // The colorants are stored relative to the connection space and need the matrix in either case.
  // The white needs it only if it was stored adapted; otherwise it is already the display's own,
  // and adapting it would shift it twice.
  const Gamut gamut(Adapt(*back, *red), Adapt(*back, *green), Adapt(*back, *blue),
                    IsAdaptedWhite(profile, *white) ? Adapt(*back, *white) : *white, *curve);
  const bool is_defined =
      gamut.white.Y > 0 &&
      std::ranges::all_of(std::array{gamut.red, gamut.green, gamut.blue, gamut.white},
                          HasChromaticity);
  if (!is_defined) return std::nullopt;
  return ProfileTarget{gamut, luminance};
}
