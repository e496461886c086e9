// The layout in which colours and matrices appear in the log: a caption line, then lines of
// right-aligned numbers.
#pragma once

#include <QString>
#include <initializer_list>

#include "Calibration/Color/ColorRecords.h"
#include "Calibration/Color/Matrix3x3.h"

inline constexpr int kValueFieldWidth = 12;

// Six significant digits each, and a newline.
QString ValueLine(std::initializer_list<double> values, int field_width = kValueFieldWidth);

QString ValueText(const QString& caption, const TL::XYZ& color);
QString ValueText(const QString& caption, const Matrix3x1<double>& vector);
QString ValueText(const QString& caption, const Matrix3x3<double>& matrix);
