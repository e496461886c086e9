// The kit's style methods. There are three mechanisms (a fixed sheet, a sheet around the state's
// picture, colours of painted lines); each named method supplies only its values.
#pragma once

#include <QString>
#include <array>
#include <utility>

#include "Pellucor/UiComponent/MethodBase.h"

// One value each for the normal, the hovered and the clicked state.
template <typename T>
using PerState = std::array<T, 3>;

class SheetMethod : public MethodBase {
 protected:
  explicit SheetMethod(PerState<QString> sheets) : sheets_(std::move(sheets)) {}
  const QString& Sheet(MethodType state) const;

 private:
  void Restyle(MethodType state) override;

  PerState<QString> sheets_;
};

struct ArrowLabelMethod : SheetMethod {
  ArrowLabelMethod();
};

struct LineWidgetMethod : SheetMethod {
  LineWidgetMethod();
};

// Light text on the dark menu, in the size that its TrackedTextButton asks for.
class TextButtonMethod : public SheetMethod {
 public:
  TextButtonMethod();

 private:
  void Restyle(MethodType state) override;
};

// Dark text on white.
struct TextButtonBasicMethod : SheetMethod {
  TextButtonBasicMethod();
};

// Dark text on white, indented because no icon stands before it.
struct TextButtonBasicMethod2 : SheetMethod {
  TextButtonBasicMethod2();
};

struct SelectedTextButtonMethod : SheetMethod {
  SelectedTextButtonMethod();
};

// Shows the state's picture as the button's icon.
class IconSheetMethod : public MethodBase {
 protected:
  explicit IconSheetMethod(const char* background) : background_(background) {}

 private:
  void Restyle(MethodType state) override;

  const char* background_;  // Until the button is clicked.
};

struct IconButtonMethod : IconSheetMethod {
  IconButtonMethod();
};

struct IconButtonBasicMethod : IconSheetMethod {
  IconButtonBasicMethod();
};

// Fills the whole widget with the state's picture.
class SelectedIconButtonMethod : public MethodBase {
 private:
  void Restyle(MethodType state) override;
};

// Colours a button that paints its own lines of text.
class LineColorMethod : public MethodBase {
 protected:
  struct Colors {
    const char* first_line;
    const char* further_lines;
    const char* background;
  };

  LineColorMethod(const QMetaObject& button_class, const Colors& normal);

 private:
  void Restyle(MethodType state) override;

  const QMetaObject& button_class_;
  PerState<Colors> colors_;
};

struct TextTwoLineButtonMethod : LineColorMethod {
  TextTwoLineButtonMethod();
};

struct TextTwoLineButtonMethod2 : LineColorMethod {
  TextTwoLineButtonMethod2();
};

struct TextThreeLineButtonMethod : LineColorMethod {
  TextThreeLineButtonMethod();
};
