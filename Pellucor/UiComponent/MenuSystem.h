// The fixed tree of the two main menus, "basic" and "advance", and a cursor to walk it with.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Pellucor/UiComponent/MenuItem.h"

class MenuComponent;

class MenuSystem {
 public:
  MenuSystem();

  void ResetToRoot();
  // Moves to the first node of that name at or below the current one. False for an empty name or
  // when the current node is no composite. An unknown name is accepted and leaves no current node.
  bool Enter(const std::string& name);
  // Appends the entries of the current node; false when it is no composite.
  bool GetItems(std::vector<MenuItem>& items) const;

 private:
  std::shared_ptr<MenuComponent> root_;
  MenuComponent* current_ = nullptr;
};
