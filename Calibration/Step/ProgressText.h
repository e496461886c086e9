// The progress messages of a run. They travel untranslated; the patch window translates their first
// sentence, so a trailing blank stands outside the marked text.
#pragma once

#include <QtGlobal>

namespace ProgressText {

// Supplies the fixed texts that a run's steps hand to the progress callback. QT_TRANSLATE_NOOP
// only marks a literal for Qt's translation tools under the context "PatternDialog" and leaves it
// unchanged at run time. The marked sentence is the key of its translation, so changing a word or
// the context here separates it from existing translations.
inline constexpr const char* kInitializeScalar =
    QT_TRANSLATE_NOOP("PatternDialog", "Start Initialize scalar color space.") " ";
inline constexpr const char* kStartPanel =
    QT_TRANSLATE_NOOP("PatternDialog", "Start measure panel default color space.");
inline constexpr const char* kMeasurePanel =
    QT_TRANSLATE_NOOP("PatternDialog", "Measure panel default color space.");
inline constexpr const char* kBrightnessMinimum =
    QT_TRANSLATE_NOOP("PatternDialog", "Adjust brightness to minimum.");
inline constexpr const char* kBrightnessMaximum =
    QT_TRANSLATE_NOOP("PatternDialog", "Adjust brightness to maximum.");
inline constexpr const char* kBrightnessTarget =
    QT_TRANSLATE_NOOP("PatternDialog", "Adjust brightness to target.");
// Suits Measurement::Measure, which appends a reading that begins with its own blank: "Measure
// white pattern. X = 95.0 Y = 100.0 Z = 108.9".
inline constexpr const char* kMeasureWhite =
    QT_TRANSLATE_NOOP("PatternDialog", "Measure white pattern.");
inline constexpr const char* kMeasureBlack =
    QT_TRANSLATE_NOOP("PatternDialog", "Measure black pattern.");
inline constexpr const char* kMeasureRed =
    QT_TRANSLATE_NOOP("PatternDialog", "Measure red pattern.");
inline constexpr const char* kMeasureGreen =
    QT_TRANSLATE_NOOP("PatternDialog", "Measure green pattern.");
inline constexpr const char* kMeasureBlue =
    QT_TRANSLATE_NOOP("PatternDialog", "Measure blue pattern.");
inline constexpr const char* kMeasureGamma =
    QT_TRANSLATE_NOOP("PatternDialog", "Measure gamma curve.");
// The blank is joined to the marked literal at compile time, so the constant is still one string.
// ScalarWriter sends it for both the pre-gamma table and the matrix.
inline constexpr const char* kWriteScalar =
    QT_TRANSLATE_NOOP("PatternDialog", "Write scalar data.") " ";
inline constexpr const char* kWriteScalarGamma =
    QT_TRANSLATE_NOOP("PatternDialog", "Write scalar gamma data.") " ";
// Follows kWriteScalarGamma at the same progress value, 69, so only the text changes.
inline constexpr const char* kWriteScalarGammaDone =
    QT_TRANSLATE_NOOP("PatternDialog", "Write scalar gamma data done.") " ";
inline constexpr const char* kApplyScalar =
    QT_TRANSLATE_NOOP("PatternDialog", "Apply scalar data.") " ";
inline constexpr const char* kUniformity =
    QT_TRANSLATE_NOOP("PatternDialog", "Uniformity calibration.") " ";
inline constexpr const char* kVerify = QT_TRANSLATE_NOOP("PatternDialog", "Verify.") " ";
inline constexpr const char* kStartVerification =
    QT_TRANSLATE_NOOP("PatternDialog", "Start verification.");
inline constexpr const char* kVerifyPatterns =
    QT_TRANSLATE_NOOP("PatternDialog", "Verify patterns.");

}  // namespace ProgressText
