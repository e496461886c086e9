// A short-lived list of a panel's widgets, for treating those of one class alike.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Pellucor/UiComponent/TrackedWidgets.h"
#include "Pellucor/UiComponent/UiAddressTable.h"

class WidgetGroup {
 public:
  WidgetGroup() = default;
  // The widgets of item `id`; none when the table lacks it.
  WidgetGroup(int id, const std::shared_ptr<UiAddressTable>& table)
      : widgets_(table ? table->Widgets(id) : std::vector<QWidget*>()) {}

  // The widgets of all items, in ascending order of the ids.
  static WidgetGroup All(const UiAddressTable& table) {
    WidgetGroup group;
    for (const auto& [id, widgets] : table.table_) {
      group.widgets_.insert(group.widgets_.end(), widgets.begin(), widgets.end());
    }
    return group;
  }

  template <typename Kind>
  void SetSelected(bool selected) {
    for (QWidget* widget : widgets_) {
      if (auto* tracked = dynamic_cast<Kind*>(widget)) tracked->selected_ = selected;
    }
  }

  std::vector<QWidget*> widgets_;
  // The methods that AttachMethods has replaced, kept until the group goes.
  std::map<QWidget*, std::shared_ptr<MethodBase>> saved_methods_;
};

// Gives every widget of class Kind in the group a new style method.
template <typename Kind, typename Method>
void AttachMethods(WidgetGroup& group) {
  for (QWidget* widget : group.widgets_) {
    if (auto* tracked = dynamic_cast<Kind*>(widget)) {
      group.saved_methods_[widget] = std::exchange(tracked->method_, MakeMethod<Method>(widget));
    }
  }
}
