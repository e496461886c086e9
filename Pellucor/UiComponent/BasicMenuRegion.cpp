/*
 * Sets up the six items of the basic menu and moves the highlight to the calibration step that was
 * clicked. Init numbers the buttons first; Connect and the click handler then work by those ids.
 */
#include "Pellucor/UiComponent/BasicMenuRegion.h"

#include "Pellucor/UiComponent/StyleMethods.h"

namespace {

constexpr int kItemCount = 6;
constexpr int kFirstStepId = 4;

}  // namespace

bool BasicMenuRegion::Init() {
  NumberButtons(kItemCount);
  MakeGear();
  WidgetGroup group = WidgetGroup::All(*address_table_);
  for (QWidget* widget : group.widgets_) {
    // The cast gives null for widgets of other types, so only two-line buttons get the bold second
    // line.
    if (auto* step = qobject_cast<TrackedTwoLineTextButton*>(widget))
      step->line2_font_.setBold(true);
  }
  AttachMethods<TrackedTextButton, TextButtonBasicMethod>(group);
  AttachMethods<TrackedIconButton, IconButtonBasicMethod>(group);
  AttachMethods<TrackedTwoLineTextButton, TextTwoLineButtonMethod>(group);
  return true;
}

bool BasicMenuRegion::Connect() {
  for (int id = 1; id <= kItemCount; ++id) {
    for (TrackedButtonBase* button : Buttons(id)) {
      ConnectHoverAndPress(button);
      // Clicks on items 1 to 3 do not reach OnButtonClicked, so starting an action leaves the
      // current step lit.
      if (id >= kFirstStepId) {
        connect(button, &QAbstractButton::clicked, this, &BasicMenuRegion::OnButtonClicked);
      }
    }
  }
  return true;
}

bool BasicMenuRegion::SetTextButtonNameWithId(int id, const QString& name) {
  return SetTranslatedName(id, name);
}

bool BasicMenuRegion::SetIconButtonImageWithId(int id, const QString& name, const QString& path) {
  return MenuRegion::SetIconButtonImageWithId(id, tr(qUtf8Printable(name)), path);
}

void BasicMenuRegion::UpdateDecorationWithId(int id) {
  UpdateHighlightWithId<TrackedTwoLineTextButton>(id);
  UpdateHighlightWithId<TrackedIconButton>(id);
}

void BasicMenuRegion::OnButtonClicked() {
  if (const QWidget* widget = SendingWidget()) UpdateDecorationWithId(WidgetId(widget));
}
