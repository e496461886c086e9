/*
 * Composes a colour space from the record's separate gamut, white and tone-curve choices, then
 * hands it to the target together with the matching codes. A native white takes a path of its own,
 * because the panel's white is not known yet: the gamut keeps a provisional white, and its
 * primaries are passed on separately as chromaticities.
 */
#include "Pellucor/Data/RecordTarget.h"

#include "Pellucor/Data/CalibrationDataHelper.h"
#include "Pellucor/Data/SettingValueMaps.h"

namespace {

using Convert = CalibrationDataHelper;
using SettingValueMaps::ToCode;

// A red whose coordinates sum to zero means that no primaries were entered; green and blue are not
// examined.
bool HasCustomPrimaries(const CalibrationData& record) {
  const TL::xyz& red = record.custom_primaries.red;
  return record.gamut == GamutType::Custom && red.x + red.y + red.z > 0;
}

// A custom gamut is stored scaled to its white, which a native white does not define. Its
// primaries then count as they were entered.
Gamut ColorSpaceForNativeWhite(const CalibrationData& record) {
  Gamut space = Convert::ToGamutValue(record.gamut, record);
  // Written as a negation so that a NaN also gets D65. A native gamut arrives here with zero
  // values and leaves with D65 and zero primaries.
  if (!(space.white.Y > 0)) space.white = Convert::ToWhitePointValue(WhitePointType::D65, record);
  if (!HasCustomPrimaries(record)) return space;
  const auto& [red, green, blue] = record.custom_primaries;
  return {red, green, blue, space.white, space.gamma};
}

CustomChromaticity PrimariesForNativeWhite(const CalibrationData& record, const Gamut& space) {
  // Stays empty when the white is fixed or the gamut is native. An sRGB gamut with native white
  // yields the table's three primaries.
  if (record.white_point != WhitePointType::Native || record.gamut == GamutType::Native) return {};
  if (HasCustomPrimaries(record)) return record.custom_primaries;
  return {TL::xyz(space.red), TL::xyz(space.green), TL::xyz(space.blue)};
}

}  // namespace

Gamut ToTargetColorSpace(const CalibrationData& record) {
  Gamut space;
  if (record.white_point == WhitePointType::Native) {
    space = ColorSpaceForNativeWhite(record);
  } else {
    space = Convert::ToGamutValue(record.gamut, record);
    space.white = Convert::ToWhitePointValue(record.white_point, record);
  }
  // Set last, so that the chosen curve replaces the one that came with the gamut on either path.
  space.gamma = Convert::ToGammaAttributeValue(record.gamma, record);
  return space;
}

void ApplyRecordToTarget(const CalibrationData& record, CalibrationTarget& target) {
  const Gamut space = ToTargetColorSpace(record);
  target.SetUserTargetColorSpace(space);
  target.SetSpecialColorSpaceForNativeWhitePoint(PrimariesForNativeWhite(record, space));
  target.SetGamutType(ToCode(SettingValueMaps::GamutChoiceMap, record.gamut));
  target.SetWhitePointType(ToCode(SettingValueMaps::WhitePointChoiceMap, record.white_point));
  target.SetTargetGamma(ToCode(SettingValueMaps::GammaChoiceMap, record.gamma),
                        record.custom_gamma);
  target.SetTargetLuminance(Convert::ToLuminanceValue(record.luminance, record));
}
