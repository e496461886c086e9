/*
 * Builds the pieces that the form's pages share. The row and column builders first add a named
 * widget to the parent layout, then give that widget a layout of its own, which they return for
 * the caller to fill.
 */
#include "Pellucor/Dialog/Advanced/FormParts.h"

#include <QStackedWidget>

#include "Pellucor/UiComponent/Theme.h"

namespace FormParts {
namespace {

// "horizontal" with 7 gives "horizontalLayout_7"; with 0 it gives "horizontalLayout", without a
// number.
QString LayoutName(const QString& direction, int number) {
  return direction + "Layout" + (number > 0 ? "_" + QString::number(number) : QString());
}

}  // namespace

QString RoundedButtonSheet() { return Theme::ActionButtonSheet("4px 8px 4px 8px"); }

QBoxLayout* AddRow(QBoxLayout* parent, const Box& box) {
  return Form::Row(Form::Add<QWidget>(parent, box.name, box.limits, box.sheet),
                   LayoutName("horizontal", box.layout_number), box.margins, box.spacing);
}

QBoxLayout* AddColumn(QBoxLayout* parent, const Box& box) {
  return Form::Column(Form::Add<QWidget>(parent, box.name, box.limits, box.sheet),
                      LayoutName("vertical", box.layout_number), box.margins, box.spacing);
}

// Pages get their index in the stack in the order of the calls.
QWidget* AddPage(QStackedWidget* stack, const QString& name) {
  auto* page = Form::Make<QWidget>(stack, name);
  stack->addWidget(page);
  return page;
}

QBoxLayout* AddDarkRule(QBoxLayout* column, int number, int layout_number, int height) {
  const QString name = "widget_calibra_line" + QString::number(number);
  QBoxLayout* row = AddRow(column, {name + "_block", layout_number, Form::Height(height)});
  Form::Add<QWidget>(row, name, Form::Height(1), Theme::Background(Theme::kDark));
  return row;
}

}  // namespace FormParts
