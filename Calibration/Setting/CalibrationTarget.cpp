/*
 * Turns a target's stored codes into the objects a run works with, the tone curve and the patch
 * set. SetTargetGamma settles code and exponent first and then has CreateTargetGamma build from
 * them. That order matters, because any code MakeStandardCurve does not know becomes a power curve
 * of the stored exponent.
 */
#include "Calibration/Setting/CalibrationTarget.h"

#include <QDebug>

using enum ColorSupport::SupportGamma;

namespace {

// Empty for the codes of power curves and for unknown codes.
std::shared_ptr<Gamma> MakeStandardCurve(int code) {
  switch (code) {
    case kGammaSrgb:
      return std::make_shared<sRGBGamma>(GammaValue::Formula(GammaValue::kSrgb));
    case kGammaRec709:
      return std::make_shared<Rec709Gamma>(GammaValue::Formula(GammaValue::kRec709));
    case kGammaDicom:
      return std::make_shared<DICOMGamma>(GammaValue::Formula(GammaValue::kDicom));
    default:
      return nullptr;
  }
}

}  // namespace

bool CalibrationTarget::SetTargetGamma(int code, double value) {
  gamma_type_ = code;
  switch (code) {
    case kGamma100:
    case kGamma160:
    case kGamma180:
    case kGamma200:
    case kGamma220:
    case kGamma235:
    case kGamma240:
    case kGamma260:
      // Code 220 gives 2.2; dividing by the integer 100 would cut it to 2.
      gamma_value_ = code / 100.0;
      break;
    case kGammaUser:
      gamma_value_ = value;
      break;
    case kGammaSrgb:
    case kGammaRec709:
    case kGammaDicom:
      break;
    default:
      qWarning() << "Unsupported gamma:" << code;
      return false;
  }
  CreateTargetGamma();
  return true;
}

std::shared_ptr<Gamma> CalibrationTarget::CreateTargetGamma() {
  // Only the pointer is replaced, so copies of the target that share the former curve keep it
  // unchanged.
  p_gamma_ = MakeStandardCurve(gamma_type_);
  if (p_gamma_) {
    // These curves are defined by formula, so an exponent left from an earlier power curve must
    // not linger.
    gamma_value_ = 0.0;
  } else {
    p_gamma_ =
        std::make_shared<ExponentialGamma>(GammaValue::Formula(GammaValue::kPower, gamma_value_));
  }
  return p_gamma_;
}

void CalibrationTarget::SetVerificationPattern(int code) {
  verification_pattern_type_ = code;
  p_verification_pattern_ = MakePatternSet(code);
}
