// Decides which of the mode selection, the basic window and the advanced window the user sees.
// One of them is current; the others are hidden, not destroyed.
#pragma once

#include <QObject>
#include <memory>

class AdvancedDialog;
class AdvancedDialogController;
class BasicDialog;
class BasicDialogController;
class FormLoading;
class QWidget;
class SelectDialog;
class Setting;

class PellucorDialogManager : public QObject {
  Q_OBJECT

 public:
  PellucorDialogManager(std::shared_ptr<SelectDialog> p_select_dialog,
                        std::shared_ptr<BasicDialog> p_basic_dialog,
                        std::shared_ptr<AdvancedDialog> p_advance_dialog,
                        std::shared_ptr<BasicDialogController> p_basic_controller,
                        std::shared_ptr<AdvancedDialogController> p_advance_controller,
                        std::shared_ptr<Setting> p_setting);

  // Replaces the loading frame by the window of the user's default mode.
  void ShowStartDialog(const std::shared_ptr<FormLoading>& p_form_loading);
  // Restores the current window and brings it to the front.
  void ShowCurrentDialog();
  // Null before the start.
  [[nodiscard]] QWidget* GetCurrentDialog() const { return p_current_dialog_.get(); }
  // Does nothing when either window is null.
  void SwitchDialog(const std::shared_ptr<QWidget>& p_old, const std::shared_ptr<QWidget>& p_new);

 public slots:
  void HideCurrentDialog();

 private slots:
  void OnSelectBasic();
  void OnSelectAdvance();
  void OnSwitchToBasicMode();
  void OnSwitchToAdvancedMode();

 private:
  std::shared_ptr<SelectDialog> p_select_dialog_;
  std::shared_ptr<BasicDialog> p_basic_dialog_;
  std::shared_ptr<AdvancedDialog> p_advance_dialog_;
  std::shared_ptr<BasicDialogController> p_basic_controller_;
  std::shared_ptr<AdvancedDialogController> p_advance_controller_;
  std::shared_ptr<QWidget> p_current_dialog_;
  std::shared_ptr<Setting> p_setting_;
};

// The window manager may refuse the raise.
void BringToFront(QWidget& window);
