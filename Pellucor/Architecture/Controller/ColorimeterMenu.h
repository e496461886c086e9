// Fills the colorimeter menu of either main window, which have no common base.
#pragma once

#include <QDebug>
#include <vector>

#include "Pellucor/Architecture/Delegate/ControlHelper.h"
#include "Pellucor/Architecture/Delegate/InstrumentsDelegate.h"

// True when the menu has entries and marks the current instrument.
template <typename Dialog>
bool FillColorimeterMenu(Dialog& dialog, ControlHelper& helper, InstrumentsDelegate& instruments) {
  const std::vector<MenuItem> items = helper.MakeColorimeterMenuItems();
  dialog.SetColorimeterMenuItems(items);
  if (items.empty()) {
    qDebug() << "Empty Instruments list, early return.";
    return false;
  }
  if (!dialog.SetColorimeterMenuCurrent(instruments.GetCurrentInstIndex())) {
    qWarning() << "Failed to set current colorimeter menu, return.";
    return false;
  }
  return true;
}
