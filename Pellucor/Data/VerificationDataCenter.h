// The settings of the verification page, and the target taken from a browsed profile. They live
// in memory only.
#pragma once

#include <string>
#include <utility>

#include "Calibration/Color/Gamut.h"
#include "Pellucor/Data/Choices.h"

class VerificationDataCenter {
 public:
  [[nodiscard]] double GetLuminance() const { return luminance_; }
  void SetLuminance(double luminance) { luminance_ = luminance; }

  [[nodiscard]] GammaType GetGammaType() const { return gamma_type_; }
  void SetGammaType(GammaType type) { gamma_type_ = type; }

  // The exponent, when the gamut's tone curve is a power curve.
  [[nodiscard]] double GetGammaValue() const { return gamma_value_; }
  void SetGammaValue(double value) { gamma_value_ = value; }

  [[nodiscard]] Gamut GetGamut() const { return gamut_; }
  void SetGamut(Gamut gamut) { gamut_ = std::move(gamut); }

  // The name under which a verification against the browsed profile is recorded.
  [[nodiscard]] const std::string& GetProfileName() const { return profile_name_; }
  void SetProfileName(std::string name) { profile_name_ = std::move(name); }

  [[nodiscard]] GamutType GetGamutType() const { return gamut_type_; }
  [[nodiscard]] WhitePointType GetWhitePointType() const { return white_point_type_; }

  [[nodiscard]] int GetUniformityVerification() const { return uniformity_; }
  int SetUniformityVerification(int choice) { return uniformity_ = choice; }

  [[nodiscard]] int GetTestPattern() const { return test_pattern_; }
  int SetTestPattern(int choice) { return test_pattern_ = choice; }

 private:
  double luminance_ = 100.0;
  GammaType gamma_type_ = GammaType::Power220;
  double gamma_value_ = 220.0;
  Gamut gamut_;
  GamutType gamut_type_ = GamutType::Srgb;
  WhitePointType white_point_type_ = WhitePointType::D65;
  int uniformity_ = 0;
  int test_pattern_ = 0;
  std::string profile_name_;
};
