/*
 * Turns captions and colour values into text for Qt's info output. Chromaticities and RGB values
 * first become three-element vectors, and each overload here ends in the one that takes only a
 * caption, so the output form is set in one place.
 */
#include "Calibration/Tool/EventLog.h"

#include <QDebug>

void clsEventLog::WriteLog(const QString& caption) { qInfo().noquote() << caption; }

void clsEventLog::WriteLog(const QString& caption, const TL::XYZ& color) {
  WriteLog(ValueText(caption, color));
}

void clsEventLog::WriteLog(const QString& caption, const TL::xyz& chromaticity) {
  WriteLog(caption, Matrix3x1<double>(chromaticity.x, chromaticity.y, chromaticity.z));
}

void clsEventLog::WriteLog(const QString& caption, const TL::RGB& rgb) {
  WriteLog(caption, Matrix3x1<double>(rgb.r, rgb.g, rgb.b));
}

void clsEventLog::WriteLog(const QString& caption, const Matrix3x1<double>& vector) {
  WriteLog(ValueText(caption, vector));
}

void clsEventLog::WriteLog(const QString& caption, const Matrix3x3<double>& matrix) {
  WriteLog(ValueText(caption, matrix));
}

void clsEventLog::WriteLog(const QString& caption, const TL::XYZ& red, const TL::XYZ& green,
                           const TL::XYZ& blue, const TL::XYZ& white, const TL::XYZ& black) {
  // The longest heading has 15 characters, so at least two blanks separate the columns.
  constexpr int kWidth = 17;
  QString text = caption + '\n';
  for (const char* heading : {"Red", "Green", "Blue", "White", "White_Normalize", "Black"}) {
    text += QString(heading).rightJustified(kWidth);
  }
  text += '\n';
  for (const auto part : {&TL::XYZ::X, &TL::XYZ::Y, &TL::XYZ::Z}) {
    // Tested for each component: with a black of X = 0 and Y = 0.2, the X line has four values and
    // the Y line five.
    text += black.*part == 0.0
                ? ValueLine({red.*part, green.*part, blue.*part, white.*part}, kWidth)
                : ValueLine({red.*part, green.*part, blue.*part, white.*part, black.*part}, kWidth);
  }
  WriteLog(text);
}
