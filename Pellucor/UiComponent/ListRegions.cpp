/*
 * Fits the shared list region to particular lists by changing how captions are set, which button
 * class and style method are paired, and how a hide count is read. The setters look their button
 * up by id at the time of the call and give false when the panel has none.
 */
#include "Pellucor/UiComponent/ListRegions.h"

#include <QFontMetrics>
#include <algorithm>

#include "Pellucor/UiComponent/StyleMethods.h"

bool AdvancedMonitorMenuRegion::SetTextButtonNameWithId(int id, const QString& name) {
  auto* button = FindWithId<TrackedTextButton>(id);
  if (!button) return false;
  // The font comes from the button's style sheet, which Qt otherwise reads at the first show.
  button->ensurePolished();
  // The width is the one at this call, so a later resize does not cut the text anew. A name that
  // fits comes back unchanged, which makes the tool tip empty and removes the one left by an
  // earlier, longer name.
  const QString shown = button->fontMetrics().elidedText(name, Qt::ElideRight, button->width());
  button->setText(shown);
  button->setToolTip(shown == name ? QString() : name);
  return true;
}

bool BasicMonitorMenuRegion::SetTextButtonNameWithId(int id, const QString& name) {
  auto* button = FindWithId<TrackedTwoLineTextButton>(id);
  if (button) button->setText(name);
  return button != nullptr;
}

bool BasicMonitorMenuRegion::SetElidedTextWithId(int id, const QString& text) {
  auto* button = FindWithId<TrackedTwoLineTextButton>(id);
  if (button) button->SetElidedSubText(text);
  return button != nullptr;
}

void BasicMonitorMenuRegion::ButtonPressedWhenInit(QWidget* widget) {
  // Without a gear or a widget there is nothing to choose, so the call is passed over.
  if (button_gear_ && widget) Choose(widget, __func__);
}

void BasicMonitorMenuRegion::AttachTextMethods(WidgetGroup& group) {
  AttachMethods<TrackedTwoLineTextButton, TextTwoLineButtonMethod2>(group);
}

bool BasicCalibrationMenuRegion::HideUnusedItems(int count) {
  // Ten slots and twelve presets give -2, which becomes 0 here; the default in RegionAbstract
  // refuses a negative count and changes no visibility.
  return ListMenuRegion::HideUnusedItems(std::max(count, 0));
}

void BasicCalibrationMenuRegion::AttachTextMethods(WidgetGroup& group) {
  AttachMethods<TrackedTextButton, TextButtonBasicMethod2>(group);
}
