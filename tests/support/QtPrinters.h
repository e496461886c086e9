// Lets a failed expectation show Qt's texts as text.
#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* p_stream) {
  *p_stream << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* p_stream) {
  *p_stream << '"' << bytes.toPercentEncoding(" ").toStdString() << '"';
}
