/*
 * Translates the run's settings into the target that the engine is started with, and from which
 * the accuracy measurement takes its colour space.
 */
#include "benchmark/Run/RunSettings.h"

#include "Calibration/Color/CurveTable.h"

CalibrationTarget RunSettings::ToTarget() const {
  // Without a chosen gamut the primaries stay as Gamut's constructor leaves them. White and gamma
  // are filled in either way, so callers can rely on those two.
  Gamut space = gamut ? GamutTable::Instance().At(*gamut) : Gamut();
  space.white = WhitePointTable::Instance().At(white);
  space.gamma = GammaValue::Formula(GammaValue::kPower, gamma);

  CalibrationTarget target;
  target.SetCalibrationType(type);
  target.SetCalibrationMode(1);
  target.SetUserTargetColorSpace(space);
  // The engine only tells native from chosen.
  target.SetGamutType(gamut ? CalibrationTarget::kCustom : CalibrationTarget::kNative);
  target.SetWhitePointType(CalibrationTarget::kCustom);
  target.SetTargetGamma(ColorSupport::kGammaUser, gamma);
  target.SetTargetLuminance(luminance);
  target.SetUniformityMode(uniformity);
  target.SetIccVersion(icc_version);
  target.SetOptionFlag(kSplineInterpolation);
  target.SetVerificationPattern(PatternSet::kIec61966);
  return target;
}
