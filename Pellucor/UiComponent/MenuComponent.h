// The nodes of the menu tree: composites, which hold further nodes, and leaves.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Pellucor/UiComponent/MenuItem.h"

class MenuComponent {
 public:
  virtual ~MenuComponent() = default;

  const MenuItem& Item() const { return item_; }

 protected:
  explicit MenuComponent(MenuItem item) : item_(std::move(item)) {}

 private:
  MenuItem item_;
};

class MenuLeaf : public MenuComponent {
 public:
  MenuLeaf(int id, std::string name, std::map<Icon, std::string> icons)
      : MenuComponent(MenuItem(id, std::move(name), std::move(icons))) {}
};

class MenuComposite : public MenuComponent {
 public:
  MenuComposite(int id, std::string name) : MenuComponent(MenuItem(id, std::move(name))) {}

  void Add(std::shared_ptr<MenuComponent> child) { children_.push_back(std::move(child)); }
  // The first node of that name, depth first, or null. A composite without children is not found.
  MenuComponent* Find(const std::string& name);
  const std::vector<std::shared_ptr<MenuComponent>>& Children() const { return children_; }

 private:
  std::vector<std::shared_ptr<MenuComponent>> children_;
};
