// What the forms of the pages have in common.
#pragma once

#include <QBoxLayout>
#include <QString>

#include "Pellucor/UiComponent/Form.h"
#include "Pellucor/UiComponent/TrackedWidgets.h"

namespace PageParts {

[[nodiscard]] QString CopyrightLine();

// A band of one colour across a column.
void AddBand(QBoxLayout* column, const QString& name, int height, const char* color);

// The program's and the maker's logo on white, between a red and a blue line.
void AddLogoHeader(QBoxLayout* column);

// Makes a widget at the end of a layout, and returns the row inside it.
QHBoxLayout* AddRow(QBoxLayout* layout, const QString& name, const QString& row_name,
                    const Form::Limits& limits = {}, QMargins margins = Form::kDefaultMargins,
                    int spacing = Form::kDefault);

// Gives a settings page its size and its red and black edges. Returns the column between them.
QVBoxLayout* SetUpSettingsPage(QWidget* page, const QString& name, const QString& frame_name,
                               const QString& column_name, QMargins margins);

// A button with the icon of that picture set, for a row that has Theme::ActionButtonSheet.
TrackedIconButton* AddActionButton(QBoxLayout* row, const QString& name, const char* picture_set);

}  // namespace PageParts
