// Widgets that report the pointer and take their look from an attached style method.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <utility>

#include "Pellucor/UiComponent/MethodBase.h"
#include "Pellucor/UiComponent/Theme.h"

class TrackedBase {
 public:
  explicit TrackedBase(std::shared_ptr<MethodBase> method = {}) : method_(std::move(method)) {}

  std::shared_ptr<MethodBase> method_;  // Empty: the kit never changes the widget's look.
  bool selected_ = false;               // A marked widget is left alone by the ButtonGear.
};

// A new style method for `widget`, to be stored in its `method_`.
template <typename Method>
std::shared_ptr<MethodBase> MakeMethod(QWidget* widget) {
  auto method = std::make_shared<Method>();
  method->widget_ = widget;
  return method;
}

class TrackedButtonBase : public QPushButton {
  Q_OBJECT

 public:
  explicit TrackedButtonBase(QWidget* parent = nullptr);

 signals:
  void HoverEnter();
  void HoverLeave();
  // Unlike `clicked` and `pressed` these come for every mouse button, and `Clicked` also for a
  // release outside the button.
  void Clicked();
  void Press();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool pressed_ = false;
};

class TrackedIconButton : public TrackedButtonBase, public TrackedBase {
  Q_OBJECT

 public:
  explicit TrackedIconButton(QWidget* parent = nullptr) : TrackedButtonBase(parent) {}
};

class TrackedTextButton : public TrackedButtonBase, public TrackedBase {
  Q_OBJECT

 public:
  explicit TrackedTextButton(QWidget* parent = nullptr) : TrackedButtonBase(parent) {}

  int font_pixel_size_ = Theme::kMenuPixelSize;
};

// What the two- and the three-line button share. Line 1 is the button's own text; positions are
// baseline points. The fonts have the size that is painted, so they serve for measuring as well.
class TrackedMultiLineButton : public TrackedButtonBase, public TrackedBase {
  Q_OBJECT

 public:
  void SetColors(const QColor& first_line, const QColor& further_lines, const QColor& background);

  QFont line1_font_ = LineFont();
  QFont line2_font_ = LineFont();
  QPoint line1_position_{0, 30};
  QPoint line2_position_{0, 50};

 protected:
  using TrackedButtonBase::TrackedButtonBase;

  static QFont LineFont();
  // Paints the background and line 1, and leaves the pen in the colour of the further lines.
  void PaintFirstLine(QPainter& painter) const;
  // Cuts `text` to fit line 2, offers it whole as tool tip if it was cut, and asks for a repaint.
  QString FitSecondLine(const QString& text);

 private:
  QColor first_line_color_;
  QColor further_lines_color_;
  QColor background_color_;
};

class TrackedTwoLineTextButton : public TrackedMultiLineButton {
  Q_OBJECT

 public:
  explicit TrackedTwoLineTextButton(QWidget* parent = nullptr);

  // Shows `text` in line 2, elided to the width less the icon's; a cut text becomes the tool tip.
  void SetElidedSubText(const QString& text) { sub_text_ = FitSecondLine(text); }

  QString sub_text_;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TrackedThreeLineTextButton : public TrackedMultiLineButton {
  Q_OBJECT

 public:
  explicit TrackedThreeLineTextButton(QWidget* parent = nullptr);

  // Shows or hides lines 2 and 3. Either way the button's row and all in it get the full height.
  void SetThreeLineMode(bool on);
  // Shows `text` in line 2, elided to the width less the icon's; a cut text becomes the tool tip.
  void SetElidedLine2Text(const QString& text) { line2_text_ = FitSecondLine(text); }

  bool show_sub_lines_ = false;
  QString line2_text_;
  QString line3_text_;
  QFont line3_font_ = LineFont();
  QPoint line3_position_{0, 70};

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The decorations below have no meta-object: tell them apart with dynamic_cast.

class TrackedArrowLabel : public QLabel, public TrackedBase {
 public:
  explicit TrackedArrowLabel(QWidget* parent = nullptr);
};

class TrackedLineWidget : public QLabel, public TrackedBase {
 public:
  explicit TrackedLineWidget(QWidget* parent = nullptr);
};

class TrackedBlankLabel : public QLabel, public TrackedBase {
 public:
  explicit TrackedBlankLabel(QWidget* parent = nullptr) : QLabel(parent) {}
};

class TrackedBlankLineWidget : public QWidget, public TrackedBase {
 public:
  explicit TrackedBlankLineWidget(QWidget* parent = nullptr) : QWidget(parent) {}
};

class TrackedSubLineWidget : public QWidget, public TrackedBase {
 public:
  explicit TrackedSubLineWidget(QWidget* parent = nullptr) : QWidget(parent) {}
};
