/*
 * Turns the mode signals of the three windows into a change of the visible window. Each slot ends
 * up in SwitchDialog, which shows the new window, hides the old one and records which is current;
 * apart from it only ShowStartDialog sets the current window. Changes between the basic and
 * advanced modes first refresh the target through its controller, while the first choice from the
 * mode selection goes straight to the window.
 */
#include "Pellucor/Application/PellucorDialogManager.h"

#include <utility>

#include "Pellucor/Architecture/Controller/AdvancedDialogController.h"
#include "Pellucor/Architecture/Controller/BasicDialogController.h"
#include "Pellucor/Dialog/Advanced/AdvancedDialog.h"
#include "Pellucor/Dialog/Basic/BasicDialog.h"
#include "Pellucor/Dialog/FormLoading.h"
#include "Pellucor/Dialog/SelectDialog.h"
#include "Pellucor/Tool/Setting.h"
#include "Pellucor/UiComponent/WaitCursor.h"

PellucorDialogManager::PellucorDialogManager(
    std::shared_ptr<SelectDialog> p_select_dialog, std::shared_ptr<BasicDialog> p_basic_dialog,
    std::shared_ptr<AdvancedDialog> p_advance_dialog,
    std::shared_ptr<BasicDialogController> p_basic_controller,
    std::shared_ptr<AdvancedDialogController> p_advance_controller,
    std::shared_ptr<Setting> p_setting)
    : p_select_dialog_(std::move(p_select_dialog)),
      p_basic_dialog_(std::move(p_basic_dialog)),
      p_advance_dialog_(std::move(p_advance_dialog)),
      p_basic_controller_(std::move(p_basic_controller)),
      p_advance_controller_(std::move(p_advance_controller)),
      p_setting_(std::move(p_setting)) {
  using Self = PellucorDialogManager;
  connect(p_select_dialog_.get(), &SelectDialog::SelectBasic, this, &Self::OnSelectBasic);
  connect(p_select_dialog_.get(), &SelectDialog::SelectAdvanced, this, &Self::OnSelectAdvance);
  connect(p_basic_dialog_.get(), &BasicDialog::SwitchToAdvancedMode, this,
          &Self::OnSwitchToAdvancedMode);
  connect(p_advance_dialog_.get(), &AdvancedDialog::SwitchToBasicMode, this,
          &Self::OnSwitchToBasicMode);
}

void PellucorDialogManager::ShowStartDialog(const std::shared_ptr<FormLoading>& p_form_loading) {
  p_form_loading->hide();
  // Set before the mode is looked at, so that there is a current window even when no default mode
  // applies. In the other two cases SwitchDialog replaces it at once, and the mode selection is
  // never shown.
  p_current_dialog_ = p_select_dialog_;
  switch (p_setting_->GetDefaultMode()) {
    case Setting::kBasicMode:
      OnSelectBasic();
      break;
    case Setting::kAdvancedMode:
      OnSelectAdvance();
      break;
    default:
      p_select_dialog_->show();
  }
}

void PellucorDialogManager::ShowCurrentDialog() {
  if (p_current_dialog_) BringToFront(*p_current_dialog_);
}

void PellucorDialogManager::SwitchDialog(const std::shared_ptr<QWidget>& p_old,
                                         const std::shared_ptr<QWidget>& p_new) {
  if (!p_old || !p_new) return;
  // Shown before the old one is hidden, so that the user is not left for a moment without a
  // window.
  p_new->show();
  p_old->hide();
  p_current_dialog_ = p_new;
}

void PellucorDialogManager::HideCurrentDialog() {
  if (p_current_dialog_) p_current_dialog_->hide();
}

void PellucorDialogManager::OnSelectBasic() { SwitchDialog(p_select_dialog_, p_basic_dialog_); }

void PellucorDialogManager::OnSelectAdvance() {
  SwitchDialog(p_select_dialog_, p_advance_dialog_);
  // The style is renewed after the window is shown, here and in OnSwitchToAdvancedMode, the two
  // ways into the advanced window.
  p_advance_dialog_->UpdateStyleSheet();
}

void PellucorDialogManager::OnSwitchToBasicMode() {
  const WaitCursor wait_cursor;
  // Refreshed while still hidden, so that the user does not see the old contents; the advanced
  // window stays up under the wait cursor meanwhile.
  p_basic_controller_->RefreshUi();
  SwitchDialog(p_advance_dialog_, p_basic_dialog_);
}

void PellucorDialogManager::OnSwitchToAdvancedMode() {
  const WaitCursor wait_cursor;
  p_advance_controller_->RefreshUi(true);
  SwitchDialog(p_basic_dialog_, p_advance_dialog_);
  p_advance_dialog_->UpdateStyleSheet();
}

void BringToFront(QWidget& window) {
  // Also shows a hidden window and restores a minimised one, which activating and raising alone
  // would not do. A maximised window returns to its normal size.
  window.showNormal();
  window.activateWindow();
  window.raise();
}
