/*
 * Pins down the byte layout of the file of custom targets, and what becomes of the targets when
 * that file is damaged, unreadable or cut short in writing. The first tests work mostly on bytes:
 * FileOf writes records and returns the file, NamesIn puts bytes in its place and reads them. The
 * later ones go through CalibrationDataCenter, which loads the file, keeps a copy of a damaged
 * one, tells of it once and decides whether a save may replace it. They share the path
 * CustomTargetFile::Path(), so FileOf and NamesIn overwrite what was there.
 */
#include "Pellucor/Data/CustomTargetFile.h"

#include <gmock/gmock.h>

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <cerrno>
#include <functional>

#include "Pellucor/Data/CalibrationDataCenter.h"
#include "Platform/UserFolders.h"
#include "Platform/WholeFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Paths.h"

namespace {

using CustomTargetFile::State;
using Platform::WriteStep;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kSupport = CalibrationSupportType::Srgb;

CalibrationData Named(const std::string& name) {
  CalibrationData record;
  record.name = name;
  record.is_custom = true;
  return record;
}

QByteArray FileOf(const std::vector<CalibrationData>& records) {
  EXPECT_TRUE(CustomTargetFile::Write(records));
  return ReadFile(CustomTargetFile::Path());
}

std::vector<std::string> NamesIn(const QByteArray& bytes, State expected_state) {
  WriteFile(CustomTargetFile::Path(), bytes);
  const CustomTargetFile::Content content = CustomTargetFile::Read();
  EXPECT_EQ(content.state, expected_state);
  std::vector<std::string> names;
  for (const CalibrationData& record : content.records) names.push_back(record.name);
  return names;
}

// One record in which no two neighbouring items are equal, written item by item.
QByteArray FileByHand() {
  // A count of 1, then the name as QDataStream writes a QString: its length of 4 bytes and two
  // UTF-16 units, high byte first.
  QByteArray bytes = QByteArray::fromHex(
      "00000001"
      "00000004"
      "65e5"
      "00e9");
  QDataStream stream(&bytes, QIODevice::Append);
  // Items 2 to 13. An int takes 4 bytes and the bool takes 1, so the types of the literals are
  // part of the layout.
  stream << 7 << 8 << 10 << 5 << 3 << 2 << 1 << true << 4 << 1 << 9 << 135;
  // The doubles carry their own place: item 14 is 0.14, which lets the test name the item behind
  // each field.
  for (int item = 14; item <= 32; ++item) stream << item / 100.0;
  // Items 33 to 35; the loop below adds 36 to 44, and 6504 is the forty-fifth.
  stream << false << 6 << 77;
  for (int item = 36; item <= 44; ++item) stream << item / 100.0;
  stream << 6504;
  return bytes;
}

TEST(CustomTargetFile, HoldsTheFortyFiveItemsInTheirFixedOrder) {
  WriteFile(CustomTargetFile::Path(), FileByHand());
  const CustomTargetFile::Content content = CustomTargetFile::Read();
  ASSERT_EQ(content.state, State::Whole);
  const CalibrationData& record = content.records.at(0);

  EXPECT_EQ(record.name, "日é");
  EXPECT_EQ(
      std::tuple(record.luminance, record.white_point, record.gamma, record.gamut),
      std::tuple(LuminanceType::Custom, WhitePointType::Cct, GammaType::Custom, GamutType::DciP3));
  EXPECT_EQ(std::tuple(record.uniformity, record.calibration_mode, record.test_pattern),
            std::tuple(3, CalModeType::Cal3, 1));
  EXPECT_EQ(std::tuple(record.is_software_calibration, record.is_custom), std::tuple(true, false));
  EXPECT_EQ(std::tuple(record.chromatic_adaptation, record.icc_version, record.profile_matrix),
            std::tuple(4, 1, 9));
  EXPECT_EQ(std::tuple(record.custom_luminance, record.custom_gamma, record.custom_cct),
            std::tuple(135, 0.32, 6504));
  EXPECT_EQ(record.custom_white, TL::xyz(0.14, 0.15, 0.16));
  EXPECT_EQ(record.cct_white, TL::xyz(0.17, 0.18, 0.19));
  EXPECT_EQ(record.custom_gamut,
            Gamut(TL::XYZ(0.20, 0.21, 0.22), TL::XYZ(0.23, 0.24, 0.25), TL::XYZ(0.26, 0.27, 0.28),
                  TL::XYZ(0.29, 0.30, 0.31), GammaValue()));
  EXPECT_EQ(std::tuple(record.basic_luminance, record.reserved),
            std::tuple(LuminanceType::Native, 77));
  EXPECT_EQ(record.custom_primaries,
            (CustomChromaticity{{0.36, 0.37, 0.38}, {0.39, 0.40, 0.41}, {0.42, 0.43, 0.44}}));

  // Writing what was read has to give the same bytes, which ties the writer to the layout too.
  EXPECT_EQ(FileOf(content.records), FileByHand());
  EXPECT_EQ(FileOf({}), QByteArray(4, '\0'));
}

TEST(CustomTargetFile, KeepsTheWholeRecordsOfAFileCutAnywhere) {
  const QByteArray file = FileOf({Named("a"), Named("b"), Named("c")});
  // One-letter names make the records equally long, 288 bytes each after the 4 bytes of the count.
  const int record_size = (file.size() - 4) / 3;
  for (int size = 0; size < file.size(); ++size) {
    // A cut at 580 bytes leaves (580 - 4) / 288 = 2 records, one at 579 leaves 1. Even a cut
    // between two records is damage, because the count still says 3; max covers the cuts inside
    // the count.
    EXPECT_EQ(std::ssize(NamesIn(file.left(size), State::Damaged)),
              std::max(size - 4, 0) / record_size)
        << "cut at " << size;
  }
}

TEST(CustomTargetFile, TrustsNeitherTheCountNorALength) {
  const QByteArray file = FileOf({Named("a"), Named("b")});
  // None of these is the true count of 2. The records are read as far as the bytes go, and the
  // mismatch makes the file damaged.
  for (const qint32 count : {0, 1, 3, -1, 0x7FFFFFFF}) {
    QByteArray bytes = file;
    qToBigEndian(count, bytes.data());
    EXPECT_THAT(NamesIn(bytes, State::Damaged), ElementsAre("a", "b")) << count;
  }
  QByteArray bytes = file;
  // Overwrites the name length of the second record, which starts at 4 + 288 = 292, with more
  // bytes than the file has. Where that record ends is then unknown, so "a" is all that can be
  // kept.
  qToBigEndian(0x7FFFFFF0, bytes.data() + 4 + (file.size() - 4) / 2);
  EXPECT_THAT(NamesIn(bytes, State::Damaged), ElementsAre("a"));
}

TEST(CustomTargetFile, SkipsARecordThatNoRunCouldUse) {
  // Each entry makes a record that has to be refused. Several go one past a value that FileByHand
  // uses, such as 8 after LuminanceType::Custom at 7. The last one sets the type along with the
  // number, since the custom gamma belongs to GammaType::Custom.
  void (*const damages[])(CalibrationData&) = {
      [](CalibrationData& r) { r.luminance = LuminanceType{8}; },
      [](CalibrationData& r) { r.basic_luminance = LuminanceType{-1}; },
      [](CalibrationData& r) { r.white_point = WhitePointType{9}; },
      [](CalibrationData& r) { r.gamma = GammaType{11}; },
      [](CalibrationData& r) { r.gamut = GamutType{8}; },
      [](CalibrationData& r) { r.calibration_mode = CalModeType{3}; },
      [](CalibrationData& r) { r.uniformity = 4; },
      [](CalibrationData& r) { r.test_pattern = 4; },
      [](CalibrationData& r) { r.chromatic_adaptation = 6; },
      [](CalibrationData& r) { r.icc_version = 2; },
      [](CalibrationData& r) {
        std::tie(r.gamma, r.custom_gamma) = std::pair(GammaType::Custom, 0);
      },
  };
  for (const auto& damage : damages) {
    CalibrationData bad = Named("b");
    damage(bad);
    // The lengths are intact here, so reading goes on behind the bad record and keeps "c".
    EXPECT_THAT(NamesIn(FileOf({Named("a"), bad, Named("c")}), State::Damaged),
                ElementsAre("a", "c"))
        << "damage " << &damage - damages;
  }
}

TEST(CustomTargetFile, StaysAsItWasWhenTheDiskIsFull) {
  const QByteArray before = FileOf({Named("a")});
  CalibrationDataCenter center;
  ASSERT_TRUE(center.LoadCustom(kSupport));
  center.SetCalibrationSupportType(kSupport);
  ASSERT_TRUE(center.AddCustomData(Named("b")));

  // The comma keeps the FullDisk object alive until SaveCustom has returned. It gets 292 + 10 =
  // 302, while the file with both targets needs 580 bytes.
  const bool is_saved = (FullDisk(before.size() + 10), center.SaveCustom());

  EXPECT_FALSE(is_saved);
  EXPECT_EQ(ReadFile(CustomTargetFile::Path()), before);
}

TEST(CustomTargetFile, IsNotReplacedAfterItCouldNotBeRead) {
  // A folder at the file's path makes the read fail.
  QDir().mkpath(CustomTargetFile::Path());
  CalibrationDataCenter center;
  EXPECT_FALSE(center.LoadCustom(kSupport));
  center.SetCalibrationSupportType(kSupport);
  QDir().rmdir(CustomTargetFile::Path());
  const QByteArray readable_again = FileOf({Named("a")});

  ASSERT_TRUE(center.AddCustomData(Named("b")));
  // The center goes by its own failed load, not by the file as it is now. A save would drop "a",
  // which this center has not loaded.
  EXPECT_FALSE(center.SaveCustom());
  EXPECT_EQ(ReadFile(CustomTargetFile::Path()), readable_again);
}

std::vector<std::string> Names(const std::vector<CalibrationData>& records) {
  std::vector<std::string> names;
  for (const CalibrationData& record : records) names.push_back(record.name);
  return names;
}

// Leaves the presets out, so the result can be compared with what the file holds.
std::vector<std::string> NamesOffered(const CalibrationDataCenter& center) {
  std::vector<std::string> names;
  for (const CalibrationData& record : center.GetCalibrationDataList()) {
    if (record.is_custom) names.push_back(record.name);
  }
  return names;
}

// The files of the settings folder other than the targets' own and their copies.
QStringList StrayFiles() {
  QStringList stray;
  for (const QString& name : QDir(Platform::UserFolders::Configuration())
                                 .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
    if (name != "CustomProfileData" && !name.startsWith("CustomProfileData.damaged-")) {
      stray << name;
    }
  }
  return stray;
}

TEST(CustomTargetStore, KeepsADamagedFileAsideAndTheTargetsThatCanStillBeRead) {
  const QByteArray whole = FileOf({Named("a"), Named("b"), Named("c")});
  const int record_size = (whole.size() - 4) / 3;
  // The first file ends in the middle of the third record, the second is shorter than one record,
  // and the third has a wrong count but three whole records.
  const struct {
    QByteArray damaged;
    std::vector<std::string> kept;
  } cases[] = {
      {whole.chopped(record_size / 2), {"a", "b"}},
      {whole.left(30), {}},
      {QByteArray(4, '\x7f') + whole.mid(4), {"a", "b", "c"}},
  };
  for (const auto& [damaged, kept] : cases) {
    SCOPED_TRACE(damaged.size());
    WriteFile(CustomTargetFile::Path(), damaged);
    CalibrationDataCenter center;
    // False even where targets were recovered. By now the damaged bytes are in a copy, and the
    // file is rewritten with the kept records.
    EXPECT_FALSE(center.LoadCustom(kSupport));
    center.SetCalibrationSupportType(kSupport);
    EXPECT_EQ(NamesOffered(center), kept);

    const std::optional<CalibrationDataCenter::CustomFileNotice> notice =
        center.TakeCustomFileNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->state, State::Damaged);
    EXPECT_EQ(notice->kept_count, std::ssize(kept));
    EXPECT_EQ(ReadFile(notice->aside_path), damaged);
    EXPECT_EQ(NamesIn(ReadFile(CustomTargetFile::Path()), State::Whole), kept);

    // Told once: the file now reads whole.
    EXPECT_TRUE(center.LoadCustom(kSupport));
    EXPECT_FALSE(center.TakeCustomFileNotice());
    center.SetCalibrationSupportType(kSupport);
    ASSERT_TRUE(center.AddCustomData(Named("new")));
    ASSERT_TRUE(center.SaveCustom());
    std::vector<std::string> saved = kept;
    saved.push_back("new");
    EXPECT_EQ(Names(CustomTargetFile::Read().records), saved);
    // A later save must leave the copy alone, since it holds the damaged bytes that the file no
    // longer has.
    EXPECT_EQ(ReadFile(notice->aside_path), damaged);
    EXPECT_THAT(StrayFiles(), IsEmpty());
  }
}

TEST(CustomTargetStore, TellsOnceThatTheFileCannotBeReadAndKeepsItFromBeingReplaced) {
  QDir().mkpath(CustomTargetFile::Path());
  CalibrationDataCenter center;
  EXPECT_FALSE(center.LoadCustom(kSupport));
  const std::optional<CalibrationDataCenter::CustomFileNotice> notice =
      center.TakeCustomFileNotice();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->state, State::Unreadable);
  EXPECT_TRUE(notice->aside_path.isEmpty());
  EXPECT_FALSE(center.LoadCustom(kSupport));
  // The second load fails again, but the same trouble is not told twice.
  EXPECT_FALSE(center.TakeCustomFileNotice());
  center.SetCalibrationSupportType(kSupport);
  ASSERT_TRUE(center.AddCustomData(Named("b")));
  EXPECT_FALSE(center.SaveCustom());
  EXPECT_TRUE(QFileInfo(CustomTargetFile::Path()).isDir());
}

// Fails that step of every replacement of a file whose path passes `is_aimed`.
class FaultAt {
 public:
  // SetWriteFault gives back the fault that was set before, and the destructor restores it, so the
  // object's lifetime bounds the fault. The lambda holds copies of step and is_aimed because it is
  // called after the constructor has returned; ENOSPC fails the step, and 0 lets it go on.
  FaultAt(WriteStep step, std::function<bool(const QString&)> is_aimed)
      : before_(Platform::SetWriteFault([=](const QString& path, WriteStep at) {
          return at == step && is_aimed(path) ? ENOSPC : 0;
        })) {}
  ~FaultAt() { Platform::SetWriteFault(before_); }

  // A copy would restore the earlier fault a second time, at its own end.
  FaultAt(const FaultAt&) = delete;
  FaultAt& operator=(const FaultAt&) = delete;

 private:
  Platform::WriteFault before_;
};

constexpr WriteStep kSteps[] = {WriteStep::Open, WriteStep::Write, WriteStep::Flush,
                                WriteStep::Rename};

bool IsTheFile(const QString& path) { return path == CustomTargetFile::Path(); }
bool IsACopy(const QString& path) { return path.contains("CustomProfileData.damaged-"); }

TEST(CustomTargetStore, KeepsTheSavedTargetsWhereverASaveIsCutShort) {
  for (const WriteStep step : kSteps) {
    SCOPED_TRACE(static_cast<int>(step));
    const QByteArray before = FileOf({Named("a"), Named("b")});
    CalibrationDataCenter center;
    ASSERT_TRUE(center.LoadCustom(kSupport));
    center.SetCalibrationSupportType(kSupport);
    ASSERT_TRUE(center.AddCustomData(Named("c")));

    // The fault lasts to the end of this statement, so the second SaveCustom below runs without it
    // and succeeds.
    const bool is_saved = (FaultAt(step, IsTheFile), center.SaveCustom());

    EXPECT_FALSE(is_saved);
    EXPECT_EQ(ReadFile(CustomTargetFile::Path()), before);
    EXPECT_THAT(NamesIn(before, State::Whole), ElementsAre("a", "b"));
    EXPECT_THAT(StrayFiles(), IsEmpty());
    EXPECT_TRUE(center.SaveCustom());
    EXPECT_THAT(Names(CustomTargetFile::Read().records), ElementsAre("a", "b", "c"));
  }
}

TEST(CustomTargetStore, LosesNothingOfADamagedFileWhereverItsRepairIsCutShort) {
  // Nine bytes short, the second record is incomplete and "a" is all that can be kept.
  const QByteArray damaged = FileOf({Named("a"), Named("b")}).chopped(9);
  for (const bool fails_the_copy : {true, false}) {
    for (const WriteStep step : kSteps) {
      SCOPED_TRACE(testing::Message()
                   << "copy " << fails_the_copy << " step " << static_cast<int>(step));
      // Clears away the copies of earlier rounds along with the file.
      QDir(Platform::UserFolders::Configuration()).removeRecursively();
      WriteFile(CustomTargetFile::Path(), damaged);
      CalibrationDataCenter center;
      {
        // A failed copy must keep the file from being replaced; a failed replacement must leave
        // the copy in place. The fault ends with the block, so the save further down meets none.
        const FaultAt fault(step, fails_the_copy ? IsACopy : IsTheFile);
        EXPECT_FALSE(center.LoadCustom(kSupport));
      }
      center.SetCalibrationSupportType(kSupport);
      EXPECT_THAT(NamesOffered(center), ElementsAre("a"));
      EXPECT_EQ(ReadFile(CustomTargetFile::Path()), damaged);
      EXPECT_THAT(StrayFiles(), IsEmpty());

      const std::optional<CalibrationDataCenter::CustomFileNotice> notice =
          center.TakeCustomFileNotice();
      ASSERT_TRUE(notice);
      EXPECT_EQ(notice->aside_path.isEmpty(), fails_the_copy);
      if (!fails_the_copy) {
        EXPECT_EQ(ReadFile(notice->aside_path), damaged);
      }
      // Only a damaged file of which a copy was kept may be replaced.
      ASSERT_TRUE(center.AddCustomData(Named("c")));
      EXPECT_EQ(center.SaveCustom(), !fails_the_copy);
      EXPECT_EQ(ReadFile(CustomTargetFile::Path()) == damaged, fails_the_copy);
    }
  }
}

}  // namespace
