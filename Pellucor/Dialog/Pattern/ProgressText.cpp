/*
 * Looks up the sentence of a message in Qt's translations and puts the reading back behind it as
 * it came.
 */
#include "Pellucor/Dialog/Pattern/ProgressText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString Translate(const QString& text) {
  return QCoreApplication::translate("PatternDialog", qUtf8Printable(text));
}

}  // namespace

QString TranslateProgress(const QString& message) {
  const QStringList pieces = message.split(". ");
  // The split removes the full stop, so it is added again before the lookup.
  return pieces.size() < 2 ? Translate(message) : Translate(pieces[0] + '.') + ' ' + pieces[1];
}
