#include "tests/Pellucor/UiComponent/Panel.h"

#include <QCoreApplication>
#include <QHoverEvent>
#include <QImage>

namespace {

const QColor kAccent(0x29, 0xab, 0xe2);

void Hover(QWidget* widget, QEvent::Type type) {
  QHoverEvent event(type, {}, {});
  QCoreApplication::sendEvent(widget, &event);
}

}  // namespace

void Enter(QWidget* widget) { Hover(widget, QEvent::HoverEnter); }

void Leave(QWidget* widget) { Hover(widget, QEvent::HoverLeave); }

bool Paints(QWidget* widget, const QColor& color) {
  const QImage picture = widget->grab().toImage();
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) == color.rgb()) return true;
    }
  }
  return false;
}

QChar Ground(QWidget* widget) {
  if (!widget->isVisibleTo(widget->window())) return ' ';
  return widget->grab().toImage().pixelColor(widget->width() - 1, 1) == kAccent ? 'C' : '.';
}

void Panel::AddLine() {
  Form::Add<TrackedLineWidget>(p_column_, QString("widget_menu_%1_line%2").arg(kind_).arg(count_),
                               Form::Height(2));
}

QAbstractButton* Panel::TextButton(int id) const {
  return findChild<QAbstractButton*>(QString("button_%1%2_text").arg(kind_).arg(id));
}

QAbstractButton* Panel::IconButton(int id) const {
  return findChild<QAbstractButton*>(QString("button_%1%2_icon").arg(kind_).arg(id));
}

QString Panel::Looks() const {
  QString looks;
  for (int id = 1; id <= count_; ++id) {
    // A full block, since the thin strokes of letters need not hold one pixel of the pure colour.
    QAbstractButton* button = TextButton(id);
    const QString text = button->text();
    button->setText("█");
    const QChar ground = Ground(button);
    looks += ground == '.' && Paints(button, kAccent) ? 'h' : ground;
    button->setText(text);
  }
  return looks;
}

QString Panel::Lines() const {
  QString lines;
  for (QLabel* label : findChildren<QLabel*>()) {
    if (dynamic_cast<TrackedLineWidget*>(label)) lines += Ground(label);
  }
  return lines;
}
