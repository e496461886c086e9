/*
 * Builds the report by joining strings: a fixed head, the header cells, one row per result and a
 * fixed tail. The header and the rows test the same flags and must add their columns in the same
 * order, XYZ, Lab and then the formulas, or the headings would stand over the wrong values.
 * PatchColor gives the swatches their colour.
 */
#include "Pellucor/Dialog/Result/DeltaEReport.h"

#include <algorithm>
#include <utility>

namespace {

// The header row stays open here; HeaderCells adds its optional cells and closes it. The four
// columns under Color are the swatch and the three levels.
constexpr char kHead[] =
    "<html><body><style type=text/css>table {font: 18px Calibri} "
    "table th {background-color:#333333;color:white} table td.e{background:white} "
    "table td.o{background:#E6E6E6} "
    "table td {text-align:right;vertical-align: baseline;padding: 0;}"
    "td div {display: inline-block;}</style>"
    "<table border=0 cellspacing=2 cellpadding=1 style=border:3px solid;>"
    "<tr><th width=30>No</th><th colspan=4 width=150>Color</th>";
constexpr char kTail[] = "</table></body></html>";

constexpr std::pair<ReportColumns, const char*> kColumnNames[] = {{kXyzColumns, "XYZ"},
                                                                  {kLabColumns, "Lab"}};
constexpr std::pair<DeltaEFormat, const char*> kFormatYears[] = {
    {kDeltaE2000, "2000"}, {kDeltaE1994, "1994"}, {kDeltaE1976, "1976"}};

QString HeaderCells(int columns, int delta_e_formats) {
  QString cells;
  for (const auto& [flag, name] : kColumnNames) {
    if ((columns & flag) == 0) continue;
    cells +=
        QString("<th colspan=3 width=150>Target %1</th><th colspan=3 width=150>Measured %1</th>")
            .arg(name);
  }
  for (const auto& [flag, year] : kFormatYears) {
    if ((delta_e_formats & flag) == 0) continue;
    cells += QString("<th style=text-align:center>DeltaE %1 </th>").arg(year);
  }
  return cells + "</tr>";
}

// The attributes follow the tag name directly, so a non-empty string of them must begin with a
// space.
QString Cell(const QString& attributes, const QString& text) {
  return "<td" + attributes + ">" + text + "</td>";
}

QString ValueCells(const QString& attributes, std::initializer_list<double> values) {
  QString cells;
  for (const double value : values) cells += Cell(attributes, QString::number(value, 'f', 2));
  return cells;
}

QString ColorCells(const QString& shade, const RGBPattern& patch) {
  // Two ideographic spaces give the swatch its size.
  QString cells = Cell({}, QString("<div style='background-color:%1;color:%1'>\u3000\u3000</div>")
                               .arg(PatchColor(patch).name()));
  for (const double level : {patch.r, patch.g, patch.b}) {
    // The level is written untruncated, while the swatch truncates it: 0.5 reads 127.5 beside a
    // swatch of 127.
    cells += Cell(shade + " width=30", QString::number(level * 255.0));
  }
  return cells;
}

QString Row(int index, const ResultData& result, int columns, int delta_e_formats) {
  const QString shade = index % 2 == 0 ? " class=e" : " class=o";
  QString row = "<tr>" + Cell(shade, QString::number(index + 1)) +
                ColorCells(shade, result.measure_context.pattern_rgb);
  if (columns & kXyzColumns) {
    // Only the target is multiplied by the white luminance: a target Y of 0.5 with a white of 200
    // is shown as 100.00, beside the measured value as it stands.
    const double scale = result.white_luminance;
    const TL::XYZ& target = result.target_xyz;
    const TL::XYZ& measured = result.measure_context.xyz;
    row += ValueCells(shade, {target.X * scale, target.Y * scale, target.Z * scale});
    row += ValueCells(shade, {measured.X, measured.Y, measured.Z});
  }
  if (columns & kLabColumns) {
    for (const TL::Lab& lab : {result.target_lab, result.measure_lab}) {
      row += ValueCells(shade, {lab.L, lab.a, lab.b});
    }
  }
  for (const auto& [format, year] : kFormatYears) {
    if ((delta_e_formats & format) == 0) continue;
    row += ValueCells(" style=text-align:center" + shade, {DeltaEOf(result, format)});
  }
  return row + "</tr>";
}

int ToCode(double level) {
  // Levels out of range end at 0 or 255. A NaN fails the comparison and gives 0, so it does not
  // reach the cast, where it would be undefined behaviour.
  return level > 0.0 ? static_cast<int>(std::min(level, 1.0) * 255.0) : 0;
}

}  // namespace

QString BuildDeltaEReportHtml(const std::vector<ResultData>& results, int columns,
                              int delta_e_formats) {
  QString html = kHead + HeaderCells(columns, delta_e_formats);
  for (int index = 0; index < std::ssize(results); ++index) {
    html += Row(index, results[index], columns, delta_e_formats);
  }
  return html + kTail;
}

QColor PatchColor(const RGBPattern& patch) {
  return {ToCode(patch.r), ToCode(patch.g), ToCode(patch.b)};
}
