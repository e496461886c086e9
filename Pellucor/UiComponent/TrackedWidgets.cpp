/*
 * Turns mouse and hover events into the widgets' own signals and paints the buttons that have
 * several lines. The constructors here attach a style method but do not apply it, so a multi-line
 * button has no colours of its own until that method's Restyle calls SetColors, which stores them
 * and asks for the repaint that uses them.
 */
#include "Pellucor/UiComponent/TrackedWidgets.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <vector>

#include "Pellucor/UiComponent/StyleMethods.h"

namespace {

// Matches the step between the default baselines 30, 50 and 70; a larger font would crowd the
// lines.
constexpr int kLinePixelSize = 20;
constexpr int kThreeLineRowHeight = 120;

void PaintLine(QPainter& painter, const QFont& font, QPoint position, const QString& text) {
  painter.setFont(font);
  painter.drawText(position, text);
}

}  // namespace

TrackedButtonBase::TrackedButtonBase(QWidget* parent) : QPushButton(parent) {
  // The button filters its own events, so the signals go out before QPushButton handles the event.
  // The filter only watches and passes every event on.
  installEventFilter(this);
  setAttribute(Qt::WA_MouseTracking);
  // Qt sends HoverEnter and HoverLeave only to widgets with this attribute.
  setAttribute(Qt::WA_Hover);
}

bool TrackedButtonBase::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      pressed_ = true;
      emit Press();
      break;
    case QEvent::MouseButtonRelease:
      // The flag is cleared before the signal goes out. With two mouse buttons held, the first
      // release emits Clicked and the second finds false and emits nothing.
      if (std::exchange(pressed_, false)) emit Clicked();
      break;
    case QEvent::HoverEnter:
      emit HoverEnter();
      break;
    case QEvent::HoverLeave:
      emit HoverLeave();
      break;
    default:
      break;
  }
  return QPushButton::eventFilter(watched, event);
}

QFont TrackedMultiLineButton::LineFont() {
  QFont font(Theme::kFontFamily);
  font.setPixelSize(kLinePixelSize);
  return font;
}

void TrackedMultiLineButton::SetColors(const QColor& first_line, const QColor& further_lines,
                                       const QColor& background) {
  first_line_color_ = first_line;
  further_lines_color_ = further_lines;
  background_color_ = background;
  update();
}

void TrackedMultiLineButton::PaintFirstLine(QPainter& painter) const {
  painter.fillRect(rect(), background_color_);
  painter.setPen(first_line_color_);
  PaintLine(painter, line1_font_, line1_position_, text());
  painter.setPen(further_lines_color_);
}

QString TrackedMultiLineButton::FitSecondLine(const QString& text) {
  // Measures with the width at this moment: 200 less an icon of 16 leaves 184 pixels. After a
  // resize or a change of font the text must be set again.
  QString shown =
      QFontMetrics(line2_font_).elidedText(text, Qt::ElideRight, width() - iconSize().width());
  // An uncut text clears the tip that an earlier, longer one left.
  setToolTip(shown == text ? QString() : text);
  update();
  return shown;
}

TrackedTwoLineTextButton::TrackedTwoLineTextButton(QWidget* parent)
    : TrackedMultiLineButton(parent) {
  method_ = MakeMethod<TextTwoLineButtonMethod>(this);
}

// QPushButton's own painting is not called, so the button's icon does not appear.
void TrackedTwoLineTextButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintFirstLine(painter);
  PaintLine(painter, line2_font_, line2_position_, sub_text_);
}

TrackedThreeLineTextButton::TrackedThreeLineTextButton(QWidget* parent)
    : TrackedMultiLineButton(parent) {
  method_ = MakeMethod<TextThreeLineButtonMethod>(this);
}

void TrackedThreeLineTextButton::SetThreeLineMode(bool on) {
  show_sub_lines_ = on;
  update();
  QWidget* row = parentWidget();
  if (!row) return;

  // The places are noted before the row is resized and restored afterwards, so that the resize
  // does not shift the children. The button itself is among them.
  std::vector<std::pair<QWidget*, QPoint>> places;
  for (QWidget* child : row->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    child->setFixedHeight(kThreeLineRowHeight);
    places.emplace_back(child, child->pos());
  }
  row->setFixedHeight(kThreeLineRowHeight);
  for (const auto& [child, position] : places) child->move(position);
}

void TrackedThreeLineTextButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintFirstLine(painter);
  if (!show_sub_lines_) return;
  PaintLine(painter, line2_font_, line2_position_, line2_text_);
  PaintLine(painter, line3_font_, line3_position_, line3_text_);
}

// QLabel is constructed before TrackedBase, so `this` is already a QWidget when the method stores
// it.
TrackedArrowLabel::TrackedArrowLabel(QWidget* parent)
    : QLabel(parent), TrackedBase(MakeMethod<ArrowLabelMethod>(this)) {}

TrackedLineWidget::TrackedLineWidget(QWidget* parent)
    : QLabel(parent), TrackedBase(MakeMethod<LineWidgetMethod>(this)) {}
