// The few builders that the forms are written with:
//
//   auto* column = Form::Column(window, "verticalLayout");
//   rule = Form::Add<QWidget>(column, "widget_rule", Form::Height(3), Theme::Background("#c00"));
#pragma once

#include <QBoxLayout>
#include <QGridLayout>
#include <QMargins>
#include <QString>
#include <QWidget>

class QLabel;

namespace Form {

inline constexpr int kUnlimited = QWIDGETSIZE_MAX;
// As a margin or a spacing: whatever the style prescribes.
inline constexpr int kDefault = -1;
inline constexpr QMargins kDefaultMargins{kDefault, kDefault, kDefault, kDefault};

struct Limits {
  QSize minimum{0, 0};
  QSize maximum{kUnlimited, kUnlimited};
};

constexpr Limits Fixed(int width, int height) { return {{width, height}, {width, height}}; }
constexpr Limits Width(int width) { return {{width, 0}, {width, kUnlimited}}; }
constexpr Limits Height(int height) { return {{0, height}, {kUnlimited, height}}; }
constexpr Limits AtLeast(int width, int height = 0) { return {.minimum = {width, height}}; }
constexpr Limits AtMost(int width, int height = kUnlimited) { return {.maximum = {width, height}}; }

// Names, limits and styles a widget that exists already.
void Configure(QWidget* widget, const QString& name, const Limits& limits = {},
               const QString& sheet = {});

template <typename Widget>
Widget* Make(QWidget* parent, const QString& name, const Limits& limits = {},
             const QString& sheet = {}) {
  auto* widget = new Widget(parent);
  Configure(widget, name, limits, sheet);
  return widget;
}

// Makes a widget at a fixed place in a parent without a layout.
template <typename Widget>
Widget* Place(QWidget* parent, const QString& name, const QRect& geometry,
              const QString& sheet = {}) {
  auto* widget = Make<Widget>(parent, name, {}, sheet);
  widget->setGeometry(geometry);
  return widget;
}

// Makes a widget at the end of a row or a column.
template <typename Widget>
Widget* Add(QBoxLayout* layout, const QString& name, const Limits& limits = {},
            const QString& sheet = {}) {
  auto* widget = Make<Widget>(layout->parentWidget(), name, limits, sheet);
  layout->addWidget(widget);
  return widget;
}

struct Cell {
  int row = 0;
  int column = 0;
  int row_span = 1;
  int column_span = 1;
};

// Makes a widget in a cell of a grid.
template <typename Widget>
Widget* Add(QGridLayout* grid, const Cell& cell, const QString& name, const Limits& limits = {},
            const QString& sheet = {}) {
  auto* widget = Make<Widget>(grid->parentWidget(), name, limits, sheet);
  grid->addWidget(widget, cell.row, cell.column, cell.row_span, cell.column_span);
  return widget;
}

// The layout of `owner`; without an owner, one to be nested in another layout.
QHBoxLayout* Row(QWidget* owner, const QString& name, QMargins margins = {}, int spacing = 0);
QVBoxLayout* Column(QWidget* owner, const QString& name, QMargins margins = {}, int spacing = 0);
QGridLayout* Grid(QWidget* owner, const QString& name, QMargins margins = {}, int spacing = 0);

// A spacer of that preferred size, with `policy` along the layout and Minimum across it.
QSpacerItem* AddSpacer(QBoxLayout* layout, int width, int height, QSizePolicy::Policy policy);
inline QSpacerItem* AddStretch(QBoxLayout* layout, int width = 0, int height = 0) {
  return AddSpacer(layout, width, height, QSizePolicy::Expanding);
}
inline QSpacerItem* AddGap(QBoxLayout* layout, int width, int height) {
  return AddSpacer(layout, width, height, QSizePolicy::Fixed);
}

// Shows the picture at a resource path, scaled to the label.
void SetScaledPicture(QLabel* label, const QString& path);

}  // namespace Form
