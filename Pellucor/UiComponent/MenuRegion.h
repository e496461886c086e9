// What all menu regions share as Qt objects: finding an item's widgets by name, and the slots
// that light an item under the pointer.
#pragma once

#include <QObject>

#include "Pellucor/UiComponent/RegionAbstract.h"

class MenuRegion : public QObject, public RegionAbstract {
  Q_OBJECT

 protected slots:
  virtual void OnButtonHoverEnter();
  virtual void OnButtonHoverLeave();
  virtual void OnButtonPressed();

 protected:
  // `kind` is the word in the buttons' names: "monitor" for "button_monitor2_text".
  MenuRegion(QObject* root, const char* kind) : RegionAbstract(root), kind_(kind) {}

  const char* RegionName() const override { return metaObject()->className(); }

  // The text and the icon button of an item, as far as the form has them.
  std::vector<TrackedButtonBase*> Buttons(int id) const;
  void NumberButtons(int item_count);
  // Sets a property of the widget of that name, if the form has it.
  void SetWidgetProperty(const QString& name, const char* property, int value);

  void ConnectHover(TrackedButtonBase* button);
  // For a button that acts on the press and falls back to the hovered look on the release.
  void ConnectHoverAndPress(TrackedButtonBase* button);

  // The widget whose signal is being handled; null before Init.
  QWidget* SendingWidget() const;
  // Turns the widget's item on; `operation` is named if that fails.
  void Light(QWidget* widget, MethodType look, const char* operation);

  // Sets the caption of the item's one-line or multi-line button, translated in the region's
  // context.
  bool SetTranslatedName(int id, const QString& name);

  const QString kind_;
};
