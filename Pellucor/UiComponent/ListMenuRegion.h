// A menu region over a list of which one entry is chosen: monitors, instruments or presets.
#pragma once

#include <memory>

#include "Pellucor/UiComponent/MenuRegion.h"

class ListMenuRegion : public MenuRegion {
  Q_OBJECT

 public:
  bool Init() override;
  bool Connect() override;
  // Hides the separator lines along with their entries.
  bool HideUnusedItems(int count) override;

 signals:
  // On the press, also for the entry that is chosen already. The entry's index is id - 1.
  void ButtonPressed(int id);

 protected slots:
  void OnButtonHoverEnter() override;
  void OnButtonHoverLeave() override;
  void OnButtonPressed() override;

 protected:
  // Which separator lines light up under the pointer. A chosen entry always lights both.
  enum class HoverLines { Below, AboveAndBelow };

  ListMenuRegion(QObject* root, const char* kind, int capacity, HoverLines hover_lines)
      : MenuRegion(root, kind), capacity_(capacity), hover_lines_(hover_lines) {}

  // Makes the widget's entry the chosen one; `operation` is named if that fails.
  void Choose(QWidget* widget, const char* operation);

 private:
  virtual void AttachTextMethods(WidgetGroup& group);
  QString LineName(int id) const;

  const int capacity_;
  const HoverLines hover_lines_;
  std::shared_ptr<UiAddressTable> hover_address_table_;
};
