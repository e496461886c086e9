// Turns the widgets of a panel's items on and off together and remembers which items are lit.
// Widgets that carry the selected mark keep their look through all of it.
#pragma once

#include <memory>
#include <set>
#include <utility>

#include "Pellucor/UiComponent/MethodBase.h"
#include "Pellucor/UiComponent/UiAddressTable.h"

class ButtonGear {
 public:
  explicit ButtonGear(std::shared_ptr<UiAddressTable> table) : table_(std::move(table)) {}

  // Gives the item the look of `mode_`; turning one on first turns the lit ones off. False only
  // without a table.
  bool TurnWithId(int id, bool on);
  bool TurnOnWithId(int id) { return TurnWithId(id, true); }
  // For the item of that widget; also false for a null widget. TurnOff resets `mode_`.
  bool TurnOn(QObject* widget);
  bool TurnOff(QObject* widget);

  // Gives the lit items the normal look.
  void TurnOffHadHighlightWidget();
  // Gives every item the normal look, lit or not.
  void ForceTurnOffAllHighlightWidget();
  bool IsHighlighted(QObject* widget) const { return lit_ids_.contains(WidgetId(widget)); }

  std::shared_ptr<UiAddressTable> table_;
  std::set<int> lit_ids_;
  bool keep_last_ = true;  // Refuse to turn off the only lit item.
  MethodType mode_ = MethodType::Normal;

 private:
  // An item whose widgets are all marked neither changes its look nor enters or leaves `lit_ids_`.
  void Restyle(int id, MethodType look, bool lit);
};
