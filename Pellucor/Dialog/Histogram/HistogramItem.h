// One bar of a histogram: its label, its colour and its height.
#pragma once

#include <QColor>
#include <QString>
#include <utility>

class HistogramItem {
 public:
  // Stands for "no item".
  HistogramItem() = default;
  HistogramItem(QString name, const QColor& color, double value)
      : name_(std::move(name)), color_(color), value_(value), is_valid_(true) {}

  [[nodiscard]] QString Name() const { return name_; }
  [[nodiscard]] QColor Color() const { return color_; }
  [[nodiscard]] double Value() const { return value_; }
  [[nodiscard]] bool IsValid() const { return is_valid_; }

 private:
  QString name_;
  QColor color_;
  double value_ = 0.0;
  bool is_valid_ = false;
};
