// The landing window, in which the user chooses the basic or the advanced mode, and perhaps for
// good. It only reports the choice.
#pragma once

#include <QWidget>
#include <memory>

#include "Pellucor/Dialog/SelectDialogUi.h"
#include "Pellucor/UiComponent/WindowDrag.h"

class ButtonGear;
class Setting;

class SelectDialog : public QWidget {
  Q_OBJECT

 public:
  explicit SelectDialog(std::shared_ptr<Setting> setting, QWidget* parent = nullptr);

 signals:
  void SelectBasic();
  void SelectAdvanced();

 protected:
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override { drag_.Press(*this, *event); }
  void mouseMoveEvent(QMouseEvent* event) override { drag_.Move(*this, *event); }
  void mouseReleaseEvent(QMouseEvent* /*event*/) override { drag_.Release(); }

 private slots:
  void OnButtonHoverEnter();
  void OnButtonHoverLeave();
  void OnButtonPressed();
  void OnButtonReleased();
  void OnBasicButtonClicked();
  void OnAdvancedButtonClicked();
  void OnSkipOptionEnabled(bool enable) { skip_option_enabled_ = enable; }

 private:
  void ConnectMode(const SelectDialogUi::ModeButtons& mode, void (SelectDialog::*on_click)());

  SelectDialogUi ui_;
  std::shared_ptr<ButtonGear> button_gear_;
  std::shared_ptr<Setting> setting_;
  bool skip_option_enabled_;  // The next choice becomes the default mode.
  WindowDrag drag_;
};
