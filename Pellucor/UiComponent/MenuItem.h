// One entry of a menu, as the windows hand it to a menu region.
#pragma once

#include <map>
#include <string>

enum class Icon { Normal = 0, Hover = 1, Clicked = 2 };

class MenuItem {
 public:
  // `icons` holds a picture's file name for each state.
  MenuItem(int id, std::string name, std::map<Icon, std::string> icons = {});

  // The item slot of the region, from 1.
  int Id() const { return id_; }
  const std::string& Name() const { return name_; }
  // Counts the items made in this process, from 0; a copy keeps the number.
  int Number() const { return number_; }
  // The resource path of the state's picture; empty when the item has no entry for the state.
  std::string IconQrcPath(Icon state) const;

 private:
  int id_;
  std::string name_;
  std::map<Icon, std::string> icons_;
  int number_;
};
