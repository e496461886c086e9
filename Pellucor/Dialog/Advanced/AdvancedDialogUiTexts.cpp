/*
 * Puts the texts into the finished form, in the language of the translators installed at that
 * moment. A table pairs object names with source texts; retranslateUi walks it, finds each widget
 * below widget_middle and sets its translated text, then does the same for the column titles of
 * the history table by position. The widgets must therefore exist before the first call, which
 * setupUi makes as its last step. A later call repeats the work on the same widgets, so it can
 * follow a change of language.
 */
#include <QCoreApplication>
#include <QLabel>
#include <QTableWidget>

#include "Pellucor/Dialog/Advanced/AdvancedDialogUi.h"

namespace {

// Both pointers refer to string literals, so the table owns nothing and needs no code to run at
// startup.
struct Caption {
  const char* widget;
  const char* text;
};

// Each entry must name a widget that exists below widget_middle, and the name must be unique
// there, since the search gives back a single match. QT_TRANSLATE_NOOP only marks the text for
// Qt's extraction tool and leaves the plain literal, so the lookup itself happens in Translated.
// Equal texts share one translation: "y:" stands here four times but is translated once, whereas
// "White point:" and "White Point:" differ in case and are two separate texts.
constexpr Caption kCaptions[] = {
    {"label_home1", QT_TRANSLATE_NOOP("widget_advanced_mode", "Welcome to Tolvane Pellucor+")},
    {"label_home2",
     QT_TRANSLATE_NOOP(
         "widget_advanced_mode",
         "Please select your Monitor and Measurement device before Setting Monitor Calibration.")},

    {"label_monitor_tip",
     QT_TRANSLATE_NOOP("widget_advanced_mode",
                       "Please select your monitor. For best results, we recommend warming up the "
                       "monitor at least 30 minutes before measuring.")},
    {"label_sw_support_tip_text",
     QT_TRANSLATE_NOOP("widget_advanced_mode", "Supports software calibration")},
    {"label_hw_support_tip_text",
     QT_TRANSLATE_NOOP("widget_advanced_mode", "Supports hardware calibration")},
    {"label_no_support_tip_text", QT_TRANSLATE_NOOP("widget_advanced_mode", "Not supported")},
    {"label_colorimeter_tip",
     QT_TRANSLATE_NOOP("widget_advanced_mode",
                       "Please connect one of the supported measurement device.")},
    {"label_colorimeter_tip_text", QT_TRANSLATE_NOOP("widget_advanced_mode", "Colorimeter")},
    {"label_spectrometer_tip_text", QT_TRANSLATE_NOOP("widget_advanced_mode", "Spectrometer")},

    {"label_profilename_2", QT_TRANSLATE_NOOP("widget_advanced_mode", "Calibration Settings:")},
    {"pushbutton_calibration_save", QT_TRANSLATE_NOOP("widget_advanced_mode", "Save")},
    {"pushbutton_calibration_cancel", QT_TRANSLATE_NOOP("widget_advanced_mode", "Cancel")},
    {"pushbutton_calibration_edit", QT_TRANSLATE_NOOP("widget_advanced_mode", "Edit")},
    {"label_luminance_2", QT_TRANSLATE_NOOP("widget_advanced_mode", "Luminance:")},
    {"label_luminance_custom",
     QT_TRANSLATE_NOOP("widget_advanced_mode", "Target Luminance(cd/m2)")},
    {"label_whitepoint", QT_TRANSLATE_NOOP("widget_advanced_mode", "White point:")},
    {"label_gamut", QT_TRANSLATE_NOOP("widget_advanced_mode", "Color Space:")},
    {"label_red_x", QT_TRANSLATE_NOOP("widget_advanced_mode", "Red x:")},
    {"label_red_y", QT_TRANSLATE_NOOP("widget_advanced_mode", "Red y:")},
    {"label_green_x", QT_TRANSLATE_NOOP("widget_advanced_mode", "Green x:")},
    {"label_green_y", QT_TRANSLATE_NOOP("widget_advanced_mode", "Green y:")},
    {"label_blue_x", QT_TRANSLATE_NOOP("widget_advanced_mode", "Blue x:")},
    {"label_blue_y", QT_TRANSLATE_NOOP("widget_advanced_mode", "Blue y:")},
    {"label_gamma1", QT_TRANSLATE_NOOP("widget_advanced_mode", "Gamma:")},
    {"label_gamma_custom", QT_TRANSLATE_NOOP("widget_advanced_mode", "Gamma:")},
    {"label_uniformity_correction",
     QT_TRANSLATE_NOOP("widget_advanced_mode", "Uniformity correction:")},
    {"label_saveto", QT_TRANSLATE_NOOP("widget_advanced_mode", "Save to:")},
    {"label_lastcalibration", QT_TRANSLATE_NOOP("widget_advanced_mode", "Last calibration:")},
    {"radiobutton_cie1931", QT_TRANSLATE_NOOP("widget_advanced_mode", "CIE1931 xyY")},
    {"radiobutton_cie1976", QT_TRANSLATE_NOOP("widget_advanced_mode", "CIE1976u'v'")},
    {"pushbutton_more_settings", QT_TRANSLATE_NOOP("widget_advanced_mode", "More Settings")},
    {"pushbutton_start_calibration",
     QT_TRANSLATE_NOOP("widget_advanced_mode", "Start Calibration")},

    {"label_profile", QT_TRANSLATE_NOOP("widget_advanced_mode", "Profile:")},
    {"label_test_pattern", QT_TRANSLATE_NOOP("widget_advanced_mode", "Test Pattern:")},
    {"label_uniformity", QT_TRANSLATE_NOOP("widget_advanced_mode", "Uniformity:")},
    {"label_white_point", QT_TRANSLATE_NOOP("widget_advanced_mode", "White Point:")},
    {"label_white_point_cct", QT_TRANSLATE_NOOP("widget_advanced_mode", "CCT:")},
    {"label_white_point_x", QT_TRANSLATE_NOOP("widget_advanced_mode", "x:")},
    {"label_white_point_y", QT_TRANSLATE_NOOP("widget_advanced_mode", "y:")},
    {"label_color_spcae", QT_TRANSLATE_NOOP("widget_advanced_mode", "Color Space:")},
    {"label_white_point_red_x", QT_TRANSLATE_NOOP("widget_advanced_mode", "Red x:")},
    {"label_white_point_red_y", QT_TRANSLATE_NOOP("widget_advanced_mode", "y:")},
    {"label_white_point_green_x", QT_TRANSLATE_NOOP("widget_advanced_mode", "Green x:")},
    {"label_white_point_green_y", QT_TRANSLATE_NOOP("widget_advanced_mode", "y:")},
    {"label_white_point_blue_x", QT_TRANSLATE_NOOP("widget_advanced_mode", "Blue x:")},
    {"label_white_point_blue_y", QT_TRANSLATE_NOOP("widget_advanced_mode", "y:")},
    {"pushbutton_start_verification",
     QT_TRANSLATE_NOOP("widget_advanced_mode", "Start Verification")},

    {"label_list_all_history", QT_TRANSLATE_NOOP("widget_advanced_mode", "List All Saved History")},
    {"label_selected_monitor", QT_TRANSLATE_NOOP("widget_advanced_mode", "Selected Monitor Only")},
    {"label_history_iccprofile", QT_TRANSLATE_NOOP("widget_advanced_mode", "ICC Profile")},
    {"label_history_monitor", QT_TRANSLATE_NOOP("widget_advanced_mode", "Monitor:")},
    {"label_history_measurement", QT_TRANSLATE_NOOP("widget_advanced_mode", "Measurement Device:")},
    {"label_history_settings", QT_TRANSLATE_NOOP("widget_advanced_mode", "Calibration Settings:")},
    {"label_history_luminance", QT_TRANSLATE_NOOP("widget_advanced_mode", "Luminance:")},
    {"label_history_whitepoint", QT_TRANSLATE_NOOP("widget_advanced_mode", "White Point:")},
    {"label_history_colorspace", QT_TRANSLATE_NOOP("widget_advanced_mode", "Color Space:")},
    {"label_history_gamma", QT_TRANSLATE_NOOP("widget_advanced_mode", "Gamma:")},
    {"pushbutton_view_detail", QT_TRANSLATE_NOOP("widget_advanced_mode", "Detail")},
    {"pushbutton_import_cal", QT_TRANSLATE_NOOP("widget_advanced_mode", "Import")},
    {"pushbutton_delete_history", QT_TRANSLATE_NOOP("widget_advanced_mode", "Delete")},
};

// The titles go to the columns in this order. A title too many fails to compile, but one too few
// compiles and leaves a null pointer at the end, so change the list together with
// kHistoryColumnCount.
constexpr const char* kColumnTitles[HistoryPageUi::kHistoryColumnCount] = {
    QT_TRANSLATE_NOOP("widget_advanced_mode", "Date"),
    QT_TRANSLATE_NOOP("widget_advanced_mode", "Monitor"),
    QT_TRANSLATE_NOOP("widget_advanced_mode", "Calibration"),
    QT_TRANSLATE_NOOP("widget_advanced_mode", "Uniformity"),
    QT_TRANSLATE_NOOP("widget_advanced_mode", "Profile"),
};

// The context must be the same literal as in the QT_TRANSLATE_NOOP marks, or no translation is
// found. In that case Qt gives back the source text, so the form then shows English. The source
// text is also the key: rewording an entry detaches it from its existing translations.
QString Translated(const char* text) {
  return QCoreApplication::translate("widget_advanced_mode", text);
}

}  // namespace

// Const because it changes only the widgets that the members point to. As label_profile_name is
// cleared each time, a caller that shows a name there has to set it again after every call.
void AdvancedDialogUi::retranslateUi(QWidget* window) const {
  window->setWindowTitle({});
  label_profile_name->clear();
  // Not from the window down: its dialogs have widgets of the same names.
  for (const Caption& caption : kCaptions) {
    // Labels and buttons both have a Qt property called "text", so one call serves both without a
    // cast to the exact class. The result of the search is used at once, so renaming a widget in
    // one of the page setups means renaming it in kCaptions too.
    widget_middle->findChild<QWidget*>(caption.widget)
        ->setProperty("text", Translated(caption.text));
  }

  QStringList titles;
  for (const char* title : kColumnTitles) titles << Translated(title);
  // Qt ignores labels beyond the table's current column count, so the columns must have been
  // created before this.
  tablewidget_history->setHorizontalHeaderLabels(titles);
}
