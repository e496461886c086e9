/*
 * Builds the two main menus from constant tables and walks them with a cursor. A caller resets the
 * cursor to the root, enters a menu by name and then copies out its entries. The tree does not
 * change after construction; the cursor is the only state that moves, and it points into the tree
 * without owning anything.
 */
#include "Pellucor/UiComponent/MenuSystem.h"

#include <QtGlobal>
#include <span>

#include "Pellucor/UiComponent/MenuComponent.h"

namespace {

// The name is the untranslated source text and also the key that Enter searches for. The picture
// set is a file name without its state suffix.
struct Entry {
  int id;
  const char* name;
  const char* picture_set;
};

// The first slot of the basic menu stays empty.
constexpr Entry kBasicEntries[] = {
    {2, QT_TRANSLATE_NOOP("BasicMenuRegion", "Application Information"), "Icon_Exclamation"},
    {3, QT_TRANSLATE_NOOP("BasicMenuRegion", "Switch to Advanced Mode"), "Icon_Advanced Mode"},
    {4, QT_TRANSLATE_NOOP("BasicMenuRegion", "Monitor"), "Icon_Monitors Info"},
    {5, QT_TRANSLATE_NOOP("BasicMenuRegion", "Colorimeter"), "Icon_Device info"},
    {6, QT_TRANSLATE_NOOP("BasicMenuRegion", "Calibration"), "Icon_Calibration Setting"},
};

// The ids are the slots that the entries fill in the region, so they must match the numbering of
// the form's buttons. A changed name needs its translations changed too, in both contexts.
constexpr Entry kAdvancedEntries[] = {
    {1, QT_TRANSLATE_NOOP("AdvancedMenuRegion", "Device Selection"), "Icon_Monitors Info"},
    {2, QT_TRANSLATE_NOOP("AdvancedMenuRegion", "Calibration"), "Icon_Calibration Setting"},
    {3, QT_TRANSLATE_NOOP("AdvancedMenuRegion", "Verification"), "Icon_Export"},
    {4, QT_TRANSLATE_NOOP("AdvancedMenuRegion", "History"), "Icon_History_Time"},
    {5, QT_TRANSLATE_NOOP("AdvancedMenuRegion", "Application Information"), "Icon_Exclamation"},
    {6, QT_TRANSLATE_NOOP("AdvancedMenuRegion", "Switch to Basic Mode"), "Icon_Advanced Mode"},
};

// The advanced menu shows its names as tool tips too, and looks those up in another context.
[[maybe_unused]] constexpr const char* kAdvancedToolTips[] = {
    QT_TRANSLATE_NOOP("QObject", "Device Selection"),
    QT_TRANSLATE_NOOP("QObject", "Calibration"),
    QT_TRANSLATE_NOOP("QObject", "Verification"),
    QT_TRANSLATE_NOOP("QObject", "History"),
    QT_TRANSLATE_NOOP("QObject", "Application Information"),
    QT_TRANSLATE_NOOP("QObject", "Switch to Basic Mode"),
};

// With "_G.png" as the normal suffix, "Icon_Export" would give "Icon_Export_G.png" at rest,
// "Icon_Export_B.png" under the pointer and "Icon_Export_W.png" when clicked. With "_W.png" the
// pictures at rest and when clicked are the same file.
std::shared_ptr<MenuComposite> MakeMenu(int id, const char* name, std::span<const Entry> entries,
                                        const char* normal_suffix) {
  auto menu = std::make_shared<MenuComposite>(id, name);
  for (const Entry& entry : entries) {
    const std::string set = entry.picture_set;
    menu->Add(std::make_shared<MenuLeaf>(entry.id, entry.name,
                                         std::map<Icon, std::string>{
                                             {Icon::Normal, set + normal_suffix},
                                             {Icon::Hover, set + "_B.png"},
                                             {Icon::Clicked, set + "_W.png"},
                                         }));
  }
  return menu;
}

}  // namespace

MenuSystem::MenuSystem() {
  auto root = std::make_shared<MenuComposite>(0, "Menu Tree");
  // The basic menu lies on white and the advanced one on a dark panel.
  root->Add(MakeMenu(1, "basic", kBasicEntries, "_G.png"));
  root->Add(MakeMenu(2, "advance", kAdvancedEntries, "_W.png"));
  // root_ keeps the tree alive and must be set before the reset, which takes its raw pointer from
  // it.
  root_ = root;
  ResetToRoot();
}

void MenuSystem::ResetToRoot() { current_ = root_.get(); }

bool MenuSystem::Enter(const std::string& name) {
  // After an unknown name the cursor is null and this cast gives null as well, so later calls fail
  // until ResetToRoot.
  auto* composite = dynamic_cast<MenuComposite*>(current_);
  if (name.empty() || !composite) return false;
  // Names repeat between the menus, so the starting point matters: from the root "Calibration"
  // finds the basic entry with id 6, but after entering "advance" it finds the one with id 2.
  current_ = composite->Find(name);
  return true;
}

bool MenuSystem::GetItems(std::vector<MenuItem>& items) const {
  const auto* composite = dynamic_cast<const MenuComposite*>(current_);
  if (!composite) return false;
  // Entries are added behind what the vector already holds, so a caller that wants this menu alone
  // passes an empty one.
  for (const auto& child : composite->Children()) items.push_back(child->Item());
  return true;
}
