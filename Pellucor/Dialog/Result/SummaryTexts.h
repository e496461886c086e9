// The texts of the result page's Summary tab. A value that is not defined gives an empty text.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "Calibration/Pattern/MeasurementRecords.h"
#include "Calibration/Setting/CalibrationTarget.h"

[[nodiscard]] QString DecimalText(double value, int decimals = 2);

// "(0.6400,0.3300)"
[[nodiscard]] QString XyText(const TL::XYZ& color);

// "(6503.62K)"
[[nodiscard]] QString CctText(const TL::XYZ& white);

// The share of the first triangle that the second covers; no value unless both are defined.
[[nodiscard]] std::optional<double> Coverage(const Gamut& covered, const Gamut& covering);

struct GammaTexts {
  QString target{};
  QString achieved{};
  // Of a target given as a table: the exponent that meets the table at mid-grey.
  std::optional<double> table_exponent{};
};

// The achieved exponent is the one that meets the reading of the first mid-grey patch.
[[nodiscard]] GammaTexts DescribeGamma(CalibrationTarget target,
                                       const std::vector<ResultData>& results);
