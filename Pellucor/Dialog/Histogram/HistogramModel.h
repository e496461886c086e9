// The bars of a histogram, in a list that the caller owns and keeps alive.
#pragma once

#include <QObject>
#include <QVector>

#include "Pellucor/Dialog/Histogram/HistogramItem.h"

class HistogramModel : public QObject {
  Q_OBJECT

 public:
  void SetItems(const QVector<HistogramItem>* p_items) { p_items_ = p_items; }

  [[nodiscard]] int Count() const;
  // An invalid item when there is none at that index.
  [[nodiscard]] HistogramItem Item(int index) const;
  // The largest finite value, and at least 0.
  [[nodiscard]] double MaxValue() const;

 private:
  const QVector<HistogramItem>* p_items_ = nullptr;
};
