/*
 * Carries menu entries from the menu tree into the regions and sets up the frame that both main
 * windows share. Entries are copied out of the tree as items, and a region then puts each into the
 * slot that its id names. Filling a list also resets the highlights and hides the slots left over.
 */
#include "Pellucor/UiComponent/MainWindow.h"

#include <QComboBox>
#include <QIcon>
#include <algorithm>

#include "Pellucor/UiComponent/MenuSystem.h"
#include "Pellucor/UiComponent/RegionAbstract.h"
#include "Pellucor/UiComponent/Theme.h"

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setWindowIcon(QIcon(Theme::kWindowIcon));
  // CustomizeWindowHint drops the default title bar hints, so the title and the buttons must be
  // named one by one.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
}

std::vector<MenuItem> MainWindow::MainMenuItems(MenuSystem& menus, const std::string& menu) {
  std::vector<MenuItem> items;
  // Enter searches from the current node down. With the cursor still on "basic" from an earlier
  // call, "advance" would not be found.
  menus.ResetToRoot();
  menus.Enter(menu);
  menus.GetItems(items);
  return items;
}

void MainWindow::FillBox(QComboBox* box, const QStringList& texts) {
  // Adding the first row to an empty box makes it current, which would otherwise emit a change of
  // index.
  const QSignalBlocker blocker(box);
  for (const QString& text : texts) box->addItem(text, box->count());
}

bool MainWindow::SetMenuToRegion(RegionAbstract& region, const std::vector<MenuItem>& items) const {
  for (const MenuItem& item : items) region.SetItem(item);
  return true;
}

bool MainWindow::FillList(RegionAbstract& region, const std::vector<MenuItem>& items) const {
  // The earlier choice was one among other entries.
  region.ClearSelectedMarks();
  // Must follow the clearing of the marks, because SetItem gives a slot that is still marked its
  // clicked picture.
  SetMenuToRegion(region, items);
  region.TurnOffAllButtons();
  // Five slots and two items hide three slots; seven items would give -2, which becomes 0 because
  // a negative count is refused.
  region.HideUnusedItems(std::max(0, region.ItemCapacity() - static_cast<int>(items.size())));
  return true;
}

bool MainWindow::MarkCurrent(RegionAbstract& region, int index) {
  if (index < 0) return false;
  // Indexes count from 0 and item ids from 1.
  region.ForceTurnOnButton(index + 1);
  return true;
}
