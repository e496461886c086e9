/*
 * Holds the builders that need no template in the header, whose Make hands each new widget to
 * Configure. Rows, columns and grids all come from MakeLayout, so their names, margins and spacing
 * are set alike.
 */
#include "Pellucor/UiComponent/Form.h"

#include <QLabel>
#include <QPixmap>

namespace Form {
namespace {

template <typename Layout>
Layout* MakeLayout(QWidget* owner, const QString& name, QMargins margins, int spacing) {
  // Given a widget, the layout installs itself there; given null, it has no parent until it is
  // added to another layout.
  auto* layout = new Layout(owner);
  layout->setObjectName(name);
  layout->setContentsMargins(margins);
  layout->setSpacing(spacing);
  return layout;
}

}  // namespace

void Configure(QWidget* widget, const QString& name, const Limits& limits, const QString& sheet) {
  widget->setObjectName(name);
  widget->setMinimumSize(limits.minimum);
  widget->setMaximumSize(limits.maximum);
  // An empty sheet leaves an earlier style in place instead of clearing it.
  if (!sheet.isEmpty()) widget->setStyleSheet(sheet);
}

QHBoxLayout* Row(QWidget* owner, const QString& name, QMargins margins, int spacing) {
  return MakeLayout<QHBoxLayout>(owner, name, margins, spacing);
}

QVBoxLayout* Column(QWidget* owner, const QString& name, QMargins margins, int spacing) {
  return MakeLayout<QVBoxLayout>(owner, name, margins, spacing);
}

QGridLayout* Grid(QWidget* owner, const QString& name, QMargins margins, int spacing) {
  return MakeLayout<QGridLayout>(owner, name, margins, spacing);
}

QSpacerItem* AddSpacer(QBoxLayout* layout, int width, int height, QSizePolicy::Policy policy) {
  const bool is_row = layout->direction() == QBoxLayout::LeftToRight ||
                      layout->direction() == QBoxLayout::RightToLeft;
  // AddStretch thus gives Expanding by Minimum in a row, and Minimum by Expanding in a column.
  auto* spacer = new QSpacerItem(width, height, is_row ? policy : QSizePolicy::Minimum,
                                 is_row ? QSizePolicy::Minimum : policy);
  layout->addItem(spacer);
  // The layout owns the spacer by now, so the caller must not delete it.
  return spacer;
}

void SetScaledPicture(QLabel* label, const QString& path) {
  label->setPixmap(QPixmap(path));
  label->setScaledContents(true);
}

}  // namespace Form
