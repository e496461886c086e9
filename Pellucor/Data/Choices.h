// The choices of a calibration target. Each value is the row of the matching combo box and is what
// the custom-target file stores; SettingValueMaps.h turns them into the engine's codes.
#pragma once

enum class LuminanceType : int { Cd80, Cd100, Cd120, Cd160, Cd200, Cd250, Native, Custom };

enum class WhitePointType : int { D50, D55, D63, D65, D75, D93, Native, Custom, Cct };

enum class GammaType : int {
  Power160,
  Power180,
  Power200,
  Power220,
  Power235,
  Power240,
  Power260,
  Srgb,
  Rec709,
  Dicom,
  Custom,
};

enum class GamutType : int { Srgb, AdobeRgb, Ebu, Rec709, SmpteC, DciP3, Native, Custom };

// The monitor's calibration slots 1 to 3.
enum class CalModeType : int { Cal1, Cal2, Cal3 };

// Which list of presets a monitor is offered.
enum class CalibrationSupportType : int { AdobeRgbAndDciP3, DciP3, Srgb, SoftwareOnly };

// Whether `choice` lies between the enumeration's first value and `last`.
template <typename Choice>
constexpr bool IsChoiceUpTo(Choice choice, Choice last) {
  return choice >= Choice{} && choice <= last;
}
