/*
 * Sets values while a QSignalBlocker mutes the box; its destructor restores the previous blocking
 * state when the function returns.
 */
#include "Pellucor/Dialog/Advanced/QuietEdits.h"

#include <QComboBox>
#include <QDoubleSpinBox>

#include "Pellucor/Dialog/Advanced/AdvancedDialog.h"

void SetQuietly(QComboBox* box, int index) {
  const QSignalBlocker blocker(box);
  box->setCurrentIndex(index);
}

void SetQuietly(QDoubleSpinBox* box, QSlider* slider, double value) {
  const QSignalBlocker blocker(box);
  box->setValue(value);
  // Must follow setValue, because the slider is set from the box.
  AdvancedDialog::SyncSliderWithSpinBox(box, slider);
}
