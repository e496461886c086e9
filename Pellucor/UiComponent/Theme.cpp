#include "Pellucor/UiComponent/Theme.h"

#include <QApplication>
#include <QStyle>

namespace Theme {

void ApplyToApplication() {
  const QStyle* p_style = QApplication::setStyle("Fusion");
  if (p_style == nullptr) return;
  QPalette palette = p_style->standardPalette();
  // A colour that is not marked as set would still be taken from the desktop.
  palette.resolve((1U << QPalette::NColorRoles) - 1);
  QApplication::setPalette(palette);
}

QString Background(const char* color) { return QString("background-color:%1;").arg(color); }

QString ComboBoxSheet() {
  // A list that opens as a menu would ignore the colours of its selection.
  return QString(
             "QComboBox {border: 1px solid #444; color: %1; padding: 0px 0px 0px 4px;"
             " font: 16px \"%2\"; combobox-popup: 0;}"
             "QComboBox:!enabled {border: 1px solid %3; color: %3;}"
             "QComboBox::drop-down {width: 14px; padding: 4px;"
             " image: url(:/Image/Deskmira_Icon mode button_Down_G.png);}"
             "QComboBox QAbstractItemView {border: 1px solid #444;"
             " selection-background-color: #444; selection-color: white; outline: 0px;}")
      .arg(kAccent, kFontFamily, kDisabled);
}

QString ActionButtonSheet(const QString& padding) {
  return QString(
             "QPushButton {font: 15px \"%1\"; padding: %2; text-align: right; color: %3;"
             " border-style: solid; border-width: 1px; border-radius: 13px;}"
             "QPushButton:!enabled {color: %4;}"
             "QPushButton:enabled:hover {color: %5; background-color: %6;}"
             "QPushButton:enabled:pressed {color: %6; background-color: %5;}")
      .arg(kFontFamily, padding, kDark, kDisabled, kAccent, kWhite);
}

}  // namespace Theme
