// The uniformity grids: their sizes, their positions and the order in which they are measured.
#pragma once

#include <string>
#include <vector>

#include "Calibration/Pattern/MeasurementRecords.h"
#include "Calibration/Setting/CalibrationEnum.h"

// "N/A" for off, empty for a value that is no mode.
std::string GetUniformityModeName(CalibrationEnum::UniformityMode mode);
// 0 for off and for a value that is no mode.
int GetUniformityColumnCount(CalibrationEnum::UniformityMode mode);
int GetUniformityRowCount(CalibrationEnum::UniformityMode mode);

// In measuring order: the centre, then the rest in a serpentine from the top left.
std::vector<CalibrationEnum::UniformityPosition> GetUniformityPositions(
    CalibrationEnum::UniformityMode mode);
// The centre with the closing order.
CalibrationEnum::UniformityPosition GetUniformityCenterPosition(
    CalibrationEnum::UniformityMode mode);

// From measuring order to row by row. A list that is not one measurement per position is returned
// as it is.
std::vector<FograMeasurementData> SortUniformityMeasurementsByGrid(
    const std::vector<FograMeasurementData>& measurements, CalibrationEnum::UniformityMode mode);
