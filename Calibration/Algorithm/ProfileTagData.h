// The five verification results from which a profile's colorant tags are made.
#pragma once

#include "Calibration/Pattern/MeasurementRecords.h"

struct ProfileTagData {
  ResultData white{};
  ResultData red{};
  ResultData green{};
  ResultData blue{};
  ResultData black{};
};

inline void InitProfileTagData(ProfileTagData& data) { data = {}; }
