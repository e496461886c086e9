/*
 * Turns the signals of a panel's buttons into highlights. Buttons are found by their composed
 * object names and given ids, then connected to slots that identify the sender and pass it to the
 * gear with the look to show. The ids must be set before MakeGear runs, since it builds its table
 * from those the widgets carry then.
 */
#include "Pellucor/UiComponent/MenuRegion.h"

#include <QCoreApplication>

void MenuRegion::OnButtonHoverEnter() {
  if (QWidget* widget = SendingWidget()) Light(widget, MethodType::Hovered, __func__);
}

void MenuRegion::OnButtonHoverLeave() {
  QWidget* widget = SendingWidget();
  if (widget && !button_gear_->TurnOff(widget)) {
    ReportFailure(__func__, __LINE__, "button_gear_->TurnOff(widget)");
  }
}

void MenuRegion::OnButtonPressed() {
  if (QWidget* widget = SendingWidget()) Light(widget, MethodType::Clicked, __func__);
}

std::vector<TrackedButtonBase*> MenuRegion::Buttons(int id) const {
  std::vector<TrackedButtonBase*> buttons;
  if (!root_) return buttons;
  for (const char* half : {"text", "icon"}) {
    // Kind "monitor" and id 2 give "button_monitor2_text" and then "button_monitor2_icon". A name
    // that the form lacks is skipped, so the result may hold two, one or no buttons.
    const QString name = QString("button_%1%2_%3").arg(kind_, QString::number(id), half);
    if (auto* button = root_->findChild<TrackedButtonBase*>(name)) buttons.push_back(button);
  }
  return buttons;
}

void MenuRegion::NumberButtons(int item_count) {
  for (int id = 1; id <= item_count; ++id) {
    for (TrackedButtonBase* button : Buttons(id)) button->setProperty(kIdProperty, id);
  }
}

void MenuRegion::SetWidgetProperty(const QString& name, const char* property, int value) {
  if (auto* widget = root_ ? root_->findChild<QWidget*>(name) : nullptr) {
    widget->setProperty(property, value);
  }
}

void MenuRegion::ConnectHover(TrackedButtonBase* button) {
  connect(button, &TrackedButtonBase::HoverEnter, this, &MenuRegion::OnButtonHoverEnter);
  connect(button, &TrackedButtonBase::HoverLeave, this, &MenuRegion::OnButtonHoverLeave);
}

void MenuRegion::ConnectHoverAndPress(TrackedButtonBase* button) {
  // Connections add up: a second call for the same button would run the slots twice for one
  // signal.
  ConnectHover(button);
  connect(button, &QAbstractButton::pressed, this, &MenuRegion::OnButtonPressed);
  connect(button, &QAbstractButton::released, this, &MenuRegion::OnButtonHoverEnter);
}

QWidget* MenuRegion::SendingWidget() const {
  // sender() is set only while a slot runs for a signal. A slot called as a plain function gets
  // null here and does nothing.
  return button_gear_ ? qobject_cast<QWidget*>(sender()) : nullptr;
}

void MenuRegion::Light(QWidget* widget, MethodType look, const char* operation) {
  // The gear keeps its mode between calls, so it is set before each TurnOn; a hover after a press
  // would otherwise still find Clicked there.
  button_gear_->mode_ = look;
  if (!button_gear_->TurnOn(widget)) {
    ReportFailure(operation, __LINE__, "button_gear_->TurnOn(widget)");
  }
}

bool MenuRegion::SetTranslatedName(int id, const QString& name) {
  QAbstractButton* button = FindWithId<TrackedTextButton>(id);
  if (!button) button = FindWithId<TrackedMultiLineButton>(id);
  // metaObject() is virtual, so the context is the concrete class, such as the "BasicMenuRegion"
  // under which the basic menu's names are marked. A subclass without Q_OBJECT would look its
  // names up under its base class.
  const char* context = metaObject()->className();
  if (button) button->setText(QCoreApplication::translate(context, qUtf8Printable(name)));
  return button != nullptr;
}
