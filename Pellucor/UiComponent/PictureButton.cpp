/*
 * Swaps a button's icon between the three pictures of its set as the pointer and the enabled state
 * change. Signals of the button lead to Show, which ignores a disabled button, while an event
 * filter puts back the picture at rest on disabling. Connections and filter both end with the
 * button.
 */
#include "Pellucor/UiComponent/PictureButton.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <utility>

#include "Pellucor/UiComponent/TrackedWidgets.h"

namespace PictureButton {
namespace {

// The state's number picks the suffix, so the array must keep the order of MethodType:
// "Icon_Confirm" with Hovered, which is 1, gives ":/Image/Icon_Confirm_B.png".
QString Path(const QString& picture_set, MethodType state) {
  constexpr const char* kSuffixes[] = {"_G.png", "_B.png", "_W.png"};
  return ":/Image/" + picture_set + kSuffixes[static_cast<int>(state)];
}

// A child of the button, so that it goes with it.
class RestFilter : public QObject {
 public:
  RestFilter(QAbstractButton* button, QString picture_set)
      : QObject(button), button_(button), picture_set_(std::move(picture_set)) {
    button->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt sends this event after the change, so isEnabled() already tells the new state. The icon
    // is set directly because Show would pass over a disabled button.
    if (event->type() == QEvent::EnabledChange && !button_->isEnabled()) {
      button_->setIcon(QIcon(Path(picture_set_, MethodType::Normal)));
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QAbstractButton* button_;
  QString picture_set_;
};

}  // namespace

QString Sheet(const QString& picture_set) {
  return QString("QPushButton {qproperty-icon: url(%1);}")
      .arg(Path(picture_set, MethodType::Normal));
}

void Show(QAbstractButton* button, const QString& picture_set, MethodType state) {
  if (button->isEnabled()) button->setIcon(QIcon(Path(picture_set, state)));
}

void RestWhenDisabled(QAbstractButton* button, const QString& picture_set) {
  // The button owns the filter as its child. A further call would add another filter, so one call
  // for a button is enough.
  new RestFilter(button, picture_set);
}

void FollowPointer(TrackedButtonBase* button, const QString& picture_set) {
  const auto show_on = [&](void (TrackedButtonBase::*signal)(), MethodType state) {
    // The inner lambda copies the picture set, since it runs long after the caller's string may be
    // gone. The button as context ends the connection with it.
    QObject::connect(button, signal, button, [=] { Show(button, picture_set, state); });
  };
  show_on(&TrackedButtonBase::HoverEnter, MethodType::Hovered);
  show_on(&TrackedButtonBase::HoverLeave, MethodType::Normal);
  show_on(&TrackedButtonBase::Press, MethodType::Clicked);
  // The pointer still rests on the button after a click. If another handler has disabled the
  // button by then, Show leaves the picture at rest in place.
  show_on(&TrackedButtonBase::Clicked, MethodType::Hovered);
  RestWhenDisabled(button, picture_set);
}

}  // namespace PictureButton
