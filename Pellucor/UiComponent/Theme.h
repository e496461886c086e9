// The colours, the font and the style sheets that the windows have in common.
#pragma once

#include <QString>

namespace Theme {

inline constexpr char kAccent[] = "#29abe2";
inline constexpr char kDark[] = "#333";
inline constexpr char kWhite[] = "#FFF";
inline constexpr char kLightText[] = "#EEE";
inline constexpr char kDisabled[] = "#AAA";
inline constexpr char kRed[] = "#c00";

inline constexpr char kFontFamily[] = "Calibri";
inline constexpr int kMenuPixelSize = 19;
inline constexpr int kSmallMenuPixelSize = 17;

inline constexpr char kWindowIcon[] = ":/Image/Pellucor Logo+.png";

// Puts Qt's own style and its light palette in the place of the desktop's. The sheets paint white
// pages and leave much of the text to the palette, which on a dark desktop would be white too.
void ApplyToApplication();

// The sheet of a band, a rule or a page of one colour.
QString Background(const char* color);

// For a combo box or its container: accent text in a thin frame, grey when disabled.
QString ComboBoxSheet();

// For the container of a row of action buttons: rounded, with accent text under the pointer and
// an accent fill while pressed. `padding` is in style-sheet form.
QString ActionButtonSheet(const QString& padding = "4px 12px 4px 8px");

}  // namespace Theme
