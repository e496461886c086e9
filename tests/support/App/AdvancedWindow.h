// The advanced window on the bench, and the user's hands for it. Its test links
// PellucorDialogAdvanced and Qt5::Test.
#pragma once

#include <QTest>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Pellucor/Dialog/Advanced/AdvancedDialog.h"
#include "Pellucor/UiComponent/TrackedWidgets.h"
#include "tests/support/App/AppParts.h"

// The entries of the window's main menu.
enum class AdvancedMenu : int { Devices = 1, Calibration, Verification, History, About, Basic };

// A widget of the window's own form, not one of its dialogs'.
template <typename Widget = QWidget>
Widget* Find(const AdvancedDialog& window, const QString& name) {
  auto* widget = window.GetUi()->widget_middle->findChild<Widget*>(name);
  if (widget == nullptr) throw std::invalid_argument("No widget " + name.toStdString());
  return widget;
}

inline void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

inline void Choose(const AdvancedDialog& window, AdvancedMenu entry) {
  Click(Find(window, QString("button_item%1_text").arg(static_cast<int>(entry))));
}

inline QString TextOf(const AdvancedDialog& window, const QString& name) {
  return Find(window, name)->property("text").toString();
}

// The entries of the "monitor" or "colorimeter" list that are not hidden. The marked one has a
// star.
inline std::vector<QString> ListEntries(const AdvancedDialog& window, const QString& kind) {
  std::vector<QString> entries;
  const QWidget* list = Find(window, "widget_" + kind + "_menu");
  for (const TrackedTextButton* entry : list->findChildren<TrackedTextButton*>()) {
    if (entry->isVisibleTo(list)) entries.push_back((entry->selected_ ? "*" : "") + entry->text());
  }
  return entries;
}

// Without a controller, and hidden.
struct AdvancedWindow : AppParts {
  using AppParts::AppParts;

  std::shared_ptr<AdvancedDialog> p_window =
      std::make_shared<AdvancedDialog>(p_menu_system, p_monitor_manager, p_calibration_delegate,
                                       p_instruments_delegate, p_calibration_data, p_setting);
  AdvancedDialog& window = *p_window;
  const AdvancedDialogUi& ui = *window.GetUi();
};
