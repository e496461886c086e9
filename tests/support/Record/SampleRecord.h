// Calibration records made from the exact readings of a known display, without a run.
#pragma once

#include <array>

#include "Calibration/Record/CalibrationRecordTool.h"

// An additive display with the sRGB primaries, a D65 white and a black of the white's colour.
struct KnownDisplay {
  [[nodiscard]] TL::XYZ Light(const RGBPattern& patch) const;

  std::array<double, 3> gamma{2.2, 2.2, 2.2};
  double luminance = 120.0;
  double contrast = 1000.0;
};

// sRGB primaries and white at 120 cd/m² with the power curve 2.2, verified with patch set 0.
[[nodiscard]] CalibrationTarget SampleTarget(CalibrationType type = CalibrationType::Hardware);

// A finished run on the display with the target's patch set. Its correction data is arbitrary.
[[nodiscard]] CalibrationRecordTool::CalibrationRecord SampleRecord(
    CalibrationTarget target = SampleTarget(), const KnownDisplay& display = {});
