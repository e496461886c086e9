// The model names under which instruments announce themselves on the bus, and their kinds.
#pragma once

#include <map>
#include <string>

#include "Calibration/instruments/InstName.h"

inline const std::map<std::string, InstName> InstrumentModelNameTable = {
    {"i1Display3", InstName::i1DisplayPro},
    {"eye-one ", InstName::i1Pro2},  // The instrument sends the trailing blank.
    {"colormunki", InstName::ColorMunki},
    {"Datacolor SpyderX", InstName::SpyderX},
    {"i1Studio", InstName::ColorMunki},
    {"Lumidex Wheel", InstName::LumidexWheel},
    {"i1Pro3", InstName::i1Pro3},
};
