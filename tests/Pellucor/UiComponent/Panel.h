// A menu panel with the object names that the regions look for, and the pointer to work it with.
#pragma once

#include <QString>
#include <QWidget>

#include "Pellucor/UiComponent/Form.h"
#include "Pellucor/UiComponent/TrackedWidgets.h"
#include "tests/support/QtPrinters.h"

void Enter(QWidget* widget);
void Leave(QWidget* widget);

// Whether the widget paints any pixel in that colour.
bool Paints(QWidget* widget, const QColor& color);

class Panel : public QWidget {
 public:
  explicit Panel(const char* kind) : kind_(kind) { setFixedWidth(300); }

  // Adds the next item: a row with an icon button and a text button of that class.
  template <typename TextButton>
  QHBoxLayout* AddItem(bool with_icon = true) {
    const QString name = "button_" + kind_ + QString::number(++count_);
    auto* row = Form::Row(Form::Add<QWidget>(p_column_, {}), {});
    if (with_icon) Form::Add<TrackedIconButton>(row, name + "_icon", Form::Fixed(60, 60));
    Form::Add<TextButton>(row, name + "_text", Form::AtLeast(200, 60));
    return row;
  }
  // Adds the separator line below the last item.
  void AddLine();

  QAbstractButton* TextButton(int id) const;
  QAbstractButton* IconButton(int id) const;

  // What the text buttons paint, a letter each: '.' normal, 'h' hovered, 'C' clicked, ' ' hidden.
  QString Looks() const;
  // The same for the separator lines, which are 'C' when lit.
  QString Lines() const;

 private:
  const QString kind_;
  QVBoxLayout* p_column_ = Form::Column(this, {});
  int count_ = 0;
};

// 'C' on an accent ground, ' ' when hidden, else '.'.
QChar Ground(QWidget* widget);
