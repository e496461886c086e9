// From the choices stored in a CalibrationData record to the codes of a CalibrationTarget.
#pragma once

#include <map>

namespace SettingValueMaps {

extern const std::map<int, int> ChromaticAdaptationChoiceMap;
extern const std::map<int, int> GammaChoiceMap;
extern const std::map<int, int> GamutChoiceMap;
extern const std::map<int, int> IccVersionChoiceMap;
extern const std::map<int, int> UniformityChoiceMap;
extern const std::map<int, int> TestPatternChoiceMap;
extern const std::map<int, int> WhitePointChoiceMap;

// A choice that the map lacks counts as its first.
template <typename Choice>
[[nodiscard]] int ToCode(const std::map<int, int>& map, Choice choice) {
  const auto entry = map.find(static_cast<int>(choice));
  return (entry == map.end() ? map.begin() : entry)->second;
}

}  // namespace SettingValueMaps
