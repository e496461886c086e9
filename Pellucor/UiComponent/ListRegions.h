// The five lists of the two main windows.
#pragma once

#include "Pellucor/UiComponent/ListMenuRegion.h"

class AdvancedMonitorMenuRegion : public ListMenuRegion {
  Q_OBJECT

 public:
  explicit AdvancedMonitorMenuRegion(QObject* root)
      : ListMenuRegion(root, "monitor", 3, HoverLines::AboveAndBelow) {}

  // Elides the name to the button's width; a cut name becomes the tool tip.
  bool SetTextButtonNameWithId(int id, const QString& name) override;
};

class AdvancedColorimeterMenuRegion : public ListMenuRegion {
  Q_OBJECT

 public:
  explicit AdvancedColorimeterMenuRegion(QObject* root)
      : ListMenuRegion(root, "colorimeter", 3, HoverLines::AboveAndBelow) {}
};

class BasicMonitorMenuRegion : public ListMenuRegion {
  Q_OBJECT

 public:
  explicit BasicMonitorMenuRegion(QObject* root)
      : ListMenuRegion(root, "monitor", 5, HoverLines::Below) {}

  // Sets the entry's first line.
  bool SetTextButtonNameWithId(int id, const QString& name) override;
  // Sets the entry's second line, elided; a cut text becomes the tool tip.
  bool SetElidedTextWithId(int id, const QString& text);
  // Chooses the entry that holds the widget, without emitting.
  void ButtonPressedWhenInit(QWidget* widget);

 private:
  void AttachTextMethods(WidgetGroup& group) override;
};

class BasicColorimeterMenuRegion : public ListMenuRegion {
  Q_OBJECT

 public:
  explicit BasicColorimeterMenuRegion(QObject* root)
      : ListMenuRegion(root, "colorimeter", 5, HoverLines::AboveAndBelow) {}
};

// The presets have no icons, so the icon operations are false for every id.
class BasicCalibrationMenuRegion : public ListMenuRegion {
  Q_OBJECT

 public:
  explicit BasicCalibrationMenuRegion(QObject* root)
      : ListMenuRegion(root, "calibration", 10, HoverLines::Below) {}

  // A negative count, from more presets than slots, shows every slot.
  bool HideUnusedItems(int count) override;

 private:
  void AttachTextMethods(WidgetGroup& group) override;
};
