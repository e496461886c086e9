/*
 * Turns stored uniformity measurements into the lines of text for each grid cell. The mode gives
 * the grid's size, the size gives the centre cell, and the centre's luminance is the base for
 * every cell's deviation. Figures that cannot be computed travel on as infinity or NaN until Line
 * makes them empty strings.
 */
#include "Pellucor/Dialog/Result/UniformityCells.h"

#include <cmath>

#include "Pellucor/Dialog/Result/SummaryTexts.h"

namespace {

QString Line(const QString& before, double value, const QString& after) {
  return std::isfinite(value) ? before + DecimalText(value) + after : QString();
}

QString FormulaName(DeltaEFormat format) {
  return format == kDeltaE1994 ? "Delta94" : format == kDeltaE1976 ? "Delta76" : "Delta00";
}

}  // namespace

QSize UniformityGridSize(CalibrationEnum::UniformityMode mode) {
  // The mode's number is columns * 256 + rows: 1283 would give 5 columns and 3 rows.
  const auto code = static_cast<int>(mode);
  return {code / 256, code % 256};
}

std::vector<QStringList> UniformityCellTexts(UniformityResultData data, const TL::XYZ& target_white,
                                             CalibrationEnum::UniformityMode mode,
                                             FograResultData::ColorPatchs pattern,
                                             DeltaEFormat format) {
  // The stored comparisons are in measuring order. Like the readings, the white must have Y = 1.
  const auto results = data.CalculateUniformityResult(RelativeXYZ(target_white, target_white.Y));
  const auto find = [&](int cell) -> const UniformityCompareResult* {
    const bool exists = cell < std::ssize(results) && pattern < std::ssize(results[cell]);
    return exists ? &results[cell][pattern] : nullptr;
  };
  const QSize grid = UniformityGridSize(mode);
  // In a 5 by 3 grid this is cell 7 of 0 to 14. The index is the true middle only when both
  // dimensions are odd.
  const UniformityCompareResult* p_centre = find(grid.width() * grid.height() / 2);
  // With no centre reading, 0 makes the division below non-finite, so the deviation line stays
  // empty.
  const double centre = p_centre ? p_centre->measure_context.xyz.Y : 0.0;

  std::vector<QStringList> cells(results.size());
  for (int cell = 0; cell < std::ssize(cells); ++cell) {
    const UniformityCompareResult* p_result = find(cell);
    // The skipped cell keeps its empty list, so later cells keep their index.
    if (!p_result) continue;
    const double luminance = p_result->measure_context.xyz.Y;
    // With 200 at the centre and 180 here, the deviation is 10%; abs drops the direction.
    cells[cell] << Line({}, luminance, " cd/m²")
                << Line(FormulaName(format) + "=", DeltaEOf(*p_result, format), {})
                << Line({}, std::abs((centre - luminance) * 100.0 / centre), "%");
  }
  return cells;
}
