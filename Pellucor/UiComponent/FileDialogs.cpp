/*
 * Runs a save dialog until the user accepts or cancels, then hands back the first chosen path or
 * an empty string.
 */
#include "Pellucor/UiComponent/FileDialogs.h"

#include <QFileDialog>

QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& start,
                         const QString& filter, const QString& default_suffix) {
  // The static QFileDialog::getSaveFileName takes no default suffix, so the dialog is an object
  // here.
  QFileDialog dialog(parent, title, start, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(default_suffix);
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
