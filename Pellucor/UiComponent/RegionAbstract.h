// The interface of a menu region, with the behaviour that regions have by default. A region drives
// one panel of a form: it numbers the panel's items from 1, fills them and keeps their highlights
// consistent. It owns no widgets. Call Init, then Connect, then fill it.
#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "Pellucor/UiComponent/ButtonGear.h"
#include "Pellucor/UiComponent/MenuItem.h"
#include "Pellucor/UiComponent/WidgetGroup.h"

class RegionAbstract {
 public:
  explicit RegionAbstract(QObject* root) : root_(root) {}
  virtual ~RegionAbstract() = default;

  virtual bool Init() = 0;
  virtual bool Connect() = 0;

  // These three work on the first button under the root that carries the id, so they need no Init
  // where another region has numbered the panel. False when there is no such button.
  virtual bool SetTextButtonNameWithId(int id, const QString& name);
  virtual bool SetIconButtonImageWithId(int id, const QString& name, const QString& path);
  // The picture shows at the item's next change to that state.
  virtual bool SetIconButtonVariantWithId(int id, MethodType type, const QString& path);

  // Hides the last `count` items and shows the others; false for a negative count.
  virtual bool HideUnusedItems(int count);
  // Gives every widget without a selected mark its normal look.
  virtual void TurnOffAllButtons();
  // Selects the item as a press would, but emits nothing.
  virtual void ForceTurnOnButton(int id);
  virtual void UpdateDecorationWithId(int /*id*/) {}

  // The calls that fill an item's slot, in the order they are made.
  enum class ItemStep { Name, NormalPicture, HoveredPicture, ClickedPicture, Picture };
  // Sets the text, the three icon variants and the icon of the item's slot. Returns the steps that
  // found no button to set.
  std::vector<ItemStep> SetItem(const MenuItem& item);
  int ItemCapacity() const;
  void MarkSelectedWithId(int id);
  void ClearSelectedMarks();

 protected:
  // The name of the concrete class, for failure lines.
  virtual const char* RegionName() const = 0;
  void ReportFailure(const char* operation, int line, const char* call) const;

  // Makes the table and the gear from the ids that the widgets carry now.
  void MakeGear();

  template <typename Kind>
  static std::vector<Kind*> Descendants(const QObject* root) {
    std::vector<Kind*> found;
    if (!root) return found;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
      if (auto* match = dynamic_cast<Kind*>(widget)) found.push_back(match);
    }
    return found;
  }

  template <typename Kind>
  Kind* FindWithId(int id) const {
    for (Kind* widget : Descendants<Kind>(root_)) {
      if (WidgetId(widget) == id) return widget;
    }
    return nullptr;
  }

  // Hides the `count` highest-numbered widgets of a class, or their parents, and shows the others.
  template <typename Kind>
  static void HideItems(QObject* root, int count, bool use_parent) {
    std::map<int, QWidget*, std::greater<>> targets;
    for (Kind* widget : Descendants<Kind>(root)) {
      targets[WidgetId(widget)] = use_parent ? widget->parentWidget() : widget;
    }
    for (const auto& [id, target] : targets) {
      if (target) target->setVisible(count-- <= 0);
    }
  }

  // Lights and marks item `id`'s widgets of a class; those of other items lose mark and light.
  template <typename Kind>
  void UpdateHighlightWithId(int id) {
    if (!button_gear_) return;
    for (Kind* widget : Descendants<Kind>(root_)) {
      WidgetGroup item(WidgetId(widget), address_table_);
      if (WidgetId(widget) == id) {
        button_gear_->mode_ = MethodType::Clicked;
        button_gear_->TurnOn(widget);
        item.SetSelected<Kind>(true);
      } else {
        item.SetSelected<Kind>(false);
        button_gear_->TurnOff(widget);
      }
    }
  }

  QObject* root_;
  std::shared_ptr<ButtonGear> button_gear_;
  std::shared_ptr<UiAddressTable> address_table_;
  bool initialised_ = false;  // Set by the regions that mark whole items as selected.
};
