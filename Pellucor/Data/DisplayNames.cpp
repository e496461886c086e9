/*
 * Finds names by linear search in small constant tables, with an empty text for a code that is not
 * there. The tone curve uses that empty result to fall back on a formatted exponent.
 */
#include "Pellucor/Data/DisplayNames.h"

#include <QString>
#include <algorithm>
#include <span>

#include "Calibration/Setting/CalibrationEnum.h"

namespace {

struct CodeName {
  int code;
  const char* name;
};

constexpr CodeName kColorSpaces[] = {{-1, "Custom"},   {0, "Native"}, {1, "sRGB"},
                                     {14, "AdobeRGB"}, {15, "EBU"},   {16, "SMPTE_C"},
                                     {17, "REC709"},   {18, "DICOM"}, {19, "DCI_P3"}};
// Both -1 and 255 read as Custom: 255 is the code that SettingValueMaps gives the Cct choice.
constexpr CodeName kWhitePoints[] = {{-1, "Custom"}, {0, "Native"}, {50, "D50"},
                                     {55, "D55"},    {63, "D63"},   {65, "D65"},
                                     {75, "D75"},    {93, "D93"},   {255, "Custom"}};
constexpr CodeName kNamedCurves[] = {
    {900, "sRGB Gamma"}, {910, "Rec709 Gamma"}, {911, "Dicom Gamma"}, {912, "ST2084 Gamma"}};

std::string NameOf(int code, std::span<const CodeName> names) {
  const auto found = std::ranges::find(names, code, &CodeName::code);
  return found == names.end() ? "" : found->name;
}

}  // namespace

std::string ToColorSpaceDisplayName(int gamut_code) { return NameOf(gamut_code, kColorSpaces); }

std::string ToWhitePointDisplayName(int white_point_code) {
  return NameOf(white_point_code, kWhitePoints);
}

std::string ToGammaDisplayName(int gamma_code, double gamma_value) {
  // The names go first, because 900 would otherwise be formatted as the exponent 9.00.
  if (std::string name = NameOf(gamma_code, kNamedCurves); !name.empty()) return name;
  const double exponent = gamma_code == ColorSupport::kGammaUser ? gamma_value : gamma_code / 100.0;
  // Four characters are kept by cutting, not rounding: code 220 gives 2.200000 and shows 2.20,
  // while a user value of 2.199 shows 2.19.
  return QString::number(exponent, 'f', 6).left(4).toStdString();
}

std::string ToLuminanceDisplayName(int luminance) {
  return luminance == 0 ? "Native" : std::to_string(luminance) + " Nits";
}
