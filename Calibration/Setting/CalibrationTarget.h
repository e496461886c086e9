// Everything a run aims at and how it runs. The engine works on a copy and writes its results
// there; copies share the tone-curve and patch-set objects.
#pragma once

#include <memory>
#include <utility>

#include "Calibration/Color/ChromaticAdaptation.h"
#include "Calibration/Color/Gamma.h"
#include "Calibration/Color/Gamut.h"
#include "Calibration/Pattern/PatternSet.h"
#include "Calibration/Setting/CalibrationEnum.h"
#include "Calibration/Setting/MonitorCalibrationInfo.h"

// The primaries' chromaticities. A target with the native white needs them apart, because a Gamut
// with a zero white has zero primaries.
struct CustomChromaticity {
  bool operator==(const CustomChromaticity&) const = default;

  TL::xyz red{};
  TL::xyz green{};
  TL::xyz blue{};
};

class CalibrationTarget {
 public:
  // Gamut and white-point codes that do not name a standard.
  static constexpr int kNative = 0;
  static constexpr int kCustom = -1;
  static constexpr int kIccVersion2 = 22;
  static constexpr int kIccVersion4 = 40;

  // Builds the curve of a ColorSupport::SupportGamma code; only kGammaUser reads `value`. An
  // unknown code is stored too, but leaves the curve as it was and gives false.
  bool SetTargetGamma(int code, double value);
  // Replaces the curve by a fresh one of the stored code and exponent. That drops a user-defined
  // curve and a DICOM curve's range.
  std::shared_ptr<Gamma> CreateTargetGamma();
  // A code that is no PatternSet::Code leaves the target without a patch set.
  void SetVerificationPattern(int code);

  bool SetCalibrationMode(CalibrationEnum::CalibrationMode mode) {
    return Store(calibration_mode_, mode);
  }
  bool SetTargetLuminance(double luminance) { return Store(target_luminance_, luminance); }
  bool SetGammaType(int code) { return Store(gamma_type_, code); }
  bool SetGamma(std::shared_ptr<Gamma> p_gamma) { return Store(p_gamma_, std::move(p_gamma)); }
  bool SetGammaValue(double exponent) { return Store(gamma_value_, exponent); }
  bool SetOptionFlag(int flag) { return Store(option_flag_, flag); }
  bool SetUniformityMode(CalibrationEnum::UniformityMode mode) {
    return Store(uniformity_mode_, mode);
  }
  bool SetGamutType(int code) { return Store(gamut_type_, code); }
  bool SetWhitePointType(int code) { return Store(white_point_type_, code); }
  bool SetUserTargetColorSpace(Gamut color_space) {
    return Store(user_target_color_space_, std::move(color_space));
  }
  bool SetChromaticAdaptationMethod(ChromaticAdaptationMethod method) {
    return Store(chromatic_adaptation_method_, method);
  }
  bool SetIccVersion(int code) { return Store(icc_version_, code); }
  bool SetCalibrationType(CalibrationType type) { return Store(calibration_type_, type); }
  void SetSpecialColorSpaceForNativeWhitePoint(const CustomChromaticity& primaries) {
    special_color_space_ = primaries;
  }

  double GetTargetLuminance() const { return target_luminance_; }
  double GetMeasuredWhiteLuminance() const { return measured_white_luminance_; }
  int GetBrightness() const { return brightness_; }
  int GetGammaType() const { return gamma_type_; }
  std::shared_ptr<Gamma> GetGamma() const { return p_gamma_; }
  double GetGammaValue() const { return gamma_value_; }
  CalibrationEnum::UniformityMode GetUniformityMode() const { return uniformity_mode_; }
  int GetGamutType() const { return gamut_type_; }
  int GetWhitePointType() const { return white_point_type_; }
  Gamut GetUserTargetColorSpace() const { return user_target_color_space_; }
  Gamut GetActualTargetColorSpace() const { return actual_target_color_space_; }
  Gamut GetPanelColorSpace() const { return panel_color_space_; }
  int GetIccVersion() const { return icc_version_; }
  CalibrationType GetCalibrationType() const { return calibration_type_; }
  int GetVerificationPatternType() const { return verification_pattern_type_; }
  CustomChromaticity GetSpecialColorSpaceForNativeWhitePoint() const {
    return special_color_space_;
  }

  MonitorCalibrationInfo monitor_info_;
  std::shared_ptr<PatternSet> p_verification_pattern_;
  CalibrationEnum::CalibrationMode calibration_mode_ = 0;
  double target_luminance_ = 0.0;          // cd/m²; 0 keeps the native luminance.
  double measured_white_luminance_ = 0.0;  // cd/m², of the last verification.
  int brightness_ = 100;                   // What re-applying a stored calibration restores.
  int gamma_type_ = 0;
  std::shared_ptr<Gamma> p_gamma_;
  double gamma_value_ = 0.0;  // The exponent of a power curve, otherwise 0.
  int option_flag_ = 0;       // The interpolation method of the post-gamma tables.
  CalibrationEnum::UniformityMode uniformity_mode_ = CalibrationEnum::UniformityMode::Off;
  int gamut_type_ = kNative;
  int white_point_type_ = kNative;
  Gamut user_target_color_space_;
  Gamut actual_target_color_space_;
  Gamut panel_color_space_;
  bool is_overlap_ = false;  // Whether the target's and the panel's triangles overlap.
  ChromaticAdaptationMethod chromatic_adaptation_method_ = Bradford;
  int icc_version_ = kIccVersion2;
  CalibrationType calibration_type_ = CalibrationType::Hardware;
  int verification_pattern_type_ = PatternSet::kIec61966;
  CustomChromaticity special_color_space_;

 private:
  template <typename T>
  static bool Store(T& field, T value) {
    field = std::move(value);
    return true;
  }
};
