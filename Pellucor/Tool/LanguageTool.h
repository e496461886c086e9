// Finds the translations that are compiled into the program. A file "Pellucor_<code>.qm" under
// ":/translations" is all that a language needs; no list in the code names them.
#pragma once

#include <QString>
#include <QStringList>

class LanguageTool {
 public:
  // Full resource paths, sorted by name.
  static QStringList FindQmFiles();

  // The two characters after "Pellucor_".
  static QString GetLanguageCodeFromQmFile(const QString& file);

  // What the language calls itself; empty when the file cannot be loaded.
  static QString GetLanguageNameFromQmFile(const QString& file);

  // The file whose code is the whole of `language`; empty when there is none.
  static QString GetQmFileForLanguage(const QString& language);

  // Only the first two characters of `language` count.
  static bool IsQmFileOfLanguage(const QString& language, const QString& file);
};
