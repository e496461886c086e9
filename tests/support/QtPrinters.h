// Lets a failed expectation show Qt's texts as text, and a rectangle as its figures.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* p_stream) {
  *p_stream << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* p_stream) {
  *p_stream << '"' << bytes.toPercentEncoding(" ").toStdString() << '"';
}

inline void PrintTo(const QRect& rect, std::ostream* p_stream) {
  *p_stream << rect.width() << "x" << rect.height() << " at (" << rect.x() << ", " << rect.y()
            << ")";
}
