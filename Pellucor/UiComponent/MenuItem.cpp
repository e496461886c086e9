/*
 * Makes menu entries, numbering them as they are constructed, and turns a state's picture name
 * into a Qt resource path.
 */
#include "Pellucor/UiComponent/MenuItem.h"

#include <utility>

namespace {

int NextNumber() {
  static int counter = 0;
  return counter++;
}

}  // namespace

MenuItem::MenuItem(int id, std::string name, std::map<Icon, std::string> icons)
    : id_(id), name_(std::move(name)), icons_(std::move(icons)), number_(NextNumber()) {}

std::string MenuItem::IconQrcPath(Icon state) const {
  const auto icon = icons_.find(state);
  // The file name "a.png" gives ":/Image/a.png". A state without an entry gives an empty string
  // and not the bare folder.
  return icon == icons_.end() ? std::string() : ":/Image/" + icon->second;
}
