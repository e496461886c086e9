// The modal dialog in which the user names a file to be written.
#pragma once

#include <QString>

class QWidget;

// `start` is a folder, or a path to propose. A name without a suffix gets `default_suffix`. Empty
// when the user cancels.
[[nodiscard]] QString ChooseFileToSave(QWidget* parent, const QString& title, const QString& start,
                                       const QString& filter, const QString& default_suffix);
