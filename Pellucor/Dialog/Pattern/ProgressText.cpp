#include "Pellucor/Dialog/Pattern/ProgressText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The engine's sentences, listed so that the translators' tools find them.
[[maybe_unused]] constexpr const char* kSentences[] = {
    QT_TRANSLATE_NOOP("PatternDialog", "Start Initialize scalar color space."),
    QT_TRANSLATE_NOOP("PatternDialog", "Start measure panel default color space."),
    QT_TRANSLATE_NOOP("PatternDialog", "Measure panel default color space."),
    QT_TRANSLATE_NOOP("PatternDialog", "Adjust brightness to minimum."),
    QT_TRANSLATE_NOOP("PatternDialog", "Adjust brightness to maximum."),
    QT_TRANSLATE_NOOP("PatternDialog", "Adjust brightness to target."),
    QT_TRANSLATE_NOOP("PatternDialog", "Measure white pattern."),
    QT_TRANSLATE_NOOP("PatternDialog", "Measure black pattern."),
    QT_TRANSLATE_NOOP("PatternDialog", "Measure red pattern."),
    QT_TRANSLATE_NOOP("PatternDialog", "Measure green pattern."),
    QT_TRANSLATE_NOOP("PatternDialog", "Measure blue pattern."),
    QT_TRANSLATE_NOOP("PatternDialog", "Measure gamma curve."),
    QT_TRANSLATE_NOOP("PatternDialog", "Write scalar data."),
    QT_TRANSLATE_NOOP("PatternDialog", "Write scalar gamma data."),
    QT_TRANSLATE_NOOP("PatternDialog", "Write scalar gamma data done."),
    QT_TRANSLATE_NOOP("PatternDialog", "Apply scalar data."),
    QT_TRANSLATE_NOOP("PatternDialog", "Uniformity calibration."),
    QT_TRANSLATE_NOOP("PatternDialog", "Start verification."),
    QT_TRANSLATE_NOOP("PatternDialog", "Verify."),
    QT_TRANSLATE_NOOP("PatternDialog", "Verify patterns."),
};

QString Translate(const QString& text) {
  return QCoreApplication::translate("PatternDialog", qUtf8Printable(text));
}

}  // namespace

QString TranslateProgress(const QString& message) {
  const QStringList pieces = message.split(". ");
  return pieces.size() < 2 ? Translate(message) : Translate(pieces[0] + '.') + ' ' + pieces[1];
}
