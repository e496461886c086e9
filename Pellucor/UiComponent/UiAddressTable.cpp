/*
 * Files each descendant of the root under its positive numbers: a widget with id 2 and id2 3 is in
 * items 2 and 3.
 */
#include "Pellucor/UiComponent/UiAddressTable.h"

#include "Calibration/Tool/Logger.h"

UiAddressTable::UiAddressTable(QObject* root) : root_(root) {
  LOG_IF_FAILED(ClassifyUiByProperty());
}

std::vector<QWidget*> UiAddressTable::Widgets(int id) const {
  const auto item = table_.find(id);
  return item == table_.end() ? std::vector<QWidget*>() : item->second;
}

bool UiAddressTable::ClassifyUiByProperty() {
  if (!root_) return false;
  for (QWidget* widget : root_->findChildren<QWidget*>()) {
    for (const char* property : {kIdProperty, kSecondIdProperty}) {
      // A missing or non-numeric property reads as 0 and is passed over.
      if (const int id = widget->property(property).toInt(); id > 0) table_[id].push_back(widget);
    }
  }
  return true;
}
