/*
 * Holds the lookup maps from stored choice numbers to engine codes. Those with a table in
 * ChoiceTables are derived from its row order, so table, enumeration and map must stay in step.
 * The maps are filled during static initialization, so static initializers in other source files
 * cannot rely on them.
 */
#include "Pellucor/Data/SettingValueMaps.h"

#include <initializer_list>

#include "Calibration/Setting/CalibrationTarget.h"
#include "Pellucor/Data/ChoiceTables.h"

namespace SettingValueMaps {
namespace {

constexpr int kNativeCode = CalibrationTarget::kNative;
constexpr int kCustomCode = CalibrationTarget::kCustom;
constexpr int kCctCode = 255;

// The codes of the table's rows and then the further ones, numbered from 0.
template <typename Table>
std::map<int, int> NumberCodes(const Table& table, std::initializer_list<int> further_codes) {
  std::map<int, int> map;
  // The map's size before the insertion is the next key. For the gamuts, six rows take 0 to 5,
  // then native gets 6 and custom 7, as in GamutType.
  for (const auto& row : table) map.emplace(static_cast<int>(map.size()), row.code);
  for (const int code : further_codes) map.emplace(static_cast<int>(map.size()), code);
  return map;
}

}  // namespace

const std::map<int, int> ChromaticAdaptationChoiceMap = {
    {0, Bradford}, {1, CMCCAT2000}, {2, CAT02}, {3, VonKries}, {4, Sharp}, {5, XYZScaling}};
const std::map<int, int> GammaChoiceMap =
    NumberCodes(ChoiceTables::kGammas, {ColorSupport::kGammaUser});
const std::map<int, int> GamutChoiceMap =
    NumberCodes(ChoiceTables::kGamuts, {kNativeCode, kCustomCode});
const std::map<int, int> IccVersionChoiceMap = {{0, CalibrationTarget::kIccVersion2},
                                                {1, CalibrationTarget::kIccVersion4}};
const std::map<int, int> UniformityChoiceMap = {{0, 0}, {1, 0x0303}, {2, 0x0505}, {3, 0x0703}};
const std::map<int, int> TestPatternChoiceMap = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
// The further codes follow the order Native, Custom, Cct of WhitePointType, so Cct is key 8 and
// gives 255.
const std::map<int, int> WhitePointChoiceMap =
    NumberCodes(ChoiceTables::kWhitePoints, {kNativeCode, kCustomCode, kCctCode});

}  // namespace SettingValueMaps
