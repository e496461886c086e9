/*
 * Reads the caller's list anew on each call and keeps no copy, so a changed list shows at once and
 * a null list counts as empty.
 */
#include "Pellucor/Dialog/Histogram/HistogramModel.h"

#include <algorithm>
#include <cmath>

int HistogramModel::Count() const { return p_items_ ? p_items_->size() : 0; }

HistogramItem HistogramModel::Item(int index) const {
  return p_items_ ? p_items_->value(index) : HistogramItem();
}

double HistogramModel::MaxValue() const {
  double maximum = 0.0;
  for (int index = 0; index < Count(); ++index) {
    const double value = Item(index).Value();
    // One infinite value would otherwise flatten all the other bars.
    if (std::isfinite(value)) maximum = std::max(maximum, value);
  }
  return maximum;
}
