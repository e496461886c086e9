/*
 * Numbers the entries of a list and the lines between them, and makes a press select an entry.
 * Hovering goes through the base class with another table in the gear, so that it can light other
 * lines than a press does. A press selects the entry before ButtonPressed is emitted.
 */
#include "Pellucor/UiComponent/ListMenuRegion.h"

#include <QScopedValueRollback>

#include "Pellucor/UiComponent/StyleMethods.h"

bool ListMenuRegion::Init() {
  NumberButtons(capacity_);
  for (int id = 1; id <= capacity_; ++id) SetWidgetProperty(LineName(id), kIdProperty, id);
  // Until the second ids are set, a table knows of the line below each entry only.
  const auto own_lines = std::make_shared<UiAddressTable>(root_);
  for (int id = 1; id < capacity_; ++id) SetWidgetProperty(LineName(id), kSecondIdProperty, id + 1);
  MakeGear();
  hover_address_table_ = hover_lines_ == HoverLines::Below ? own_lines : address_table_;
  initialised_ = true;

  WidgetGroup group = WidgetGroup::All(*address_table_);
  AttachTextMethods(group);
  AttachMethods<TrackedIconButton, IconButtonBasicMethod>(group);
  return true;
}

bool ListMenuRegion::Connect() {
  for (int id = 1; id <= capacity_; ++id) {
    for (TrackedButtonBase* button : Buttons(id)) ConnectHoverAndPress(button);
  }
  return true;
}

bool ListMenuRegion::HideUnusedItems(int count) {
  if (!MenuRegion::HideUnusedItems(count)) return false;
  HideItems<TrackedTwoLineTextButton>(root_, count, true);
  HideItems<TrackedLineWidget>(root_, count, false);
  return true;
}

void ListMenuRegion::OnButtonHoverEnter() {
  if (!button_gear_) return;
  // Puts the usual table back when the handler returns; otherwise a later press would work on the
  // hover table.
  const QScopedValueRollback table(button_gear_->table_, hover_address_table_);
  MenuRegion::OnButtonHoverEnter();
}

void ListMenuRegion::OnButtonHoverLeave() {
  if (!button_gear_) return;
  const QScopedValueRollback table(button_gear_->table_, hover_address_table_);
  MenuRegion::OnButtonHoverLeave();
}

void ListMenuRegion::OnButtonPressed() {
  QWidget* widget = SendingWidget();
  if (!widget) return;
  Choose(widget, __func__);
  emit ButtonPressed(WidgetId(widget));
}

void ListMenuRegion::Choose(QWidget* widget, const char* operation) {
  // The gear skips widgets with the selected mark. The old marks must go first, or the previous
  // entry would stay lit, and the new one comes last, or the pressed entry could not change its
  // look.
  ClearSelectedMarks();
  Light(widget, MethodType::Clicked, operation);
  MarkSelectedWithId(WidgetId(widget));
}

void ListMenuRegion::AttachTextMethods(WidgetGroup& group) {
  AttachMethods<TrackedTextButton, TextButtonBasicMethod>(group);
}

QString ListMenuRegion::LineName(int id) const {
  return QString("widget_menu_%1_line%2").arg(kind_).arg(id);
}
