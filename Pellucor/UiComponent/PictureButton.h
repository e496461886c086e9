// Action buttons whose icon comes from a picture set such as "Icon_Confirm": its _G picture at
// rest and when disabled, _B under the pointer and _W while pressed.
#pragma once

#include <QString>

#include "Pellucor/UiComponent/MethodBase.h"

class QAbstractButton;
class TrackedButtonBase;

namespace PictureButton {

// The button's own sheet, which gives it the picture at rest. Qt sets a sheet's properties once,
// whatever the state, so the other two pictures need Show or FollowPointer.
QString Sheet(const QString& picture_set);

// Gives an enabled button the picture of that state.
void Show(QAbstractButton* button, const QString& picture_set, MethodType state);

// Gives the button its picture at rest whenever it is disabled. A press that disables it would
// otherwise leave the pressed picture, white on white, and Show changes nothing until it is enabled
// again and the pointer comes.
void RestWhenDisabled(QAbstractButton* button, const QString& picture_set);

// Calls Show whenever the pointer enters, leaves, presses or releases the button, and
// RestWhenDisabled.
void FollowPointer(TrackedButtonBase* button, const QString& picture_set);

}  // namespace PictureButton
