// What the basic and the advanced window have in common: their frame, being dragged by any free
// part, and filling and marking their menus.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "Pellucor/UiComponent/MenuItem.h"
#include "Pellucor/UiComponent/WindowDrag.h"

class MenuSystem;
class QComboBox;
class RegionAbstract;

class MainWindow : public QWidget {
 protected:
  explicit MainWindow(QWidget* parent);

  // The entries of the menu model's "basic" or "advance".
  [[nodiscard]] static std::vector<MenuItem> MainMenuItems(MenuSystem& menus,
                                                           const std::string& menu);

  // A region over the panel, ready to be filled.
  template <typename Region>
  [[nodiscard]] static std::shared_ptr<Region> MakeRegion(QWidget* panel) {
    auto p_region = std::make_shared<Region>(panel);
    p_region->Init();
    p_region->Connect();
    return p_region;
  }

  // Without a signal. Each row's data is its number.
  static void FillBox(QComboBox* box, const QStringList& texts);

  // These three give true, but for a negative index. A slot that an item finds no button in is
  // passed over.
  virtual bool SetMenuToRegion(RegionAbstract& region, const std::vector<MenuItem>& items) const;
  // Fills a list from the top and hides the slots that are left. Surplus items are not shown.
  bool FillList(RegionAbstract& region, const std::vector<MenuItem>& items) const;
  static bool MarkCurrent(RegionAbstract& region, int index);

  void mousePressEvent(QMouseEvent* event) override { drag_.Press(*this, *event); }
  void mouseReleaseEvent(QMouseEvent* /*event*/) override { drag_.Release(); }
  void mouseMoveEvent(QMouseEvent* event) override { drag_.Move(*this, *event); }

 private:
  WindowDrag drag_;
};
