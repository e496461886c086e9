#include "Pellucor/UiComponent/PictureButton.h"

#include <QIcon>

#include "Pellucor/UiComponent/TrackedWidgets.h"

namespace PictureButton {
namespace {

QString Path(const QString& picture_set, MethodType state) {
  constexpr const char* kSuffixes[] = {"_G.png", "_B.png", "_W.png"};
  return ":/Image/" + picture_set + kSuffixes[static_cast<int>(state)];
}

}  // namespace

QString Sheet(const QString& picture_set) {
  return QString("QPushButton {qproperty-icon: url(%1);}")
      .arg(Path(picture_set, MethodType::Normal));
}

void Show(QAbstractButton* button, const QString& picture_set, MethodType state) {
  if (button->isEnabled()) button->setIcon(QIcon(Path(picture_set, state)));
}

void FollowPointer(TrackedButtonBase* button, const QString& picture_set) {
  const auto show_on = [&](void (TrackedButtonBase::*signal)(), MethodType state) {
    QObject::connect(button, signal, button, [=] { Show(button, picture_set, state); });
  };
  show_on(&TrackedButtonBase::HoverEnter, MethodType::Hovered);
  show_on(&TrackedButtonBase::HoverLeave, MethodType::Normal);
  show_on(&TrackedButtonBase::Press, MethodType::Clicked);
  show_on(&TrackedButtonBase::Clicked, MethodType::Hovered);
}

}  // namespace PictureButton
