// A rich-text message box that can be pinned to a size, which QMessageBox alone would override.
#pragma once

#include <QMessageBox>
#include <QRect>

class TLMessageBox : public QMessageBox {
  Q_OBJECT

 public:
  explicit TLMessageBox(QWidget* parent = nullptr);

  // Takes effect at the next show or resize; 0 or less leaves that side to QMessageBox, except that
  // a pinned width gets the height that the content needs at it.
  void SetFixedSize(const int& width, const int& height);
  // Keeps the box at the left edge of the area, vertically centred by the height it has.
  void PlaceAtLeftEdge(const QRect& area);
  // Answers the box as the user would. Other threads must queue this call on the box.
  void ClickButton(QAbstractButton* button);

 protected slots:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PinSize();

  int fixed_width_ = 0;
  int fixed_height_ = 0;
  QRect left_edge_area_;  // Null for a box that its window manager places.
};
