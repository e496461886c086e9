// Groups the widgets of a panel into items by their dynamic properties "id" and "id2".
#pragma once

#include <QVariant>
#include <QWidget>
#include <map>
#include <vector>

inline constexpr char kIdProperty[] = "id";
// A separator line carries the next item's number here, and so belongs to both.
inline constexpr char kSecondIdProperty[] = "id2";

// The item of a widget; 0 when it has none.
inline int WidgetId(const QObject* widget) { return widget->property(kIdProperty).toInt(); }

class UiAddressTable {
 public:
  // Reads the ids once: widgets that are made or numbered later are not in the table.
  explicit UiAddressTable(QObject* root);

  // The widgets of an item; none for an unknown id.
  std::vector<QWidget*> Widgets(int id) const;

  QObject* root_;
  std::map<int, std::vector<QWidget*>> table_;

 private:
  [[nodiscard]] bool ClassifyUiByProperty();
};
