// A build tool: writes the background of a chromaticity diagram as SVG, from the spectral locus.
//
//   DrawChromaticity xy|uv <file>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPointF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "Calibration/Color/SpectralLocus.h"

namespace {

// These numbers are the pixel mappings with which the windows draw over the pictures.
struct Diagram {
  bool is_uv;
  QSize size;
  QPoint origin;  // The pixel of chromaticity (0, 0).
  QPointF pixels_per_unit;
  QPoint tenths;  // The length of the axes.
  int font_size;
  const char* horizontal_name;
  const char* vertical_name;

  // In SVG's coordinates, where the centre of a pixel lies half a unit from its corner.
  QPointF ToPicture(QPointF point) const {
    return {origin.x() + 0.5 + point.x() * pixels_per_unit.x(),
            origin.y() + 0.5 - point.y() * pixels_per_unit.y()};
  }
  QPointF FromPixel(int column, int row) const {
    return {(column - origin.x()) / pixels_per_unit.x(), (origin.y() - row) / pixels_per_unit.y()};
  }
};

constexpr Diagram kXy{false, {344, 385}, {27, 350}, {306 / 0.8, 343 / 0.9}, {8, 9}, 12, "x", "y"};
constexpr Diagram kUv{true, {326, 326}, {16, 310}, {490, 490}, {6, 6}, 10, "u′", "v′"};

QPointF XyToUv(QPointF xy) {
  return QPointF(4 * xy.x(), 9 * xy.y()) / (-2 * xy.x() + 12 * xy.y() + 3);
}

QPointF UvToXy(QPointF uv) {
  return QPointF(9 * uv.x(), 4 * uv.y()) / (6 * uv.x() - 16 * uv.y() + 12);
}

// The brightest sRGB colour of that chromaticity; one outside sRGB is clipped to it.
QRgb ColorOf(QPointF xy) {
  const double x = xy.x();
  const double y = xy.y();
  const double z = 1 - x - y;
  const double red = 3.2406 * x - 1.5372 * y - 0.4986 * z;
  const double green = -0.9689 * x + 1.8758 * y + 0.0415 * z;
  const double blue = 0.0557 * x - 0.2040 * y + 1.0570 * z;
  const double peak = std::max({red, green, blue});
  const auto encode = [peak](double channel) {
    const double linear = std::max(channel, 0.0) / peak;
    return qRound(
        255 * (linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055));
  };
  return qRgb(encode(red), encode(green), encode(blue));
}

// Every pixel in the colour of its chromaticity, as a PNG file in base 64.
QString ColorField(const Diagram& diagram) {
  QImage field(diagram.size, QImage::Format_RGB32);
  for (int row = 0; row < field.height(); ++row) {
    for (int column = 0; column < field.width(); ++column) {
      const QPointF point = diagram.FromPixel(column, row);
      field.setPixel(column, row, ColorOf(diagram.is_uv ? UvToXy(point) : point));
    }
  }
  QBuffer png;
  field.save(&png, "PNG");
  return png.data().toBase64();
}

QString Coordinates(QPointF point) { return QString("%1,%2 ").arg(point.x()).arg(point.y()); }

QString Horseshoe(const Diagram& diagram) {
  SpectralLocus locus;
  locus.CalculateChromaticities(SpectralLocus::kCie1931);
  QString points;
  for (const TL::xyz& point : locus.GetLocusPoints()) {
    const QPointF xy(point.x, point.y);
    points += Coordinates(diagram.ToPicture(diagram.is_uv ? XyToUv(xy) : xy));
  }
  return QString(R"svg(<clipPath id="locus"><polygon points="%1"/></clipPath>
<image width="%2" height="%3" clip-path="url(#locus)" href="data:image/png;base64,%4"/>
<polygon points="%1" fill="none" stroke="#555" stroke-width="0.6" stroke-linejoin="round"/>
)svg")
      .arg(points)
      .arg(diagram.size.width())
      .arg(diagram.size.height())
      .arg(ColorField(diagram));
}

QString Line(QPointF from, QPointF to, const char* color) {
  return QString("<polyline points=\"%1\" stroke=\"%2\" stroke-linecap=\"square\"/>\n")
      .arg(Coordinates(from) + Coordinates(to), color);
}

QString Label(QPointF position, const char* anchor, const QString& text) {
  return QString("<text x=\"%1\" y=\"%2\" text-anchor=\"%3\">%4</text>\n")
      .arg(position.x())
      .arg(position.y())
      .arg(anchor, text);
}

// A line at every tenth, the two axes, their numbers and their names.
QString Scales(const Diagram& diagram) {
  const auto at = [&](int x_tenths, int y_tenths) {
    const QPointF exact = diagram.ToPicture(QPointF(x_tenths, y_tenths) / 10);
    // On the nearest pixel's centre a line stays sharp.
    return QPointF(std::floor(exact.x()) + 0.5, std::floor(exact.y()) + 0.5);
  };
  const auto number = [](int tenths) { return QString::number(tenths / 10.0, 'f', 1); };
  const int right = diagram.tenths.x();
  const int top = diagram.tenths.y();
  const QPointF below(0, diagram.font_size + 2);
  const QPointF beside(-2.5, diagram.font_size / 3.0);

  QString svg;
  for (int i = 1; i <= right; ++i) {
    svg += Line(at(i, 0), at(i, top), "#e4e4e4") + Label(at(i, 0) + below, "middle", number(i));
  }
  for (int i = 1; i <= top; ++i) {
    svg += Line(at(0, i), at(right, i), "#e4e4e4") + Label(at(0, i) + beside, "end", number(i));
  }
  return svg + Line(at(0, 0), at(right, 0), "#333") + Line(at(0, 0), at(0, top), "#333") +
         Label(at(0, 0) + QPointF(beside.x(), below.y()), "end", "0") +
         Label(at(right, 0) + QPointF(-4, -5), "end", diagram.horizontal_name) +
         Label(at(0, top) + QPointF(5, diagram.is_uv ? -3 : 11), "start", diagram.vertical_name);
}

QString Picture(const Diagram& diagram) {
  return QString(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2"
     font-family="Carlito, sans-serif" font-size="%3" fill="#333">
<rect width="%1" height="%2" fill="#fff"/>
)")
             .arg(diagram.size.width())
             .arg(diagram.size.height())
             .arg(diagram.font_size) +
         Scales(diagram) + Horseshoe(diagram) + "</svg>\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  const QString plane = argc == 3 ? argv[1] : "";
  if (plane != "xy" && plane != "uv") {
    std::cerr << "Usage: DrawChromaticity xy|uv <file>\n";
    return 2;
  }
  const QByteArray svg = Picture(plane == "xy" ? kXy : kUv).toUtf8();
  QFile file(QFile::decodeName(argv[2]));
  if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size() || !file.flush()) {
    std::cerr << "Cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
