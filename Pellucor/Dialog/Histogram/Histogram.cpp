/*
 * Paints the bars of a HistogramModel and finds the bar under a mouse click. Bottom() is the zero
 * line, and TopOf turns a value into a y position in proportion to the model's largest value, so
 * bars, value lines and ticks share one scale. Each paint with a model rebuilds bar_rects_, which
 * ItemAt later searches, so a click is judged by what was last painted.
 */
#include "Pellucor/Dialog/Histogram/Histogram.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "Pellucor/Dialog/Histogram/HistogramModel.h"
#include "Pellucor/UiComponent/Theme.h"

namespace {

constexpr int kHeadroom = 10;  // Between the highest bar and the end of the y axis.
constexpr int kTickCount = 5;
constexpr int kTickLength = 4;
constexpr int kLabelHeight = 16;
constexpr int kNameBaseline = 15;     // Below the x axis.
constexpr int kPalestPlainBar = 240;  // A paler bar needs an outline to show on the white ground.

void DrawLabel(QPainter& painter, int left, int middle, int width, Qt::Alignment alignment,
               const QString& text) {
  painter.drawText(QRect(left, middle - kLabelHeight / 2, width, kLabelHeight),
                   static_cast<int>(alignment), text);
}

}  // namespace

// Only stores the values; they show at the next paint.
void Histogram::SetYAxis(const QString& caption, bool is_show) {
  y_axis_caption_ = caption;
  is_show_y_axis_ = is_show;
}

// The height of the largest bar. A widget 300 pixels high has Bottom() at 260, which leaves 260 -
// 20 - 10 = 230.
int Histogram::PlotHeight() const { return Bottom() - top_margin_ - kHeadroom; }

// With a plot height of 230, a zero line at 260 and a maximum of 80, the value 40 gives 260 - 115
// = 145. When all values are 0 the division yields NaN, and an infinite value yields infinity;
// neither may be cast to int, so such a bar gets no height.
int Histogram::TopOf(const HistogramItem& item) const {
  const double share = item.Value() / p_model_->MaxValue();
  return Bottom() - (std::isfinite(share) ? static_cast<int>(share * PlotHeight()) : 0);
}

void Histogram::paintEvent(QPaintEvent* /*event*/) {
  if (!p_model_) return;
  // Drops the bars of the previous paint, so that a click cannot hit one that is gone.
  bar_rects_.clear();

  QPixmap picture(size());
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  if (p_model_->Count() > 0) {
    QFont font(Theme::kFontFamily, 8, QFont::Normal);
    font.setPixelSize(font_pixel_size_);
    painter.setFont(font);
    if (is_show_y_axis_) DrawYAxis(painter);
    if (is_show_value_lines_) DrawValueLines(painter);
    DrawBars(painter);
  }
  // Drawn even when there are no bars. After DrawBars the pen is black again.
  painter.drawLine(left_margin_, Bottom(), Right(), Bottom());
  painter.end();
  QPainter(this).drawPixmap(0, 0, picture);
}

void Histogram::DrawYAxis(QPainter& painter) const {
  painter.drawLine(left_margin_, top_margin_, left_margin_, Bottom());
  DrawLabel(painter, left_margin_ - 25, top_margin_ - kLabelHeight / 2, 50, Qt::AlignRight,
            y_axis_caption_);
  for (int tick = 1; tick <= kTickCount; ++tick) {
    // Steps are whole pixels: a plot height of 230 gives 46, so with the zero line at 260 the
    // ticks stand at 214, 168, 122, 76 and 30.
    const int y = Bottom() - tick * (PlotHeight() / kTickCount);
    painter.drawLine(left_margin_ - kTickLength, y, left_margin_, y);
    DrawLabel(painter, 0, y, left_margin_ - 6, Qt::AlignRight,
              QString::number(tick * p_model_->MaxValue() / kTickCount, 'f', 1));
  }
}

// Runs before DrawBars, so the bars cover the lines.
void Histogram::DrawValueLines(QPainter& painter) const {
  for (int index = 0; index < p_model_->Count(); ++index) {
    const HistogramItem item = p_model_->Item(index);
    if (!item.IsValid()) continue;
    const int y = TopOf(item);
    const QString value = QString::number(item.Value());
    painter.drawLine(left_margin_, y, Right(), y);
    DrawLabel(painter, 0, y, left_margin_ - 5, Qt::AlignRight, value);
    DrawLabel(painter, Right() + 5, y, right_margin_ - 5, Qt::AlignLeft, value);
  }
}

void Histogram::DrawBars(QPainter& painter) {
  const int count = p_model_->Count();
  // Spreads the bars between the two insets. At a width of 400 with four bars, 350 - 50 - 40 - 60
  // = 200 pixels are free, the gap is 200 / 3 = 66, and the bars start at 70, 151, 232 and 313. A
  // single bar has no gap, which also avoids a division by zero.
  const int free_width = Right() - left_margin_ - 2 * bar_inset_ - count * bar_width_;
  const int gap = count > 1 ? free_width / (count - 1) : 0;
  for (int index = 0; index < count; ++index) {
    const HistogramItem item = p_model_->Item(index);
    const int x = left_margin_ + bar_inset_ + index * (gap + bar_width_);
    // Both corners belong to the rectangle. A value of 0 puts the top one below the bottom, so the
    // height is 0 and no click can hit the bar.
    const QRect bar(QPoint(x, TopOf(item)), QPoint(x + bar_width_, Bottom() - 1));
    bar_rects_[index] = bar;
    painter.setPen(qGray(item.Color().rgb()) > kPalestPlainBar ? Qt::gray : item.Color());
    painter.setBrush(item.Color());
    painter.drawRect(bar);
    painter.setPen(Qt::black);
    painter.drawText(x, Bottom() + kNameBaseline, item.Name());
  }
}

// Bars are tried in index order, so the first match wins. The item itself comes from the model as
// it is now.
HistogramItem Histogram::ItemAt(QPoint position) const {
  for (auto bar = bar_rects_.begin(); p_model_ && bar != bar_rects_.end(); ++bar) {
    if (bar->contains(position)) return p_model_->Item(bar.key());
  }
  return {};
}

void Histogram::mousePressEvent(QMouseEvent* event) {
  const HistogramItem item = ItemAt(event->pos());
  if (item.IsValid()) {
    qDebug() << "select item{"
             << "name:" << item.Name() << ",value:" << item.Value() << "}";
  } else {
    qDebug() << "Item inValid.";
  }
}
