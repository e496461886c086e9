// Drives the main menu of the basic window: items 1 to 3 are actions, 4 to 6 the steps of a
// calibration. It emits nothing; the window connects the buttons' own `clicked`.
//
// Its root also holds the list panels, whose ids repeat those of the menu: initialise and fill it
// before the list regions get their Init.
#pragma once

#include "Pellucor/UiComponent/MenuRegion.h"

class BasicMenuRegion : public MenuRegion {
  Q_OBJECT

 public:
  explicit BasicMenuRegion(QObject* root) : MenuRegion(root, "item") {}

  bool Init() override;
  bool Connect() override;
  // Both translate the name in this class's context.
  bool SetTextButtonNameWithId(int id, const QString& name) override;
  bool SetIconButtonImageWithId(int id, const QString& name, const QString& path) override;
  bool HideUnusedItems(int /*count*/) override { return false; }
  void ForceTurnOnButton(int /*id*/) override {}
  // Shows the step as the current one.
  void UpdateDecorationWithId(int id) override;

 protected slots:
  void OnButtonClicked();
};
