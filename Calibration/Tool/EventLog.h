// The engine's value log: a caption and a value as one Qt information message.
#pragma once

#include <QString>
#include <vector>

#include "Calibration/Color/ColorRecords.h"
#include "Calibration/Color/Matrix3x3.h"
#include "Calibration/Color/ValueText.h"

struct ResultData;

class clsEventLog {
 public:
  clsEventLog() = delete;

  static void WriteLog(const QString& caption);
  static void WriteLog(const QString& caption, const TL::XYZ& color);
  static void WriteLog(const QString& caption, const TL::xyz& chromaticity);
  static void WriteLog(const QString& caption, const TL::RGB& rgb);
  static void WriteLog(const QString& caption, const Matrix3x1<double>& vector);
  static void WriteLog(const QString& caption, const Matrix3x3<double>& matrix);
  // A table with one line each for X, Y and Z; a zero of the fifth record is left out.
  static void WriteLog(const QString& caption, const TL::XYZ& red, const TL::XYZ& green,
                       const TL::XYZ& blue, const TL::XYZ& white, const TL::XYZ& black);
  // The report of a verification: each patch, the text, a summary. It comes with the library
  // CalibrationVerification.
  static void WriteLog(const QString& text, double white_luminance,
                       const std::vector<ResultData>& results);

  template <typename T>
  static void WriteLog(const QString& caption, const std::vector<T>& values) {
    QString text = caption + '\n';
    for (const T& value : values) text += QString::number(value).rightJustified(kValueFieldWidth);
    WriteLog(text + '\n');
  }
};
