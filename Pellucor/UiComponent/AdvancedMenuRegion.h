// Drives the dark main menu of the advanced window. Items 1 to 4 select a page and stay lit;
// items 5 and 6 are actions, which only give feedback here: connect their own `clicked`.
#pragma once

#include "Pellucor/UiComponent/MenuRegion.h"

class AdvancedMenuRegion : public MenuRegion {
  Q_OBJECT

 public:
  explicit AdvancedMenuRegion(QObject* root) : MenuRegion(root, "item") {}

  bool Init() override;
  bool Connect() override;
  // The caption is translated in this class's context, the tool tip in that of QObject.
  bool SetTextButtonNameWithId(int id, const QString& name) override;
  bool SetIconButtonImageWithId(int id, const QString& name, const QString& path) override;
  bool HideUnusedItems(int count) override;
  void ForceTurnOnButton(int id) override { UpdateDecorationWithId(id); }
  // Shows the item as the selected page.
  void UpdateDecorationWithId(int id) override;

 signals:
  void ButtonClicked(int id);
  // Follows ButtonClicked for the history page.
  void ReloadHistory();

 protected slots:
  void OnButtonClicked();

 private:
  void SetFonts();
};
