// One calibration target as the windows show and edit it: a named set of choices, and the user's
// values behind the "custom" ones. Its stream form is the record of the custom-target file.
#pragma once

#include <string>

#include "Calibration/Color/Gamut.h"
#include "Calibration/Setting/CalibrationTarget.h"
#include "Pellucor/Data/Choices.h"

class QDataStream;

struct CalibrationData {
  CalibrationData() = default;
  CalibrationData(std::string name, LuminanceType luminance, WhitePointType white_point,
                  GammaType gamma, GamutType gamut, int uniformity, CalModeType calibration_mode,
                  int test_pattern, int chromatic_adaptation, int icc_version, int profile_matrix,
                  LuminanceType basic_luminance, int reserved, bool is_software_calibration);

  // Whether every choice is one that a run knows, with a usable value behind a custom luminance
  // or gamma.
  [[nodiscard]] bool HasValidChoices() const;

  // The name is a record's identity.
  bool operator==(const CalibrationData& other) const { return name == other.name; }

  std::string name;  // UTF-8
  LuminanceType luminance = LuminanceType::Cd80;
  WhitePointType white_point = WhitePointType::D50;
  GammaType gamma = GammaType::Power160;
  GamutType gamut = GamutType::Srgb;
  int uniformity = 0;  // Off, 3 × 3, 5 × 5, 7 × 3.
  CalModeType calibration_mode = CalModeType::Cal1;
  int test_pattern = 0;
  bool is_software_calibration = false;
  int chromatic_adaptation = 0;
  int icc_version = 0;  // Version 2, version 4.
  int profile_matrix = 0;
  int custom_luminance = 120;  // cd/m²
  TL::xyz custom_white{0.3, 0.3, 0.4};
  TL::xyz cct_white{0.3, 0.3, 0.4};
  int custom_cct = 5000;  // The kelvin behind `cct_white`.
  Gamut custom_gamut{TL::XYZ(0.64, 0.33, 0.03), TL::XYZ(0.30, 0.60, 0.10),
                     TL::XYZ(0.15, 0.06, 0.79), TL::XYZ(0.95047, 1.0, 1.08883), GammaValue()};
  double custom_gamma = 2.2;
  bool is_custom = false;  // The user's own target, not a preset.
  CustomChromaticity custom_primaries{};
  LuminanceType basic_luminance = LuminanceType::Cd80;
  int reserved = 0;
};

// The custom gamut's tone curve is not streamed; reading leaves it as it was.
QDataStream& operator<<(QDataStream& stream, const CalibrationData& data);
QDataStream& operator>>(QDataStream& stream, CalibrationData& data);
