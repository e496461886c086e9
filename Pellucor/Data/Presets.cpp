/*
 * Builds the preset records afresh at each call and picks a list of them by support type; the
 * support type itself comes from the hardware capability and the model table. Callers get their
 * own copies, so changing a returned record leaves the built-in values intact.
 */
#include "Pellucor/Data/Presets.h"

#include "Calibration/Setting/MonitorCalibrationInfo.h"

namespace {

// The values go in by position, so a change to the order of the record's members must be repeated
// here. The luminance choice is passed twice, and the slot is Cal1 for each preset.
CalibrationData Preset(const char* name, LuminanceType luminance, WhitePointType white_point,
                       GammaType gamma, GamutType gamut, bool is_software = false) {
  return {name, luminance, white_point, gamma, gamut,     0, CalModeType::Cal1,
          0,    0,         0,           0,     luminance, 0, is_software};
}

}  // namespace

std::vector<CalibrationData> GetPresets(CalibrationSupportType type) {
  using enum LuminanceType;
  using White = WhitePointType;
  constexpr GammaType kGamma22 = GammaType::Power220;
  constexpr GamutType kSrgb = GamutType::Srgb;

  const auto adobe_rgb = Preset("AdobeRGB", Cd160, White::D65, kGamma22, GamutType::AdobeRgb);
  const auto srgb = Preset("sRGB", Cd120, White::D65, GammaType::Srgb, kSrgb);
  // Native here is the luminance choice, brought in by the using enum above, not a white point or
  // gamut.
  const auto dci_p3 = Preset("DCI-P3", Native, White::D65, GammaType::Power260, GamutType::DciP3);
  const auto photography = Preset("photography", Cd100, White::D55, kGamma22, kSrgb);
  const auto web_design = Preset("web Design", Cd80, White::D65, kGamma22, kSrgb);
  const auto printing = Preset("printing", Cd80, White::D50, kGamma22, kSrgb);
  const auto printing_adobe_rgb =
      Preset("printing_AdobeRGB", Cd80, White::D50, kGamma22, GamutType::AdobeRgb);

  // The order within a list matters: its first entry is record 0, which the center selects when
  // the type is set.
  switch (type) {
    case CalibrationSupportType::AdobeRgbAndDciP3:
      return {adobe_rgb, srgb, dci_p3, photography, web_design, printing_adobe_rgb};
    case CalibrationSupportType::DciP3:
      return {srgb, dci_p3, photography, web_design, printing_adobe_rgb};
    case CalibrationSupportType::Srgb:
      return {srgb, photography, web_design, printing};
    case CalibrationSupportType::SoftwareOnly:
      return {Preset("Software Calibration", Cd120, White::D65, GammaType::Srgb, kSrgb, true)};
  }
  // Reached when an integer outside the enumeration was cast to the type.
  return {};
}

CalibrationSupportType ToCalibrationSupportType(bool supports_hardware_calibration,
                                                const std::string& model_name) {
  if (!supports_hardware_calibration) return CalibrationSupportType::SoftwareOnly;
  // The table's colour-space classes grow with the gamut; the preset lists run the other way.
  switch (MonitorCalibrationInfo().FindSupportedModel(model_name).support_type) {
    // The class cannot simply be cast: class 0 means Srgb, whose own enumeration value is 2.
    case 0:
      return CalibrationSupportType::Srgb;
    case 1:
      return CalibrationSupportType::DciP3;
    default:
      return CalibrationSupportType::AdobeRgbAndDciP3;
  }
}
