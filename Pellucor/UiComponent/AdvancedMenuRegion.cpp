/*
 * Numbers the buttons and ornaments of the six menu items, gives the buttons their drawing methods
 * and routes their signals. Items 1 to 4 share one click handler, which first moves the highlight
 * and then tells the window the id. Items 5 and 6 are connected for hover and press feedback only.
 * Init sets the ids by which the other methods find an item's widgets, so it has to come before
 * them.
 */
#include "Pellucor/UiComponent/AdvancedMenuRegion.h"

#include "Pellucor/UiComponent/StyleMethods.h"

namespace {

constexpr int kItemCount = 6;
constexpr int kPageCount = 4;
constexpr int kDeviceSelectionId = 1;
constexpr int kHistoryId = 4;

// Each page item has one widget of each of these names, followed by its number.
constexpr const char* kDecorations[] = {"label_menu_arrow", "widget_white_line", "label_menu_blank",
                                        "widget_white_blank_line"};

}  // namespace

bool AdvancedMenuRegion::Init() {
  NumberButtons(kItemCount);
  for (int id = 1; id <= kPageCount; ++id) {
    for (const char* name : kDecorations) {
      // For id 2 this numbers label_menu_arrow2, widget_white_line2, label_menu_blank2 and
      // widget_white_blank_line2, so that the ornaments answer to the id of their item.
      SetWidgetProperty(name + QString::number(id), kIdProperty, id);
    }
  }
  SetFonts();
  MakeGear();
  WidgetGroup group = WidgetGroup::All(*address_table_);
  AttachMethods<TrackedTextButton, TextButtonMethod>(group);
  AttachMethods<TrackedIconButton, IconButtonMethod>(group);
  AttachMethods<TrackedThreeLineTextButton, TextThreeLineButtonMethod>(group);
  return true;
}

void AdvancedMenuRegion::SetFonts() {
  // Runs over ids 5 and 6; an id without a plain text button is passed over.
  for (int id = kPageCount + 1; id <= kItemCount; ++id) {
    if (auto* action = FindWithId<TrackedTextButton>(id)) {
      action->font_pixel_size_ = Theme::kSmallMenuPixelSize;
    }
  }
  if (auto* devices = FindWithId<TrackedThreeLineTextButton>(kDeviceSelectionId)) {
    devices->line2_font_.setBold(true);
    devices->line3_font_.setBold(true);
    devices->line1_position_ = {0, 40};
    devices->line2_position_ = {0, 70};
    devices->line3_position_ = {0, 92};
  }
}

bool AdvancedMenuRegion::Connect() {
  for (int id = 1; id <= kItemCount; ++id) {
    for (TrackedButtonBase* button : Buttons(id)) {
      if (id <= kPageCount) {
        // Page items get no press feedback here, since their look changes on the click, in
        // OnButtonClicked.
        ConnectHover(button);
        connect(button, &TrackedButtonBase::Clicked, this, &AdvancedMenuRegion::OnButtonClicked);
      } else {
        ConnectHoverAndPress(button);
      }
    }
  }
  return true;
}

bool AdvancedMenuRegion::SetTextButtonNameWithId(int id, const QString& name) {
  return SetTranslatedName(id, name);
}

bool AdvancedMenuRegion::SetIconButtonImageWithId(int id, const QString& name,
                                                  const QString& path) {
  // A plain tr would look in the context of AdvancedMenuRegion, miss a translation filed under
  // QObject and show the source text.
  return MenuRegion::SetIconButtonImageWithId(id, QObject::tr(name.toUtf8().constData()), path);
}

bool AdvancedMenuRegion::HideUnusedItems(int count) {
  // When the base class returns false, the ornaments are left alone too.
  if (!MenuRegion::HideUnusedItems(count)) return false;
  HideItems<TrackedLineWidget>(root_, count, false);
  HideItems<TrackedArrowLabel>(root_, count, false);
  HideItems<TrackedSubLineWidget>(root_, count, false);
  HideItems<TrackedBlankLabel>(root_, count, false);
  HideItems<TrackedBlankLineWidget>(root_, count, false);
  return true;
}

// An item is made of widgets of several types, so each type gets its own call; a type without one
// here keeps its look when the page changes.
void AdvancedMenuRegion::UpdateDecorationWithId(int id) {
  UpdateHighlightWithId<TrackedTextButton>(id);
  UpdateHighlightWithId<TrackedIconButton>(id);
  UpdateHighlightWithId<TrackedArrowLabel>(id);
  UpdateHighlightWithId<TrackedThreeLineTextButton>(id);
}

void AdvancedMenuRegion::OnButtonClicked() {
  const QWidget* widget = SendingWidget();
  if (!widget) return;
  const int id = WidgetId(widget);
  UpdateDecorationWithId(id);
  emit ButtonClicked(id);
  // Slots connected directly to ButtonClicked have returned before this signal goes out.
  if (id == kHistoryId) emit ReloadHistory();
}
