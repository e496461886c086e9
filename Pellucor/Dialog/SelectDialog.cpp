/*
 * Runs the mode selection. Both buttons of a mode are wired to the same slots, which hand the
 * sending button to the shared ButtonGear for highlighting. A click stores the mode as the default
 * if the skip option is on, then emits the signal for that mode; what follows is left to the
 * receiver.
 */
#include "Pellucor/Dialog/SelectDialog.h"

#include <QEvent>
#include <array>
#include <utility>

#include "Calibration/Tool/Logger.h"
#include "Pellucor/Tool/Setting.h"
#include "Pellucor/UiComponent/ButtonGear.h"

// The skip option is read through setting_, not the parameter, which has been moved from by then.
// This relies on setting_ being declared before skip_option_enabled_, and on a non-null setting.
SelectDialog::SelectDialog(std::shared_ptr<Setting> setting, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      setting_(std::move(setting)),
      skip_option_enabled_(setting_->GetDefaultMode() != Setting::kSelectMode) {
  ui_.setupUi(this);
  setWindowIcon(QIcon(Theme::kWindowIcon));
  button_gear_ = std::make_shared<ButtonGear>(std::make_shared<UiAddressTable>(this));
  button_gear_->keep_last_ = false;
  // Reads the button pointers that setupUi filled, so it must come after that call.
  ConnectMode(ui_.basic, &SelectDialog::OnBasicButtonClicked);
  ConnectMode(ui_.advanced, &SelectDialog::OnAdvancedButtonClicked);
  connect(ui_.checkbox_skip_option, &QCheckBox::toggled, this, &SelectDialog::OnSkipOptionEnabled);
}

void SelectDialog::ConnectMode(const SelectDialogUi::ModeButtons& mode,
                               void (SelectDialog::*on_click)()) {
  for (const auto* button : std::array<TrackedButtonBase*, 2>{mode.icon, mode.text}) {
    connect(button, &TrackedButtonBase::HoverEnter, this, &SelectDialog::OnButtonHoverEnter);
    connect(button, &TrackedButtonBase::HoverLeave, this, &SelectDialog::OnButtonHoverLeave);
    connect(button, &QPushButton::pressed, this, &SelectDialog::OnButtonPressed);
    connect(button, &QPushButton::released, this, &SelectDialog::OnButtonReleased);
    connect(button, &QPushButton::clicked, this, on_click);
  }
}

void SelectDialog::OnButtonHoverEnter() {
  // sender() is only valid while a signal is being delivered, so these four slots must not be
  // called directly.
  QObject* widget = sender();
  if (button_gear_->IsHighlighted(widget)) return;
  button_gear_->mode_ = MethodType::Hovered;
  LOG_IF_FAILED(button_gear_->TurnOn(widget));
}

void SelectDialog::OnButtonHoverLeave() {
  QObject* widget = sender();
  if (button_gear_->IsHighlighted(widget)) LOG_IF_FAILED(button_gear_->TurnOff(widget));
}

void SelectDialog::OnButtonPressed() {
  QObject* widget = sender();
  button_gear_->mode_ = MethodType::Clicked;
  LOG_IF_FAILED(button_gear_->TurnOn(widget));
}

void SelectDialog::OnButtonReleased() {
  QObject* widget = sender();
  // Qt emits released before clicked, so the button is back in its hovered look when the click
  // slot runs.
  button_gear_->mode_ = MethodType::Hovered;
  LOG_IF_FAILED(button_gear_->TurnOn(widget));
}

void SelectDialog::OnBasicButtonClicked() {
  // Stored before the signal goes out, so a receiver that reads the setting finds the new default.
  // With the option off, the stored default stays as it was.
  if (skip_option_enabled_) setting_->SetDefaultMode(Setting::kBasicMode);
  emit SelectBasic();
}

void SelectDialog::OnAdvancedButtonClicked() {
  if (skip_option_enabled_) setting_->SetDefaultMode(Setting::kAdvancedMode);
  emit SelectAdvanced();
}

void SelectDialog::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) ui_.retranslateUi(this);
}
