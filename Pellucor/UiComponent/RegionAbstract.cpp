/*
 * Fills a panel's items and keeps their highlights and selected marks in step. The setters search
 * the form anew at each call, whereas highlighting and marking go through a gear and an address
 * table that MakeGear builds once from the ids present at that time. Marks take effect only in
 * regions that set initialised_; a marked item keeps its look when the others are turned off.
 */
#include "Pellucor/UiComponent/RegionAbstract.h"

#include <QIcon>
#include <string>
#include <utility>

#include "Calibration/Tool/Logger.h"

bool RegionAbstract::SetTextButtonNameWithId(int id, const QString& name) {
  auto* button = FindWithId<TrackedTextButton>(id);
  if (button) button->setText(name);
  return button != nullptr;
}

bool RegionAbstract::SetIconButtonImageWithId(int id, const QString& name, const QString& path) {
  auto* button = FindWithId<TrackedIconButton>(id);
  if (!button) return false;
  button->setIcon(QIcon(path));
  button->setToolTip(name);
  return true;
}

bool RegionAbstract::SetIconButtonVariantWithId(int id, MethodType type, const QString& path) {
  auto* button = FindWithId<TrackedIconButton>(id);
  if (!button) return false;
  // Stores the path for the style method and leaves the icon now shown alone. A button without a
  // style method stores nothing but still counts as found.
  if (QVariant* value = button->method_ ? button->method_->Value(type) : nullptr) *value = path;
  return true;
}

bool RegionAbstract::HideUnusedItems(int count) {
  if (count < 0) return false;
  // Hiding the parent takes along whatever else lies in it, such as the item's icon. With ids 1 to
  // 5 and a count of 2, items 5 and 4 are hidden and 3 to 1 shown.
  HideItems<TrackedTextButton>(root_, count, true);
  return true;
}

void RegionAbstract::TurnOffAllButtons() {
  if (button_gear_) button_gear_->ForceTurnOffAllHighlightWidget();
}

void RegionAbstract::ForceTurnOnButton(int id) {
  if (!button_gear_) return;
  // The earlier marks go before the gear runs, so that the old item no longer counts as selected
  // when the new one lights up.
  ClearSelectedMarks();
  button_gear_->mode_ = MethodType::Clicked;
  if (!button_gear_->TurnOnWithId(id)) {
    ReportFailure(__func__, __LINE__, "button_gear_->TurnOnWithId(id)");
  }
  MarkSelectedWithId(id);
}

std::vector<RegionAbstract::ItemStep> RegionAbstract::SetItem(const MenuItem& item) {
  const int id = item.Id();
  const QString name = QString::fromStdString(item.Name());
  const auto path = [&](Icon state) { return QString::fromStdString(item.IconQrcPath(state)); };
  // A change of language fills the items anew, the selected one among them.
  const auto* icon_button = FindWithId<TrackedIconButton>(id);
  const bool is_selected = icon_button && icon_button->selected_;
  // The elements of a braced list are evaluated in order, and a failed step does not stop the
  // next. A slot with a text button but no icon button therefore gets its name and reports the
  // other four steps.
  const std::pair<ItemStep, bool> steps[] = {
      {ItemStep::Name, SetTextButtonNameWithId(id, name)},
      {ItemStep::NormalPicture,
       SetIconButtonVariantWithId(id, MethodType::Normal, path(Icon::Normal))},
      {ItemStep::HoveredPicture,
       SetIconButtonVariantWithId(id, MethodType::Hovered, path(Icon::Hover))},
      {ItemStep::ClickedPicture,
       SetIconButtonVariantWithId(id, MethodType::Clicked, path(Icon::Clicked))},
      {ItemStep::Picture,
       SetIconButtonImageWithId(id, name, path(is_selected ? Icon::Clicked : Icon::Normal))},
  };
  std::vector<ItemStep> failed;
  for (const auto& [step, is_done] : steps) {
    if (!is_done) failed.push_back(step);
  }
  return failed;
}

int RegionAbstract::ItemCapacity() const {
  // Counts what the table held when MakeGear built it, and is 0 before that.
  return address_table_ ? static_cast<int>(address_table_->table_.size()) : 0;
}

void RegionAbstract::MarkSelectedWithId(int id) {
  if (initialised_) WidgetGroup(id, address_table_).SetSelected<TrackedBase>(true);
}

void RegionAbstract::ClearSelectedMarks() {
  // The table is dereferenced without a check of its own, so a region must call MakeGear before it
  // sets initialised_.
  if (initialised_) WidgetGroup::All(*address_table_).SetSelected<TrackedBase>(false);
}

void RegionAbstract::ReportFailure(const char* operation, int line, const char* call) const {
  // The class name and the operation join into one name, such as
  // "BasicMonitorMenuRegion::OnButtonHoverLeave".
  Logger::Instance()->LogFailure(std::string(RegionName()) + "::" + operation, line, call, false);
}

void RegionAbstract::MakeGear() {
  // The gear shares this table, so the table comes first. Widgets numbered later are not in it
  // until MakeGear runs again.
  address_table_ = std::make_shared<UiAddressTable>(root_);
  button_gear_ = std::make_shared<ButtonGear>(address_table_);
  button_gear_->keep_last_ = false;
}
