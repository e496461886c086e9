/*
 * Checks the widget and the state before a style method restyles, so that implementations of
 * Restyle can rely on both.
 */
#include "Pellucor/UiComponent/MethodBase.h"

bool MethodBase::Apply(MethodType state) {
  if (!widget_) return false;
  if (Value(state)) Restyle(state);
  return true;
}

QVariant* MethodBase::Value(MethodType state) {
  switch (state) {
    case MethodType::Normal:
      return &normal_value_;
    case MethodType::Hovered:
      return &hovered_value_;
    case MethodType::Clicked:
      return &clicked_value_;
  }
  // Reached by a number such as 3 cast to the enum; Apply then restyles nothing but still gives
  // true.
  return nullptr;
}
