/*
 * Computes the patch window's geometry from sizes alone and keeps no state. ImageSize gives the
 * screen's size in centimetres, SensorPictureOf turns that into an outline in pixels, SensorRect
 * centres the outline in a cell, and StatusPanelRect then keeps the panel clear of it.
 */
#include "Pellucor/Dialog/Pattern/PatternLayout.h"

#include "Pellucor/UiComponent/Theme.h"

namespace PatternLayout {
namespace {

using CalibrationEnum::UniformityMode;

constexpr int kUsualDpi = 96;
constexpr double kCentimetresPerInch = 2.54;

struct Footprint {
  InstName kind;
  QSizeF size_cm;
  const char* picture;
};

constexpr Footprint kFootprints[] = {
    {InstName::ColorMunki, {3.8, 2.5}, ":/Image/Colormunki.png"},
    {InstName::i1DisplayPro, {3.85, 6.5}, ":/Image/X-Rite i1 Display Pro-01.png"},
    {InstName::i1Pro2, {6.2, 5.0}, ":/Image/i1Pro-01.png"},
    {InstName::i1Pro3, {6.2, 5.0}, ":/Image/i1Pro3.png"},
    {InstName::SpyderX, {7.9, 7.3}, ":/Image/SpyderX.png"},
    {InstName::LumidexWheel, {6.5, 6.5}, ":/Image/LumidexWheel.png"},
    {InstName::Spyder5, {7.9, 7.3}, ":/Image/Spyder5-01.png"},
    {InstName::CA310, {4.2, 4.2}, ":/Image/cycle.png"},
};

int PointSize(UniformityMode mode) {
  if (mode == UniformityMode::Grid5x5) return 12;
  return mode == UniformityMode::Grid7x3 ? 10 : 16;
}

}  // namespace

// Each source serves only if both its sides are above zero. The last resort makes 1920 pixels 1920
// * 2.54 / 96 = 50.8 cm wide.
QSizeF ImageSize(QSize edid_cm, QSizeF system_mm, QSize screen) {
  if (!edid_cm.isEmpty()) return edid_cm;
  if (!system_mm.isEmpty()) return system_mm / 10.0;
  return QSizeF(screen) * kCentimetresPerInch / kUsualDpi;
}

std::optional<SensorPicture> SensorPictureOf(InstName kind, QSize screen, QSizeF image_cm) {
  for (const Footprint& footprint : kFootprints) {
    if (footprint.kind != kind) continue;
    // Each axis has its own scale, so the outline stays true where pixels are not square. On an
    // image 50.8 cm and 1920 pixels wide, 3.85 cm becomes 145 pixels.
    const double width = screen.width() * footprint.size_cm.width() / image_cm.width();
    const double height = screen.height() * footprint.size_cm.height() / image_cm.height();
    return SensorPicture{{static_cast<int>(width), static_cast<int>(height)}, footprint.picture};
  }
  return std::nullopt;
}

// With 1920 pixels in 3 columns, column 1 has its middle at 640 + 320 = 960, and an outline 145
// wide starts at 887. The grid's sides must not be zero.
QRect SensorRect(QSize screen, QSize grid, int column, int row, QSize sensor) {
  const auto start = [](int cell_length, int index, int sensor_length) {
    const int middle = cell_length * index + cell_length / 2;
    return static_cast<int>(middle - sensor_length * 0.5);
  };
  return {QPoint(start(screen.width() / grid.width(), column, sensor.width()),
                 start(screen.height() / grid.height(), row, sensor.height())),
          sensor};
}

QRect StatusPanelRect(QSize screen, QSize panel, bool at_bottom, QRect sensor) {
  QRect rect(QPoint((screen.width() - panel.width()) / 2, 0), panel);
  // QRect's bottom is its last row of pixels, hence the minus one.
  if (at_bottom) rect.moveBottom(screen.height() - 1);
  if (rect.intersects(sensor)) {
    rect.moveLeft(sensor.right() + 1);
    // The buttons are in the panel's right half, so only its left may hang over the edge.
    if (rect.right() >= screen.width()) rect.moveRight(sensor.left() - 1);
  }
  return rect;
}

QVector<QLine> GridLines(QSize screen, QSize grid) {
  QVector<QLine> lines;
  for (int column = 1; column < grid.width(); ++column) {
    // Multiplies before dividing so that rounding does not add up across the grid. Three columns
    // on 1920 pixels give lines at 639 and 1279; the outer edges get none.
    const int x = column * screen.width() / grid.width() - 1;
    lines.append({x, 0, x, screen.height()});
  }
  for (int row = 1; row < grid.height(); ++row) {
    const int y = row * screen.height() / grid.height() - 1;
    lines.append({0, y, screen.width(), y});
  }
  return lines;
}

CellText CellTextOf(UniformityMode mode, QSize screen, int cell_height, int dpi) {
  constexpr int kLineHeight = 20;
  constexpr int kBottomMargin = 6;
  const int line = mode == UniformityMode::Grid3x3 ? dpi * kLineHeight / kUsualDpi : kLineHeight;
  // The verify line stands above the before line. With 3 by 3 cells 360 high at 144 dpi, a line is
  // 30, so the offsets are 324 and 294.
  CellText text{QFont(Theme::kFontFamily, PointSize(mode)), cell_height - kBottomMargin - line,
                cell_height - kBottomMargin - 2 * line};
  if (screen == QSize(4096, 2160) || screen == QSize(3840, 2160)) {
    // A pixel size replaces the point size, so on these two resolutions the font no longer depends
    // on the dpi. The unequal shifts below widen the gap between the lines by 20 for the larger
    // text.
    text.font.setPixelSize(PointSize(mode) + 14);
    text.before_offset -= 10;
    text.verify_offset -= 30;
  }
  return text;
}

}  // namespace PatternLayout
