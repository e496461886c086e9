/*
 * Builds small ICC profiles in memory, writes them to the home folder and checks what comes back
 * when they are read, whole or damaged. SmallProfile feeds BytesOf, which returns the written file
 * as bytes, and WithWord overwrites single big-endian words in a copy, so that a case can break
 * one field of an otherwise good file. The tests look at the tags that remain as well as the error
 * code, since a failed read must leave none. Installed display profiles serve as a second source,
 * compared with what Little CMS reads.
 */
#include "Calibration/ICCProfile/IccProfile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <lcms2.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QtEndian>
#include <cmath>

#include "tests/support/FullDisk.h"
#include "tests/support/Paths.h"

namespace {

using testing::ElementsAre;

QString InHome(const QString& name) { return QDir::home().filePath(name); }

// The values can be compared exactly because the file's number formats hold them without loss:
// 2.25 is 576/256, -0.125 is -8192/65536 and 0.2 is 13107/65535. The three curves cover the forms
// with no entry, with a single gamma and with a table. The text mixes Latin, Chinese and a
// character that needs two UTF-16 units.
IccProfile SmallProfile(int version) {
  IccProfile profile(version);
  profile.SetText("desc", L"Büro 画面 \U0001F5A5");
  profile.AddTag("wtpt", std::make_shared<XYZDataEntry>(
                             std::vector<TL::XYZ>{{0.5, 1.0, -0.25}, {2.0, 3.0, 4.0}}));
  profile.AddTag("rTRC", std::make_shared<CurveDataEntry>(std::vector<double>{}));
  profile.AddTag("gTRC", std::make_shared<CurveDataEntry>(std::vector{2.25}));
  profile.AddTag("bTRC", std::make_shared<CurveDataEntry>(std::vector{0.0, 0.2, 1.0}));
  profile.AddTag("chad", std::make_shared<S15Fixed16ArrayDataEntry>(std::vector{1.5, -0.125}));
  return profile;
}

// A failed write is reported with EXPECT, since ASSERT does not compile in a function that returns
// a value. Each call overwrites the same bytes.icc.
QByteArray BytesOf(const IccProfile& profile) {
  EXPECT_EQ(profile.Write(InHome("bytes.icc").toStdWString()), ErrorCode::Success);
  return ReadFile(InHome("bytes.icc"));
}

// Takes the array by value, so the caller's bytes stay intact and calls can be nested to change
// several words. The offset must leave room for four bytes.
QByteArray WithWord(QByteArray bytes, int offset, quint32 word) {
  qToBigEndian(word, bytes.data() + offset);
  return bytes;
}

TEST(IccProfile, ReadsBackEveryKindOfEntryInBothVersions) {
  for (const int version : {2, 4}) {
    IccProfile profile;
    ASSERT_EQ(profile.ReadBytes(BytesOf(SmallProfile(version))), ErrorCode::Success);
    EXPECT_EQ(profile.GetMajorVersion(), version);
    EXPECT_NEAR(profile.GetPcsIlluminant().Z, 0.8249, 1e-4);
    EXPECT_THAT(profile.GetTagAs<XYZDataEntry>("wtpt")->GetXYZ(),
                ElementsAre(TL::XYZ(0.5, 1.0, -0.25), TL::XYZ(2.0, 3.0, 4.0)));
    EXPECT_THAT(profile.GetTagAs<CurveDataEntry>("rTRC")->GetCurve(), ElementsAre());
    EXPECT_THAT(profile.GetTagAs<CurveDataEntry>("gTRC")->GetCurve(), ElementsAre(2.25));
    EXPECT_THAT(profile.GetTagAs<CurveDataEntry>("bTRC")->GetCurve(), ElementsAre(0.0, 0.2, 1.0));
    EXPECT_THAT(profile.GetTagAs<S15Fixed16ArrayDataEntry>("chad")->GetCurve(),
                ElementsAre(1.5, -0.125));
    // Asking for a tag as the wrong entry type gives a null pointer, not a converted entry.
    EXPECT_FALSE(profile.GetTagAs<CurveDataEntry>("chad"));
    if (version == 2) {
      EXPECT_EQ(profile.GetTagAs<TextDescriptionDataEntry>("desc")->GetDescription(),
                "Büro 画面 \U0001F5A5");
    } else {
      EXPECT_THAT(profile.GetTagAs<MultiLocalizedUnicodeDataEntry>("desc")->GetRecords(),
                  ElementsAre(testing::FieldsAre("en", "US", L"Büro 画面 \U0001F5A5")));
    }
  }
}

TEST(IccProfile, RefusesTheDescriptionTypeOfTheOtherVersion) {
  IccProfile version2(2);
  EXPECT_EQ(version2.AddTag("desc", std::make_shared<MultiLocalizedUnicodeDataEntry>("mluc")),
            ErrorCode::TagTypeNotAllowed);
  EXPECT_TRUE(version2.GetTags().empty());
  EXPECT_EQ(IccProfile(4).AddTag("desc", std::make_shared<TextDescriptionDataEntry>("desc")),
            ErrorCode::TagTypeNotAllowed);
}

TEST(IccProfile, GuardsVersion4WithAProfileIdThatIgnoresFlagsAndIntent) {
  const QByteArray bytes = BytesOf(SmallProfile(4));
  IccProfile profile;
  // Offsets 44 and 64 hold the flags and the rendering intent, which the ID leaves out, so the
  // stored ID still matches.
  EXPECT_EQ(profile.ReadBytes(WithWord(WithWord(bytes, 44, 1), 64, 3)), ErrorCode::Success);

  QByteArray altered = WithWord(bytes, bytes.size() - 4, 0x12345678);
  EXPECT_EQ(profile.ReadBytes(altered), ErrorCode::ProfileIdMismatch);
  EXPECT_TRUE(profile.GetTags().empty());
  // The ID fills 16 bytes from offset 84. Zeros there mean that none was computed, so the same
  // altered content is now accepted.
  EXPECT_EQ(profile.ReadBytes(altered.replace(84, 16, QByteArray(16, '\0'))), ErrorCode::Success);
}

// Their profile IDs were computed by other programs, and Little CMS gives the expected colorants.
// The grey display profiles come from icc-profiles-free.
TEST(IccProfile, ReadsTheDisplayProfilesOfTheSystem) {
  int count = 0;
  int greys = 0;
  // The iterator does not descend into subfolders, so colord is named separately.
  for (const char* folder : {"/usr/share/color/icc", "/usr/share/color/icc/colord"}) {
    for (QDirIterator files(folder, {"*.icc"}, QDir::Files); files.hasNext();) {
      const QString path = files.next();
      // Eight bytes from offset 12 give the device class and the colour space together, such as
      // "mntrRGB ".
      const QByteArray kind = ReadFile(path).mid(12, 8);
      if (!kind.startsWith("mntr")) continue;
      SCOPED_TRACE(path.toStdString());
      IccProfile profile;
      ASSERT_EQ(profile.Read(path.toStdWString()), ErrorCode::Success);
      cmsHPROFILE reference = cmsOpenProfileFromFile(qPrintable(path), "r");
      EXPECT_EQ(std::ssize(profile.GetTags()), cmsGetTagCount(reference));
      if (kind == "mntrRGB ") {
        EXPECT_EQ(profile.GetTagAs<XYZDataEntry>("gXYZ")->GetXYZ().at(0).Y,
                  static_cast<cmsCIEXYZ*>(cmsReadTag(reference, cmsSigGreenColorantTag))->Y);
        ++count;
      } else {
        EXPECT_TRUE(profile.GetTag("kTRC"));
        ++greys;
      }
      cmsCloseProfile(reference);
    }
  }
  EXPECT_GE(greys, 2) << "icc-profiles-free must be installed";
  EXPECT_GE(count, 25) << "colord-data and icc-profiles-free must be installed";

  IccProfile parametric;
  parametric.Read(L"/usr/share/color/icc/colord/sRGB.icc");
  EXPECT_EQ(parametric.GetTag("rTRC")->GetType(), "para");
  EXPECT_FALSE(parametric.GetTagAs<CurveDataEntry>("rTRC"));
}

TEST(IccProfile, RefusesADamagedFileAndKeepsNoTag) {
  const QByteArray good = BytesOf(SmallProfile(2));
  // The explicit length 12 keeps the zero bytes, at which a plain C string would end. The match is
  // the curve with three entries, bTRC, whose count stands 8 bytes in.
  const int table_curve = good.indexOf(QByteArray("curv\0\0\0\0\0\0\0\3", 12));
  // The words at 132, 136 and 140 are the signature, offset and size of the first tag. Some values
  // aim at 32-bit arithmetic: 0x80000002 entries of two bytes come to 4 bytes after overflow,
  // which would seem to fit.
  const std::map<std::string, QByteArray> damaged{
      {"empty", {}},
      {"cut in the header", good.left(100)},
      {"cut in the last tag", good.chopped(1)},
      {"cut, with its size adjusted", WithWord(good.chopped(8), 0, good.size() - 8)},
      {"no signature", WithWord(good, 36, 0)},
      {"device class is no text", WithWord(good, 12, 0xFEFFFFFF)},
      {"tag signature is no text", WithWord(good, 132, 0xFEFFFFFF)},
      {"endless tag table", WithWord(good, 128, 0xFFFFFFFF)},
      {"tag offset wraps round", WithWord(good, 136, 0xFFFFFFF8)},
      {"endless tag", WithWord(good, 140, 0xFFFFFFFF)},
      {"tag shorter than its type", WithWord(good, 140, 4)},
      {"curve longer than its tag", WithWord(good, table_curve + 8, 0x80000002)},
  };
  for (const auto& [name, bytes] : damaged) {
    // Starts with tags in place, so that an empty list afterwards proves that the failed read
    // dropped them.
    IccProfile profile = SmallProfile(2);
    EXPECT_EQ(profile.ReadBytes(bytes), ErrorCode::InvalidProfile) << name;
    EXPECT_TRUE(profile.GetTags().empty()) << name;
  }
}

TEST(IccProfile, OpensOnlyRegularFilesOfBoundedSize) {
  // A plain open of a pipe for reading waits for a writer, so a reader that did not check the file
  // type would hang here.
  ASSERT_EQ(mkfifo(qPrintable(InHome("pipe")), 0600), 0);
  WriteFile(InHome("huge"), BytesOf(SmallProfile(2)));
  // Grown to 1 GiB, the file still begins with a good profile, so the refusal must come from its
  // size.
  ASSERT_TRUE(QFile::resize(InHome("huge"), qint64{1} << 30));
  for (const QString& path :
       {InHome("missing"), InHome("pipe"), InHome("huge"), InHome("."), QString("/dev/zero")}) {
    IccProfile profile = SmallProfile(2);
    EXPECT_EQ(profile.Read(path.toStdWString()), ErrorCode::CannotOpenFile) << path.toStdString();
    EXPECT_TRUE(profile.GetTags().empty());
  }
}

TEST(IccProfile, ReportsAFailedWriteAndKeepsTheEarlierFile) {
  const std::wstring path = InHome("kept.icc").toStdWString();
  WriteFile(InHome("kept.icc"), "earlier");
  IccProfile profile = SmallProfile(4);
  EXPECT_EQ(profile.Write(InHome("no/folder.icc").toStdWString()), ErrorCode::CannotOpenFile);
  // The full disk lasts only as long as the lambda, so the checks below run without it.
  const ErrorCode on_full_disk = [&] {
    const FullDisk disk(100);
    return profile.Write(path);
  }();
  EXPECT_EQ(on_full_disk, ErrorCode::CannotWriteFile);
  // NaN has no fixed-point form. Write must find this out before it touches the earlier file.
  profile.AddTag("chad", std::make_shared<S15Fixed16ArrayDataEntry>(std::vector{std::nan("")}));
  EXPECT_EQ(profile.Write(path), ErrorCode::InvalidProfile);
  EXPECT_EQ(ReadFile(InHome("kept.icc")), "earlier");
}

}  // namespace
