/*
 * Holds the INI reader, writer and inspector to what QSettings makes of the same bytes. QSettings
 * can decode a value into types other than text, and the guard has to refuse a file with such a
 * value before that happens. Fixed lists cover known spellings, and random texts built from
 * meaningful pieces look for others. Further tests cover the way back, from writing to reading,
 * and the states that an inspection tells apart.
 */
#include "Platform/IniFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <cerrno>
#include <random>

#include "Platform/IniText.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ValuesOtherThanText.h"

namespace {

using Platform::IniFileState;
using Platform::IniValues;

class IniFile : public testing::Test {
 protected:
  // QSettings remembers a file while its size and time stay the same, so each text gets a name.
  QString Write(const QByteArray& text) {
    // Names run 0.ini, 1.ini and so on, so no path is used twice within a test.
    const QString path = folder_.filePath(QString("%1.ini").arg(count_++));
    WriteFile(path, text);
    return path;
  }

  QTemporaryDir folder_;
  int count_ = 0;
};

// Makes control characters visible in a failure message: a line break shows as %0A, while spaces
// stay as they are.
std::string Shown(const QByteArray& text) { return text.toPercentEncoding(" ").toStdString(); }

// A text of random pieces, each of which QSettings gives a meaning of its own.
template <std::size_t kCount>
QByteArray RandomText(std::mt19937& random, const char* const (&pieces)[kCount], int most) {
  QByteArray text;
  const int count = std::uniform_int_distribution(1, most)(random);
  for (int i = 0; i < count; ++i) {
    text += pieces[std::uniform_int_distribution<std::size_t>(0, kCount - 1)(random)];
  }
  return text;
}

TEST_F(IniFile, RefusesEveryValueThatQSettingsWouldDecodeAsAnythingButText) {
  for (const QByteArray& value : kValuesOtherThanText) {
    // The harmless language line comes first, so the update below asks for a change that has
    // nothing to do with the bad value. It must still be refused, because rewriting the file would
    // mean decoding that value.
    const QByteArray text = "[Settings]\nlanguage=jp\nchromatic=" + value + "\n";
    const QString path = Write(text);
    EXPECT_TRUE(Platform::HoldsValueOtherThanText(text)) << Shown(value);
    EXPECT_EQ(Platform::ReadIniFile(path), std::nullopt) << Shown(value);
    EXPECT_EQ(Platform::InspectIniFile(path), IniFileState::Damaged) << Shown(value);
    EXPECT_FALSE(Platform::UpdateIniFile(path, {{"Settings/language", "en"}})) << Shown(value);
    EXPECT_EQ(ReadFile(path), text) << "neither decoded nor overwritten: " << Shown(value);
  }
}

TEST_F(IniFile, ReadsAsTextWhatOnlyLooksLikeAnotherType) {
  for (const auto& [value, expected] : kTextsThatLookOtherwise) {
    EXPECT_EQ(Platform::ReadIniFile(Write("[Settings]\nchromatic=" + value + "\n")),
              (IniValues{{"Settings/chromatic", expected}}))
        << Shown(value);
  }
  // QSettings never decodes a key, escaped or not.
  EXPECT_EQ(Platform::ReadIniFile(Write("[Settings]\n%40Rect(1 2 3 4)=@@x\n")),
            (IniValues{{"Settings/@Rect(1 2 3 4)", "@x"}}));
}

// QSettings itself is the judge: whatever value of another type it finds, the guard has refused.
TEST_F(IniFile, RefusesEveryRandomValueThatQSettingsReadsAsAnotherType) {
  // Besides whole values of other types, the list has fragments that can form one only when
  // joined, and different escapes for the same @: \x40 and \100.
  const char* const pieces[] = {"@Rect(1 2 3 4)",
                                "\\x40Size(1 2)",
                                "\\100Point(1 2)",
                                "@ByteArray(x)",
                                "@Invalid()",
                                "@",
                                "@@",
                                "String",
                                "(",
                                ")",
                                "\\x0040",
                                "\\x",
                                "\\q",
                                "\\",
                                "\\\n",
                                "\\\r",
                                "\\\"",
                                "\"",
                                ",",
                                " ",
                                "\t",
                                ";",
                                "=",
                                "\n",
                                "\r",
                                "x",
                                "\\x65e5",
                                "\\t",
                                "\\0",
                                "\x01",
                                "[",
                                "]",
                                "%40"};
  // A fixed seed repeats the same texts on each run with the same standard library, so a failure
  // can be reproduced.
  std::mt19937 random(20261229);
  int decoded = 0;
  for (int i = 0; i < 20000; ++i) {
    // A piece may end in a backslash or an open quote, and then the value runs on into the next
    // line; the last entry gives it something to swallow.
    const QByteArray text = "[s]\nk=" + RandomText(random, pieces, 8) + "\nlast=x\n";
    const QString path = Write(text);
    const QSettings settings(path, QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    // Looks through the keys of the whole file, since a random line break can start a new entry
    // after k. A bare comma makes a string list, which still counts as text.
    const bool is_decoded = std::any_of(keys.begin(), keys.end(), [&](const QString& key) {
      const QVariant value = settings.value(key);
      // A key that cannot be looked up gives an invalid value, which is harmless.
      return value.isValid() && value.type() != QVariant::String &&
             value.type() != QVariant::StringList;
    });
    // The check goes one way: the guard may refuse more than QSettings decodes.
    // ReadsAsTextWhatOnlyLooksLikeAnotherType keeps it from refusing too much.
    if (!is_decoded) continue;
    ++decoded;
    ASSERT_TRUE(Platform::HoldsValueOtherThanText(text)) << Shown(text);
    ASSERT_EQ(Platform::ReadIniFile(path), std::nullopt) << Shown(text);
  }
  EXPECT_GT(decoded, 1000) << "too few values of other types to put the guard to the test";
}

TEST_F(IniFile, ReadsBackWholeEveryTextThatItWrote) {
  const char* const pieces[] = {"@",  "@@", ",", ", ", " ",  "\"", "\\",   ";",
                                "=",  "日", "x", "\t", "(",  ")",  "Rect", "String(",
                                "\n", "#",  "[", "%",  "\r", "\0", "\x01"};
  std::mt19937 random(1229);
  for (int i = 0; i < 500; ++i) {
    const QString path = folder_.filePath(QString("%1.ini").arg(i));
    IniValues values;
    // Two keys share the group a and one is in b, so the values have to survive a change of
    // section as well.
    for (const char* key : {"a/one", "a/two", "b/three"}) {
      values[key] = QString::fromUtf8(RandomText(random, pieces, 6));
    }
    ASSERT_TRUE(Platform::ReplaceIniFile(path, values)) << values.values().join('|').toStdString();
    EXPECT_EQ(Platform::ReadIniFile(path), values);
    // What the writer escaped must not look like another type to the guard, or a program could no
    // longer open its own file.
    EXPECT_EQ(Platform::InspectIniFile(path), IniFileState::Whole) << Shown(ReadFile(path));
  }
}

TEST_F(IniFile, TellsAWholeFileFromADamagedOrUnreadableOne) {
  // Mixes both kinds of line ending, a comment, an empty line and spaces round the equals sign,
  // none of which counts as damage.
  const QString whole = "[Settings]\r\n; a comment\n\nlanguage=jp\ndefault_mode = 2\n";
  EXPECT_EQ(Platform::InspectIniFile(folder_.filePath("missing.ini")), IniFileState::Missing);
  EXPECT_EQ(Platform::InspectIniFile(Write(whole.toUtf8())), IniFileState::Whole);
  // The first two texts break off inside a heading and inside a key. The third needs its length of
  // 23, as the constructor would otherwise stop at the zero byte. The last is one byte longer than
  // 64 MiB, which is why a failure shows just the first 40 bytes.
  for (const QByteArray& text :
       {QByteArray("[Sett"), QByteArray("[Settings]\nlangua"),
        QByteArray("[Settings]\nlanguage=j\0p", 23), QByteArray::fromHex("00ff5b800a3d3d0a22"),
        QByteArray("[Settings]\n\x01"
                   "garbage\n"),
        QByteArray((64 << 20) + 1, 'x')}) {
    EXPECT_EQ(Platform::InspectIniFile(Write(text)), IniFileState::Damaged) << Shown(text.left(40));
  }
  const QString path = folder_.filePath("folder.ini");
  // A folder under a file's name cannot be read as a file, even by root, for whom a lack of
  // permissions would prove nothing.
  ASSERT_TRUE(QDir().mkpath(path));
  EXPECT_EQ(Platform::InspectIniFile(path), IniFileState::Unreadable);
  // The inspection has to leave the cause in errno; it is checked straight away because later
  // calls may change it.
  EXPECT_EQ(errno, EISDIR);
}

}  // namespace
