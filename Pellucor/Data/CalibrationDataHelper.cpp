/*
 * Resolves a choice in three steps: the row of ChoiceTables at the choice's number, then the
 * matching custom field of the record, then an empty value. The static functions depend on nothing
 * but their arguments and the shared tables. The member overloads pass them the center's current
 * record, fetched anew at each call, so their results follow the selection and, during an edit,
 * the editing copy.
 */
#include "Pellucor/Data/CalibrationDataHelper.h"

#include <QDebug>

#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Pellucor/Data/ChoiceTables.h"

namespace {

using ChoiceTables::FindRow;

template <typename Choice>
void WarnUndefined(Choice type) {
  qWarning() << "Undefined Type:" << static_cast<int>(type);
}

}  // namespace

int CalibrationDataHelper::ToLuminanceValue(LuminanceType type, const CalibrationData& record) {
  // The enumerator is the row number: Cd120 is 2 and gives 120. Native is 6, one past the six
  // rows, so it falls through to the tests below. Reordering the table or the enumeration alone
  // would silently change the results.
  if (const int* p_luminance = FindRow(ChoiceTables::kLuminances, type)) return *p_luminance;
  if (type == LuminanceType::Custom) return record.custom_luminance;
  if (type != LuminanceType::Native) WarnUndefined(type);
  return 0;
}

TL::XYZ CalibrationDataHelper::ToWhitePointValue(WhitePointType type,
                                                 const CalibrationData& record) {
  if (const auto* p_row = FindRow(ChoiceTables::kWhitePoints, type)) {
    return WhitePointTable::Instance().At(p_row->table_key);
  }
  if (type == WhitePointType::Custom) return xyzToXYZ(record.custom_white, 1.0);
  if (type == WhitePointType::Cct) return xyzToXYZ(record.cct_white, 1.0);
  if (type != WhitePointType::Native) WarnUndefined(type);
  return {};
}

GammaChoiceValue CalibrationDataHelper::ToGammaValue(GammaType type,
                                                     const CalibrationData& record) {
  const GammaValue curve = ToGammaAttributeValue(type, record);
  // Rows of other curves carry an exponent too: the sRGB row holds 2.2, yet comes out here as
  // Other with exponent 0, so that it is not shown as a plain power curve.
  if (curve.GetType() != GammaValue::kPower) return {};
  return {GammaChoiceValue::Kind::Power, curve.GetExponent()};
}

GammaValue CalibrationDataHelper::ToGammaAttributeValue(GammaType type,
                                                        const CalibrationData& record) {
  if (const auto* p_row = FindRow(ChoiceTables::kGammas, type)) {
    return GammaValue::Formula(p_row->curve_type, p_row->exponent);
  }
  if (type == GammaType::Custom)
    return GammaValue::Formula(GammaValue::kPower, record.custom_gamma);
  // Tone curves have no native choice, so whatever is neither a row nor Custom counts as
  // undefined.
  WarnUndefined(type);
  return {};
}

Gamut CalibrationDataHelper::ToGamutValue(GamutType type, const CalibrationData& record) {
  if (const auto* p_row = FindRow(ChoiceTables::kGamuts, type)) {
    return GamutTable::Instance().At(p_row->table_key);
  }
  if (type == GamutType::Custom) return record.custom_gamut;
  if (type != GamutType::Native) WarnUndefined(type);
  return {};
}

int CalibrationDataHelper::ToLuminanceValue(LuminanceType type) const {
  return ToLuminanceValue(type, center_.GetCurrentData());
}

TL::XYZ CalibrationDataHelper::ToWhitePointValue(WhitePointType type) const {
  return ToWhitePointValue(type, center_.GetCurrentData());
}

GammaChoiceValue CalibrationDataHelper::ToGammaValue(GammaType type) const {
  return ToGammaValue(type, center_.GetCurrentData());
}

GammaValue CalibrationDataHelper::ToGammaAttributeValue(GammaType type) const {
  return ToGammaAttributeValue(type, center_.GetCurrentData());
}

Gamut CalibrationDataHelper::ToGamutValue(GamutType type) const {
  return ToGamutValue(type, center_.GetCurrentData());
}

void CalibrationDataHelper::SetCustomGamut(const Gamut& gamut) {
  // Writes through the center's reference: into the editing copy during an edit, otherwise
  // straight into the offered record. The record's custom_primaries are not updated along with it,
  // and nothing is saved.
  center_.GetCurrentData().custom_gamut = gamut;
}
