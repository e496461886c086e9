/*
 * Searches the menu tree by name, taking children in the order they were added, so of two nodes
 * with one name the earlier wins.
 */
#include "Pellucor/UiComponent/MenuComponent.h"

MenuComponent* MenuComposite::Find(const std::string& name) {
  // A composite is compared here and not in its parent's loop, which compares the names of leaves
  // alone.
  if (!children_.empty() && Item().Name() == name) return this;
  for (const auto& child : children_) {
    if (auto* composite = dynamic_cast<MenuComposite*>(child.get())) {
      if (MenuComponent* found = composite->Find(name)) return found;
    } else if (child->Item().Name() == name) {
      return child.get();
    }
  }
  return nullptr;
}
