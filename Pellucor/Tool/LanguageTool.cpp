/*
 * Lists the translation resources and reads a language's code from the file's name, but its
 * display name from the file's content. The lookups by language build on the same list and the
 * same code, so the naming pattern of the files holds them together.
 */
#include "Pellucor/Tool/LanguageTool.h"

#include <QDebug>
#include <QDir>
#include <QTranslator>

namespace {

constexpr int kCodeLength = 2;
// Only marked for translation here; each file supplies its own language's name as the translation
// of "English".
constexpr const char* kLanguageName = QT_TRANSLATE_NOOP("LanguageName", "English");

}  // namespace

QStringList LanguageTool::FindQmFiles() {
  // Resources in a static library are linked only when something names them.
  Q_INIT_RESOURCE(translations);
  const QDir folder(":/translations");
  if (!folder.exists()) qWarning() << "QM file folder Not found" << folder.absolutePath();
  QStringList files = folder.entryList({"*.qm"}, QDir::Files, QDir::Name);
  for (QString& file : files) file = folder.filePath(file);
  return files;
}

QString LanguageTool::GetLanguageCodeFromQmFile(const QString& file) {
  const QString prefix = "Pellucor_";
  const int position = file.indexOf(prefix);
  // A full path works too: in ":/translations/Pellucor_de.qm" the prefix starts at 15, and the two
  // characters from 24 are "de".
  return position < 0 ? QString() : file.mid(position + prefix.size(), kCodeLength);
}

QString LanguageTool::GetLanguageNameFromQmFile(const QString& file) {
  Q_INIT_RESOURCE(translations);
  QTranslator translator;
  if (!translator.load(file)) qWarning() << "Failed to load QM file:" << file;
  // The translator is asked directly and never installed, so the language of the running program
  // does not change.
  return translator.translate("LanguageName", kLanguageName);
}

QString LanguageTool::GetQmFileForLanguage(const QString& language) {
  return FindQmFiles().filter('_' + language + ".qm").value(0);
}

bool LanguageTool::IsQmFileOfLanguage(const QString& language, const QString& file) {
  return language.left(kCodeLength) == GetLanguageCodeFromQmFile(file);
}
