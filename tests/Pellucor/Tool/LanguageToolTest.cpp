/*
 * Looks up the compiled-in translation files and checks how file, language code and displayed name
 * lead to one another.
 */
#include "Pellucor/Tool/LanguageTool.h"

#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

namespace {

TEST(LanguageTool, FindsAndNamesTheLanguagesThatAreCompiledIn) {
  const QString english = ":/translations/Pellucor_en.qm";
  const QString japanese = ":/translations/Pellucor_jp.qm";
  EXPECT_EQ(LanguageTool::FindQmFiles(), QStringList({english, japanese}));
  EXPECT_EQ(LanguageTool::GetLanguageNameFromQmFile(english), "English");
  EXPECT_EQ(LanguageTool::GetLanguageNameFromQmFile(japanese), "日本語");
  EXPECT_EQ(LanguageTool::GetLanguageNameFromQmFile(":/translations/none.qm"), "");
  EXPECT_EQ(LanguageTool::GetLanguageCodeFromQmFile(japanese), "jp");

  EXPECT_EQ(LanguageTool::GetQmFileForLanguage("jp"), japanese);
  // The lookup wants the code exactly as in the file name, whereas the comparison below accepts
  // en_US for the en file. Japanese goes by jp here, so ja does not match.
  EXPECT_EQ(LanguageTool::GetQmFileForLanguage("en_US"), "");
  EXPECT_TRUE(LanguageTool::IsQmFileOfLanguage("en_US", english));
  EXPECT_FALSE(LanguageTool::IsQmFileOfLanguage("ja", japanese));
}

}  // namespace
