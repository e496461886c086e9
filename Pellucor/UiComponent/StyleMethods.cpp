/*
 * Gives a widget its look for the normal, hovered and clicked state. The fixed sheets and the line
 * colours are built once in the constructors, and Restyle uses the state as an index into them;
 * the two picture methods put their sheet together at each Restyle from what Value gives. No
 * constructor touches the widget, because MakeMethod sets widget_ only afterwards.
 */
#include "Pellucor/UiComponent/StyleMethods.h"

#include <QIcon>

#include "Pellucor/UiComponent/Theme.h"
#include "Pellucor/UiComponent/TrackedWidgets.h"

namespace {

using Theme::Background;
using Theme::kAccent;
using Theme::kDark;
using Theme::kLightText;
using Theme::kWhite;

// `size` stands in the sheets as given, so that it may be a placeholder.
PerState<QString> TextSheets(const char* background, const char* text, const QString& size,
                             const QString& padding = {}) {
  // All five values go into one arg call, which does not look for markers in what it inserts. A
  // size of "%1" therefore survives as "font: %1px", whereas chained calls would fill it with the
  // next value.
  const auto sheet = [&](const char* fill, const char* pen) {
    return QString(
               "QPushButton {%1background-color: %2;color: %3;font: %4px \"%5\";"
               "border-style: outset;text-align:left;}")
        .arg(padding, fill, pen, size, Theme::kFontFamily);
  };
  return {sheet(background, text), sheet(background, kAccent), sheet(kAccent, kWhite)};
}

QString CaptionSheet(const char* text) {
  return QString(
             "QPushButton {background-color: %1;color: %2;font: 16px \"%3\";font-weight: bold;"
             "border-style: outset;}")
      .arg(kWhite, text, Theme::kFontFamily);
}

}  // namespace

// The enumerators must run 0, 1, 2 in the order normal, hovered, clicked; at() throws for a larger
// value.
const QString& SheetMethod::Sheet(MethodType state) const {
  return sheets_.at(static_cast<size_t>(state));
}

void SheetMethod::Restyle(MethodType state) { widget_->setStyleSheet(Sheet(state)); }

// Background ends its declaration with a semicolon, so the image can be appended; the arrow shows
// in the clicked state only.
ArrowLabelMethod::ArrowLabelMethod()
    : SheetMethod({Background(kWhite), Background(kWhite),
                   Background(kAccent) + "image: url(:/Image/arrow.png)"}) {}

LineWidgetMethod::LineWidgetMethod()
    : SheetMethod({Background(kDark), Background(kAccent), Background(kAccent)}) {}

TextButtonMethod::TextButtonMethod() : SheetMethod(TextSheets(kDark, kLightText, "%1")) {}

void TextButtonMethod::Restyle(MethodType state) {
  if (auto* button = qobject_cast<TrackedTextButton*>(widget_)) {
    // Fills the one marker left in the sheet: the default size 19 gives "font: 19px". The size is
    // read at each Restyle, so a changed one shows from the next.
    button->setStyleSheet(Sheet(state).arg(button->font_pixel_size_));
  }
}

TextButtonBasicMethod::TextButtonBasicMethod()
    : SheetMethod(TextSheets(kWhite, kDark, QString::number(Theme::kSmallMenuPixelSize))) {}

TextButtonBasicMethod2::TextButtonBasicMethod2()
    : SheetMethod(TextSheets(kWhite, kDark, QString::number(Theme::kSmallMenuPixelSize),
                             "padding:0px 0px 0px 8px;")) {}

SelectedTextButtonMethod::SelectedTextButtonMethod()
    : SheetMethod({CaptionSheet(kDark), CaptionSheet(kAccent), CaptionSheet(kAccent)}) {}

void IconSheetMethod::Restyle(MethodType state) {
  const QString path = Value(state)->toString();
  QString icon;
  if (!path.isEmpty()) {
    icon = QString("qproperty-icon: url(%1);").arg(path);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
    // A sheet's properties take effect only at the first show, where an empty address would wipe
    // an icon that has been set in the meantime.
    button->setIcon(QIcon());
  }
  // Without a picture the first marker becomes nothing, and the sheet leaves the icon alone.
  // Hovering keeps the normal background.
  widget_->setStyleSheet(QString("QPushButton{%1background-color: %2;border-style: outset;}")
                             .arg(icon, state == MethodType::Clicked ? kAccent : background_));
}

IconButtonMethod::IconButtonMethod() : IconSheetMethod(kDark) {}

IconButtonBasicMethod::IconButtonBasicMethod() : IconSheetMethod(kWhite) {}

void SelectedIconButtonMethod::Restyle(MethodType state) {
  widget_->setStyleSheet(
      QString("image: url(%1);border-style: outset;").arg(Value(state)->toString()));
}

// Derives two states from the normal one: {kLightText, kAccent, kDark} gives accent lines on kDark
// when hovered and white lines on accent when clicked.
LineColorMethod::LineColorMethod(const QMetaObject& button_class, const Colors& normal)
    : button_class_(button_class),
      colors_{{normal, {kAccent, kAccent, normal.background}, {kWhite, kWhite, kAccent}}} {}

void LineColorMethod::Restyle(MethodType state) {
  auto* button = qobject_cast<TrackedMultiLineButton*>(widget_);
  // A two-line method on a three-line button does nothing, since neither class inherits the other.
  if (!button || !button->metaObject()->inherits(&button_class_)) return;
  const Colors& colors = colors_.at(static_cast<size_t>(state));
  button->SetColors(colors.first_line, colors.further_lines, colors.background);
}

TextTwoLineButtonMethod::TextTwoLineButtonMethod()
    : LineColorMethod(TrackedTwoLineTextButton::staticMetaObject, {kDark, kAccent, kWhite}) {}

TextTwoLineButtonMethod2::TextTwoLineButtonMethod2()
    : LineColorMethod(TrackedTwoLineTextButton::staticMetaObject, {kDark, kDark, kWhite}) {}

TextThreeLineButtonMethod::TextThreeLineButtonMethod()
    : LineColorMethod(TrackedThreeLineTextButton::staticMetaObject, {kLightText, kAccent, kDark}) {}
