/*
 * Computes the light of an ideal additive display for each verification patch and turns it into a
 * finished calibration record. SampleTarget describes the goal, Measure derives the results from
 * KnownDisplay::Light, and SampleRecord joins both with fixed correction data.
 */
#include "tests/support/Record/SampleRecord.h"

#include <cmath>

#include "Calibration/Algorithm/CalibrationAlgorithm.h"
#include "Calibration/Record/TargetResult.h"

namespace {

RecordMeasurementData Measure(CalibrationTarget& target, const KnownDisplay& display) {
  RecordMeasurementData data;
  // The black comes before the loop because each patch's result is computed against it. The gamut
  // comes after the loop because it is taken from the whole list.
  data.black_luminance = display.Light({}).Y;
  for (const RGBPattern& patch : target.p_verification_pattern_->patterns) {
    data.result.push_back(CalculateTargetResultData(true, target, {display.Light(patch), patch},
                                                    display.luminance, *data.black_luminance));
  }
  target.measured_white_luminance_ = display.luminance;
  target.actual_target_color_space_ = CalibrationAlgorithm::GetMeasuredGamut(data.result);
  return data;
}

VcgtData SampleVcgt() {
  VcgtData vcgt;
  for (int level = 0; level < 256; ++level) {
    // At level 255 the curves end at 1, 0.97 and 0.9, so exchanged channels give different data.
    vcgt.red.push_back(std::pow(level / 255.0, 0.95));
    vcgt.green.push_back(0.97 * level / 255.0);
    vcgt.blue.push_back(0.9 * std::pow(level / 255.0, 1.08));
  }
  return vcgt;
}

}  // namespace

TL::XYZ KnownDisplay::Light(const RGBPattern& patch) const {
  const auto light = [&](double drive, double exponent) {
    // Drive 0 gives luminance / contrast and drive 1 the full luminance. With the defaults these
    // are 0.12 and 120, and drive 0.5 gives 120 * (0.001 + 0.999 * 0.2176), about 26.2. The
    // weights of Y add up to 1, so a grey patch has this value as its Y.
    return luminance * (1.0 / contrast + (1.0 - 1.0 / contrast) * std::pow(drive, exponent));
  };
  const double r = light(patch.r, gamma[0]);
  const double g = light(patch.g, gamma[1]);
  const double b = light(patch.b, gamma[2]);
  // The matrix of IEC 61966-2-1.
  return {0.4124 * r + 0.3576 * g + 0.1805 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b,
          0.0193 * r + 0.1192 * g + 0.9505 * b};
}

CalibrationTarget SampleTarget(CalibrationType type) {
  CalibrationTarget target;
  target.monitor_info_.model_name = "QX5111-4K";
  target.monitor_info_.serial_number = "BENCH0001";
  target.SetCalibrationType(type);
  target.SetTargetLuminance(120.0);
  target.SetTargetGamma(ColorSupport::kGamma220, 2.2);
  target.SetGamutType(1);
  target.SetWhitePointType(65);
  target.SetVerificationPattern(PatternSet::kIec61966);
  // The first three are the columns of the matrix in KnownDisplay::Light, and the fourth is their
  // sum, for instance 0.4124 + 0.3576 + 0.1805 = 0.9505 for X. A change to one place needs the
  // same change in the other.
  target.SetUserTargetColorSpace({TL::XYZ(0.4124, 0.2126, 0.0193), TL::XYZ(0.3576, 0.7152, 0.1192),
                                  TL::XYZ(0.1805, 0.0722, 0.9505), TL::XYZ(0.9505, 1.0, 1.089),
                                  GammaValue()});
  return target;
}

CalibrationRecordTool::CalibrationRecord SampleRecord(CalibrationTarget target,
                                                      const KnownDisplay& display) {
  // Measure also writes the white luminance and the gamut into the target, so it must run before
  // the target goes into the record.
  const RecordMeasurementData measurements = Measure(target, display);
  const ScalarCalibrationData scaler{.red_gamma = {0, 1, 255},
                                     .green_gamma = {0, 2, 254},
                                     .blue_gamma = {0, 3, 253},
                                     .uniformity_gain = {{0.9, 0.8, 0.7}, {1.0, 1.0, 1.0}}};
  CalibrationRecordTool::CalibrationRecord record;
  record.SetCalibrationRecordResult(
      SampleVcgt(), measurements, {0.9, 0.1, 0.0, 0.02, 0.95, 0.01, -0.01, 0.04, 0.85}, target,
      target.monitor_info_, display.luminance, display.Light({}).Y, scaler);
  return record;
}
