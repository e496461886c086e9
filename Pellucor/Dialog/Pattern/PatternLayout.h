// Where things lie in the patch window. Positions are in pixels from the screen's top left corner.
#pragma once

#include <QFont>
#include <QLine>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <optional>

#include "Calibration/Setting/CalibrationEnum.h"
#include "Calibration/instruments/InstName.h"

namespace PatternLayout {

// A grid is given as a size: columns by rows.
inline constexpr QSize kWholeScreen{1, 1};

struct SensorPicture {
  QSize size;
  QString path;
};

// The size of the screen's image in centimetres: the monitor's own word, else the window system's
// millimetres, else that of 96 pixels to the inch.
[[nodiscard]] QSizeF ImageSize(QSize edid_cm, QSizeF system_mm, QSize screen);

// The instrument's outline at its true size; nothing for one that does not lie on the screen.
[[nodiscard]] std::optional<SensorPicture> SensorPictureOf(InstName kind, QSize screen,
                                                           QSizeF image_cm);

// The outline in the middle of a cell.
[[nodiscard]] QRect SensorRect(QSize screen, QSize grid, int column, int row, QSize sensor);

// In the middle of the top or the bottom edge. On a screen so small that the sensor would lie on
// the panel there, the panel stands beside the sensor.
[[nodiscard]] QRect StatusPanelRect(QSize screen, QSize panel, bool at_bottom, QRect sensor);

[[nodiscard]] QVector<QLine> GridLines(QSize screen, QSize grid);

// How a cell's two luminances are written; the offsets count from the cell's top.
struct CellText {
  QFont font;
  int before_offset = 0;
  int verify_offset = 0;
};

[[nodiscard]] CellText CellTextOf(CalibrationEnum::UniformityMode mode, QSize screen,
                                  int cell_height, int dpi);

}  // namespace PatternLayout
