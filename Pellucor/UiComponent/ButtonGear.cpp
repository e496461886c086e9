/*
 * Changes the look of the tracked widgets that the table lists under an id, by way of their
 * drawing methods. Each change passes through Restyle, which also keeps the set of lit ids in
 * step.
 */
#include "Pellucor/UiComponent/ButtonGear.h"

#include <QtGlobal>

#include "Pellucor/UiComponent/TrackedWidgets.h"

bool ButtonGear::TurnWithId(int id, bool on) {
  if (!table_) return false;
  if (on) {
    TurnOffHadHighlightWidget();
  } else if (keep_last_ && lit_ids_.size() <= 1) {
    return true;
  }
  Restyle(id, mode_, on);
  return true;
}

bool ButtonGear::TurnOn(QObject* widget) { return widget && TurnWithId(WidgetId(widget), true); }

bool ButtonGear::TurnOff(QObject* widget) {
  mode_ = MethodType::Normal;
  return widget && TurnWithId(WidgetId(widget), false);
}

void ButtonGear::TurnOffHadHighlightWidget() {
  if (!table_) return;
  // Restyle erases from lit_ids_, which would invalidate the iterator of a loop over the set
  // itself, hence the copy.
  for (const int id : std::set<int>(lit_ids_)) Restyle(id, MethodType::Normal, false);
}

void ButtonGear::ForceTurnOffAllHighlightWidget() {
  if (!table_) return;
  for (const auto& [id, widgets] : table_->table_) Restyle(id, MethodType::Normal, false);
}

void ButtonGear::Restyle(int id, MethodType look, bool lit) {
  for (QWidget* widget : table_->Widgets(id)) {
    const auto* tracked = dynamic_cast<TrackedBase*>(widget);
    if (!tracked) {
      qWarning("warning: The object is not TrackedBase at widget_list");
      continue;
    }
    if (tracked->selected_) continue;
    if (tracked->method_) tracked->method_->Apply(look);
    if (lit) {
      lit_ids_.insert(id);
    } else {
      lit_ids_.erase(id);
    }
  }
}
