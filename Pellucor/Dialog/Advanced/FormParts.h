// The style sheets and the builders that the pages of the advanced window's form share.
#pragma once

#include <QString>

#include "Pellucor/UiComponent/Form.h"

class QStackedWidget;

namespace FormParts {

inline constexpr char kOutset[] = "border-style: outset;";
inline constexpr char kTextSheet[] = "color: #333; font: 18px \"Calibri\"; border-style: outset;";
inline constexpr char kTipSheet[] = "font: 16px Calibri;";
inline constexpr char kDiagramSheet[] = "border: none;";
inline constexpr Form::Limits kCie1931Limits = Form::Fixed(344, 385);
inline constexpr Qt::Alignment kRightAligned = Qt::AlignRight | Qt::AlignVCenter;

// For the container of rounded action buttons.
[[nodiscard]] QString RoundedButtonSheet();

// A plain widget that holds a layout. The two functions give the layout, whose parentWidget is
// the widget.
struct Box {
  QString name;
  int layout_number = 0;  // In the layout's name: 7 for "horizontalLayout_7"; 0 for none.
  Form::Limits limits{};
  QString sheet{};
  QMargins margins{};
  int spacing = 0;
};
QBoxLayout* AddRow(QBoxLayout* parent, const Box& box);
QBoxLayout* AddColumn(QBoxLayout* parent, const Box& box);

QWidget* AddPage(QStackedWidget* stack, const QString& name);

// Makes `widget_calibra_line<number>` in the middle of a block of that height; gives the block's
// row.
QBoxLayout* AddDarkRule(QBoxLayout* column, int number, int layout_number, int height);

// The picture sets of the action buttons.
inline constexpr char kSettingsPictures[] = "Icon_Setting";
inline constexpr char kStartPictures[] = "Icon_Calibration Setting";
inline constexpr char kDetailPictures[] = "Icon_Detail";
inline constexpr char kImportPictures[] = "Icon_Export";
inline constexpr char kDeletePictures[] = "Icon_Delete";

}  // namespace FormParts
