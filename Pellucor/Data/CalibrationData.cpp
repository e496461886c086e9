/*
 * Streams a target as one record and checks whether its choices can be used. Writing and reading
 * run through the same list of fields, so their order cannot drift apart. Reading takes the values
 * as they come, so HasValidChoices is the separate step that tells whether a record is fit for a
 * run.
 */
#include "Pellucor/Data/CalibrationData.h"

#include <QDataStream>
#include <QString>
#include <cmath>
#include <utility>

#include "Pellucor/Data/SettingValueMaps.h"

namespace {

// Everything after the name, in the order of the file. Qt streams a choice as a 32-bit integer.
template <typename Data, typename Visitor>
void VisitStreamedFields(Data& data, Visitor visit) {
  // The comma fold visits its arguments from left to right, which fixes their order in the file.
  // `Data` is const when writing and plain when reading, so one template serves both.
  const auto each = [&](auto&... fields) { (visit(fields), ...); };
  const auto chromaticities = [&](auto&... colors) { (each(colors.x, colors.y, colors.z), ...); };
  const auto tristimuli = [&](auto&... colors) { (each(colors.X, colors.Y, colors.Z), ...); };
  auto& gamut = data.custom_gamut;
  auto& primaries = data.custom_primaries;

  // The record carries no field names, so a field that is added, moved or given another width
  // shifts everything read after it, and existing files would be misread.
  each(data.luminance, data.white_point, data.gamma, data.gamut, data.uniformity,
       data.calibration_mode, data.test_pattern, data.is_software_calibration,
       data.chromatic_adaptation, data.icc_version, data.profile_matrix, data.custom_luminance);
  chromaticities(data.custom_white, data.cct_white);
  tristimuli(gamut.red, gamut.green, gamut.blue, gamut.white);
  each(data.custom_gamma, data.is_custom, data.basic_luminance, data.reserved);
  chromaticities(primaries.red, primaries.green, primaries.blue);
  each(data.custom_cct);
}

}  // namespace

// The custom values and `is_custom` keep the defaults of the header, such as 120 cd/m² and gamma
// 2.2. Several neighbouring parameters are plain ints, which the compiler lets a caller swap
// unnoticed.
CalibrationData::CalibrationData(std::string name, LuminanceType luminance,
                                 WhitePointType white_point, GammaType gamma, GamutType gamut,
                                 int uniformity, CalModeType calibration_mode, int test_pattern,
                                 int chromatic_adaptation, int icc_version, int profile_matrix,
                                 LuminanceType basic_luminance, int reserved,
                                 bool is_software_calibration)
    : name(std::move(name)),
      luminance(luminance),
      white_point(white_point),
      gamma(gamma),
      gamut(gamut),
      uniformity(uniformity),
      calibration_mode(calibration_mode),
      test_pattern(test_pattern),
      is_software_calibration(is_software_calibration),
      chromatic_adaptation(chromatic_adaptation),
      icc_version(icc_version),
      profile_matrix(profile_matrix),
      basic_luminance(basic_luminance),
      reserved(reserved) {}

// A custom value counts only when its choice is Custom: a `custom_gamma` of 0 passes with Power160
// and fails with Custom. Infinity is greater than 0, so the finite test is needed to refuse it. A
// new last enumerator must also be named here, or it will be refused.
bool CalibrationData::HasValidChoices() const {
  return IsChoiceUpTo(luminance, LuminanceType::Custom) &&
         IsChoiceUpTo(basic_luminance, LuminanceType::Custom) &&
         IsChoiceUpTo(white_point, WhitePointType::Cct) && IsChoiceUpTo(gamma, GammaType::Custom) &&
         IsChoiceUpTo(gamut, GamutType::Custom) &&
         IsChoiceUpTo(calibration_mode, CalModeType::Cal3) &&
         SettingValueMaps::UniformityChoiceMap.contains(uniformity) &&
         SettingValueMaps::TestPatternChoiceMap.contains(test_pattern) &&
         SettingValueMaps::ChromaticAdaptationChoiceMap.contains(chromatic_adaptation) &&
         SettingValueMaps::IccVersionChoiceMap.contains(icc_version) &&
         (luminance != LuminanceType::Custom || custom_luminance >= 0) &&
         (gamma != GammaType::Custom || (std::isfinite(custom_gamma) && custom_gamma > 0));
}

QDataStream& operator<<(QDataStream& stream, const CalibrationData& data) {
  stream << QString::fromStdString(data.name);
  VisitStreamedFields(data, [&](const auto& field) { stream << field; });
  return stream;
}

// A stream that ends early raises no error here; the caller has to ask its status before using the
// record.
QDataStream& operator>>(QDataStream& stream, CalibrationData& data) {
  QString name;
  stream >> name;
  data.name = name.toStdString();
  VisitStreamedFields(data, [&](auto& field) { stream >> field; });
  return stream;
}
