/*
 * Formats colours, vectors and matrices as captioned text for the log, with ValueLine as the one
 * place that lays out numbers.
 */
#include "Calibration/Color/ValueText.h"

// rightJustified pads but does not truncate: at width 12, 0.95047 gets five leading spaces, and a
// longer number keeps its digits.
QString ValueLine(std::initializer_list<double> values, int field_width) {
  QString line;
  for (const double value : values)
    line += QString::number(value, 'g', 6).rightJustified(field_width);
  return line + '\n';
}

QString ValueText(const QString& caption, const TL::XYZ& color) {
  return caption + '\n' + ValueLine({color.X, color.Y, color.Z});
}

QString ValueText(const QString& caption, const Matrix3x1<double>& vector) {
  return caption + '\n' + ValueLine({vector[0], vector[1], vector[2]});
}

QString ValueText(const QString& caption, const Matrix3x3<double>& matrix) {
  QString text = caption + '\n';
  for (std::size_t row = 0; row < 3; ++row) {
    text += ValueLine({matrix(row, 0), matrix(row, 1), matrix(row, 2)});
  }
  return text;
}
