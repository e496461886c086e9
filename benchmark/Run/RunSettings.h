// What a run on the bench aims at.
#pragma once

#include <optional>

#include "Calibration/Color/GamutTable.h"
#include "Calibration/Color/WhitePointTable.h"
#include "Calibration/Setting/CalibrationTarget.h"

struct RunSettings {
  // For the monitor's first slot, verified with the IEC 61966 patches.
  [[nodiscard]] CalibrationTarget ToTarget() const;

  CalibrationType type = CalibrationType::Hardware;
  std::optional<GamutTable::Entry> gamut = GamutTable::kSrgb;  // Nothing for the panel's own.
  WhitePointTable::Entry white = WhitePointTable::kD65;
  double gamma = 2.2;
  double luminance = 120.0;  // cd/m²; 0 keeps the panel's own.
  CalibrationEnum::UniformityMode uniformity = CalibrationEnum::UniformityMode::Off;
  int icc_version = CalibrationTarget::kIccVersion2;
};
