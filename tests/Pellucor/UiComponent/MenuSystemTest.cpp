#include "Pellucor/UiComponent/MenuSystem.h"

#include <gmock/gmock.h>

#include <QFile>

namespace {

using testing::ElementsAre;

std::vector<int> Ids(const std::vector<MenuItem>& items) {
  std::vector<int> ids;
  ids.reserve(items.size());
  for (const MenuItem& item : items) ids.push_back(item.Id());
  return ids;
}

TEST(MenuSystem, AppendsTheEntriesOfBothMenusEachWithItsThreePictures) {
  MenuSystem menus;
  std::vector<MenuItem> items;
  for (const char* name : {"basic", "advance"}) {
    menus.ResetToRoot();
    ASSERT_TRUE(menus.Enter(name) && menus.GetItems(items));
  }
  ASSERT_THAT(Ids(items), ElementsAre(2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6));
  EXPECT_EQ(items.front().IconQrcPath(Icon::Normal), ":/Image/Icon_Exclamation_G.png");
  EXPECT_EQ(items.back().IconQrcPath(Icon::Normal), ":/Image/Icon_Advanced Mode_W.png");
  for (const MenuItem& item : items) {
    for (const Icon state : {Icon::Normal, Icon::Hover, Icon::Clicked}) {
      EXPECT_TRUE(QFile::exists(item.IconQrcPath(state).c_str())) << item.IconQrcPath(state);
    }
  }
}

TEST(MenuSystem, ALeafOrAnUnknownNameIsADeadEndUntilTheReset) {
  MenuSystem menus;
  std::vector<MenuItem> items;
  for (const char* name : {"History", "Basic"}) {
    EXPECT_TRUE(menus.Enter(name));
    EXPECT_FALSE(menus.GetItems(items));
    EXPECT_FALSE(menus.Enter("basic"));
    menus.ResetToRoot();
  }
  EXPECT_FALSE(menus.Enter(""));
  EXPECT_TRUE(menus.Enter("Menu Tree") && menus.GetItems(items));
  EXPECT_THAT(Ids(items), ElementsAre(1, 2));
}

}  // namespace
