// A bar chart scaled to its own largest value. Each bar has its item's colour and name.
#pragma once

#include <QMap>
#include <QWidget>

class HistogramItem;
class HistogramModel;

class Histogram : public QWidget {
  Q_OBJECT

 public:
  explicit Histogram(QWidget* parent = nullptr) : QWidget(parent) {}

  // The model stays the caller's.
  void SetModel(const HistogramModel* p_model) { p_model_ = p_model; }
  void SetShowValueLines(bool is_show) { is_show_value_lines_ = is_show; }
  void SetYAxis(const QString& caption, bool is_show);
  void SetFontPixelSize(int size) { font_pixel_size_ = size; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  [[nodiscard]] int Right() const { return frameSize().width() - right_margin_; }
  [[nodiscard]] int Bottom() const { return frameSize().height() - bottom_margin_; }
  [[nodiscard]] int PlotHeight() const;
  [[nodiscard]] int TopOf(const HistogramItem& item) const;
  [[nodiscard]] HistogramItem ItemAt(QPoint position) const;

  void DrawYAxis(QPainter& painter) const;
  void DrawValueLines(QPainter& painter) const;
  void DrawBars(QPainter& painter);

  const HistogramModel* p_model_ = nullptr;
  QMap<int, QRect> bar_rects_;  // As last painted, by item index.
  int left_margin_ = 50;
  int right_margin_ = 50;
  int top_margin_ = 20;
  int bottom_margin_ = 40;
  int bar_width_ = 15;
  int bar_inset_ = 20;  // Before the first bar and after the last.
  bool is_show_value_lines_ = true;
  bool is_show_y_axis_ = false;
  QString y_axis_caption_;
  int font_pixel_size_ = 11;
};
