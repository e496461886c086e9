// What the result page writes into the cells of its uniformity grid.
#pragma once

#include <QSize>
#include <QStringList>
#include <vector>

#include "Calibration/Algorithm/UniformityResultData.h"
#include "Calibration/Setting/CalibrationEnum.h"
#include "Pellucor/Dialog/Result/DeltaEStatistics.h"

struct FograResultData {
  // The patches measured at each position, in their order.
  enum ColorPatchs : int { White = 0, Gray = 1, DarkGray = 2 };
};

// Columns as the width, rows as the height.
[[nodiscard]] QSize UniformityGridSize(CalibrationEnum::UniformityMode mode);

// For each cell, row by row: its luminance, its colour difference from the reference position and
// its luminance deviation from the centre. A figure that is not defined gives an empty line, and a
// cell that lacks the patch has no lines.
[[nodiscard]] std::vector<QStringList> UniformityCellTexts(UniformityResultData data,
                                                           const TL::XYZ& target_white,
                                                           CalibrationEnum::UniformityMode mode,
                                                           FograResultData::ColorPatchs pattern,
                                                           DeltaEFormat format);
