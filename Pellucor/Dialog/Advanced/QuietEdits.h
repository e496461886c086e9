// Shows values in the advanced window's controls without reporting them as the user's changes.
#pragma once

class QComboBox;
class QDoubleSpinBox;
class QSlider;

void SetQuietly(QComboBox* box, int index);
// The slider follows its spin box.
void SetQuietly(QDoubleSpinBox* box, QSlider* slider, double value);

// The values of a target's choices are the rows of their boxes.
template <typename Choice>
void ShowChoice(QComboBox* box, Choice choice) {
  SetQuietly(box, static_cast<int>(choice));
}
