// The interface of a style method: the object that gives a tracked widget its look in each state.
#pragma once

#include <QVariant>

class QWidget;

enum class MethodType { Normal = 0, Hovered = 1, Clicked = 2 };

class MethodBase {
 public:
  virtual ~MethodBase() = default;

  // All are false only without a widget; a widget of an unexpected class is left as it is.
  bool ApplyNormal() { return Apply(MethodType::Normal); }
  bool ApplyHovered() { return Apply(MethodType::Hovered); }
  bool ApplyClicked() { return Apply(MethodType::Clicked); }
  bool Apply(MethodType state);

  // The value of that state below; null for a number that is no state.
  QVariant* Value(MethodType state);

  QWidget* widget_ = nullptr;  // Not owned.
  // Picture paths, read by the icon methods.
  QVariant normal_value_;
  QVariant hovered_value_;
  QVariant clicked_value_;

 private:
  // Called with a widget and one of the three states.
  virtual void Restyle(MethodType state) = 0;
};
