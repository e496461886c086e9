/*
 * Stores calibration records in a temporary configuration and reads them back, through normal use,
 * damage and failed writes. A record has two parts: an entry in the index tl_record.ini and an
 * encrypted detail file under Record, both named by its calibration time. Listing reads the index,
 * the detail is fetched on request, and a damaged index is set aside and rebuilt with the help of
 * the detail files. What happened to the index waits in a notice shared by all tools until
 * TakeIndexRepair collects it. The helpers make a new tool for each call, so results must come
 * from disk.
 */
#include "Calibration/Record/CalibrationRecordTool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <random>

#include "Calibration/Record/RecordCipher.h"
#include "Calibration/Record/RecordJson.h"
#include "Platform/UserFolders.h"
#include "Platform/WholeFile.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ObeyPermissions.h"
#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/Record/SampleRecord.h"
#include "tests/support/ValuesOtherThanText.h"

namespace {

using Record = CalibrationRecordTool::CalibrationRecord;
using IndexRepair = CalibrationRecordTool::IndexRepair;
using Platform::WriteStep;
using testing::ElementsAre;

// Times sort as text in the order they happened, which the listing tests rely on.
const QString kFirst = "2023-05-17 142530";
const QString kSecond = "2024-01-02 030405";

QString InHistory(const QString& name) {
  return Platform::UserFolders::Configuration() + '/' + name;
}
QString DetailFile(const QString& time) { return InHistory("Record/" + time + ".dat"); }

// Takes the record by value to set its time, which is the key it is stored under. The profile path
// holds a comma and an accent, because a comma can split a value into a list in an INI file.
bool Store(const QString& time, Record record = SampleRecord()) {
  record.calibration_time = time;
  return CalibrationRecordTool().InsertCalibrationSettings(record, "/profiles/écran, 1.icc");
}

std::vector<Record> Listed() { return CalibrationRecordTool().GetCalibrationRecords(); }

std::vector<QString> ListedTimes() {
  std::vector<QString> times;
  for (const Record& record : Listed()) times.push_back(record.calibration_time);
  return times;
}

// Also checks that a warning comes exactly when the detail does not.
bool HasDetail(Record record) {
  CapturedLog log;
  const bool has_detail = !record.GetCalibrationRecordResult().measurement_data.result.empty();
  EXPECT_EQ(log.Take().empty(), has_detail);
  return has_detail;
}

// Coordinates may differ by rounding in the last digits, but the gamma with its curves must come
// back bit for bit.
void ExpectSameSpace(const Gamut& actual, const Gamut& expected) {
  for (const auto colour : {&Gamut::red, &Gamut::green, &Gamut::blue, &Gamut::white}) {
    for (const auto value : {&TL::XYZ::X, &TL::XYZ::Y, &TL::XYZ::Z}) {
      EXPECT_NEAR(actual.*colour.*value, expected.*colour.*value, 1e-12);
    }
  }
  EXPECT_EQ(actual.gamma, expected.gamma);
}

// The centre has a luminance of 100, so a corner of 88 gives a difference of 12. The corner comes
// first in the list, which is where the tests look for it.
UniformityResultData SampleUniformity(double corner_luminance) {
  const FograMeasurementData centre{{{{95, 100, 108}, {1, 1, 1}}, {{19, 20, 22}, {0.5, 0.5, 0.5}}}};
  FograMeasurementData corner = centre;
  corner.measure_contexts[0].xyz.Y = corner_luminance;
  return {.fogra_measure_data_vector_ = {corner, centre}, .reference_measure_data_ = centre};
}

TEST(CalibrationRecord, KeepsTheCorrectionOfItsCalibrationTypeWhateverTheFirmwareCheckSays) {
  for (const bool is_capable : {false, true}) {
    for (const CalibrationType type :
         {CalibrationType::Hardware, CalibrationType::Software, CalibrationType::Verification}) {
      CalibrationTarget target = SampleTarget(type);
      // Varied only to show that it has no influence: the calibration type alone decides whether
      // the record holds a video card table or gamma scalars.
      target.monitor_info_.is_series = is_capable;
      Record record = SampleRecord(target);
      const auto detail = record.GetCalibrationRecordResult();
      EXPECT_EQ(record.vcgt, type == CalibrationType::Software);
      EXPECT_EQ(detail.vcgt_data.red.empty(), type != CalibrationType::Software);
      EXPECT_EQ(detail.scalar_data.red_gamma.empty(), type != CalibrationType::Hardware);
      EXPECT_EQ(detail.scalar_data.matrix[1], 0.1);
      EXPECT_THAT(record.calibration_time.toStdString(),
                  testing::MatchesRegex("20[0-9]{2}-[0-9]{2}-[0-9]{2} [0-9]{6}"));
    }
  }
}

TEST(History, GivesBackTheFieldsAndTheTargetWithoutReadingTheDetail) {
  CalibrationTarget target = SampleTarget(CalibrationType::Software);
  // The settings from here on are unusual values, so that a field that was dropped and came back
  // as its default would show.
  target.SetTargetGamma(ColorSupport::kGammaUser, 2.345);
  target.SetTargetLuminance(118.5);
  target.SetUniformityMode(CalibrationEnum::UniformityMode::Grid7x3);
  target.SetGamutType(CalibrationTarget::kCustom);
  target.SetWhitePointType(255);
  target.SetIccVersion(CalibrationTarget::kIccVersion4);
  target.SetVerificationPattern(PatternSet::kRgbGamma);
  target.brightness_ = 37;
  // A third and 1e-8 need the full precision of a double, so shortened decimals in the index would
  // fail the exact comparison of gamma.
  target.user_target_color_space_.gamma = {
      GammaValue::kUserCurve, {{0, 1}, {0, 1.0 / 3, 1}, {0, 1}}, {{0, 1}, {0, 1e-8, 1}, {0.1, 1}}};
  target.panel_color_space_.red = {0.6, 0.3, 0.0};
  Record stored = SampleRecord(target, {.luminance = 117.25});
  // The at sign, semicolon, quotes, equals sign and line break all have a meaning in an INI file
  // and must be escaped.
  stored.profile_name = "@写真; \"a=b\"\n";
  stored.sensor_name = "Lumidex Wheel";
  // The leading zeros are lost if the serial number is ever treated as a number.
  stored.sensor_sn = "007";
  ASSERT_TRUE(Store(kFirst, stored));

  const Record read = Listed().at(0);
  EXPECT_EQ(read.record_name, "/profiles/écran, 1.icc");
  EXPECT_EQ(read.profile_name, stored.profile_name);
  EXPECT_THAT((std::array{read.monitor_name, read.target.monitor_info_.model_name, read.monitor_sn,
                          read.sensor_name, read.sensor_sn}),
              ElementsAre("QX5111-4K", "QX5111-4K", "BENCH0001", "Lumidex Wheel", "007"));
  EXPECT_TRUE(read.vcgt);
  const CalibrationTarget& t = read.target;
  EXPECT_THAT((std::array{read.max_luminance, read.min_luminance, t.GetTargetLuminance(),
                          t.GetMeasuredWhiteLuminance(), t.GetGammaValue()}),
              ElementsAre(117.25, stored.min_luminance, 118.5, 117.25, 2.345));
  EXPECT_THAT((std::array{t.GetGammaType(), t.GetGamutType(), t.GetWhitePointType(),
                          t.GetVerificationPatternType(), t.GetBrightness(), t.GetIccVersion()}),
              ElementsAre(-1, -1, 255, 3, 37, 40));
  EXPECT_EQ(t.GetUniformityMode(), CalibrationEnum::UniformityMode::Grid7x3);
  EXPECT_EQ(t.GetCalibrationType(), CalibrationType::Software);
  ExpectSameSpace(t.GetUserTargetColorSpace(), stored.target.GetUserTargetColorSpace());
  ExpectSameSpace(t.GetActualTargetColorSpace(), stored.target.GetActualTargetColorSpace());
  ExpectSameSpace(t.GetPanelColorSpace(), stored.target.GetPanelColorSpace());
  // Listing leaves the detail empty; GetCalibrationRecordResult loads it.
  EXPECT_TRUE(read.detail.measurement_data.result.empty());
}

TEST(History, GivesBackTheDetailWithTheFiguresOfTheRun) {
  CalibrationTarget dicom = SampleTarget();
  dicom.SetTargetGamma(ColorSupport::kGammaDicom, 0.0);
  CalibrationTarget tables = SampleTarget(CalibrationType::Software);
  tables.user_target_color_space_.gamma = {GammaValue::kUserCurve, GammaValue::Rows(3, {0, 0.5, 1}),
                                           GammaValue::Rows(3, {0, 0.3, 1})};
  // Stored is a copy, so each round can change it freely. One record has the DICOM curve and the
  // other has tables, as the colour differences depend on the target's gamma.
  for (Record stored : {SampleRecord(dicom), SampleRecord(tables)}) {
    // The panel before its correction, which is not what the verification saw.
    stored.max_luminance = 320.0;
    stored.min_luminance = 0.4;
    RecordMeasurementData& expected = stored.detail.measurement_data;
    // Different corners for the two lists, 88 and 99, reveal a mix-up: the difference checked at
    // the end is 100 - 88 = 12, and would be 1 if taken from the other list.
    expected.uniformity_measure = SampleUniformity(88.0);
    expected.uniformity_result = SampleUniformity(99.0);
    ASSERT_TRUE(Store(kFirst, stored));

    // The second round stores under a time already in use, which moves the record one second on,
    // so the newest is at the back.
    Record read = Listed().back();
    // This call also loads read.detail, so it has to come before the checks that follow.
    EXPECT_EQ(read.GetCalibrationRecordResult().scalar_data, stored.detail.scalar_data);
    EXPECT_EQ(read.detail.vcgt_data, stored.detail.vcgt_data);
    const RecordMeasurementData& actual = read.detail.measurement_data;
    ASSERT_EQ(actual.result.size(), 32U);
    for (std::size_t i = 0; i < 32; ++i) {
      EXPECT_EQ(actual.result[i].measure_context, expected.result[i].measure_context);
      EXPECT_NEAR(actual.result[i].delta_e_2000, expected.result[i].delta_e_2000, 1e-6);
    }
    EXPECT_EQ(actual.uniformity_result.fogra_measure_data_vector_,
              expected.uniformity_result.fogra_measure_data_vector_);
    EXPECT_EQ(actual.uniformity_result.reference_measure_data_,
              expected.uniformity_result.reference_measure_data_);
    EXPECT_EQ(actual.uniformity_measure.compare_result_vector_.at(0).at(0).delta_luminance, 12.0);
  }
}

TEST(History, ListsOldestFirstReplacesNoRecordAndRemovesOnlyFromTheIndex) {
  // Stored out of order and with one time twice. The second kFirst becomes 142531 instead of
  // replacing the record at 142530.
  ASSERT_TRUE(Store(kSecond) && Store(kFirst) && Store(kFirst));
  EXPECT_THAT(ListedTimes(), ElementsAre(kFirst, "2023-05-17 142531", kSecond));

  // Removing a time that is empty or not listed counts as success and changes nothing.
  for (const QString& time : {kFirst, QString(), QString("unknown")}) {
    EXPECT_TRUE(CalibrationRecordTool().RemoveCalibrationSettings(time));
    EXPECT_THAT(ListedTimes(), ElementsAre("2023-05-17 142531", kSecond));
  }
  // The detail file stays, yet the record does not return: a whole index is not completed from the
  // files.
  EXPECT_TRUE(QFile::exists(DetailFile(kFirst)));

  // The loop runs over a list taken beforehand, so removing records does not disturb it.
  for (const QString& time : ListedTimes()) CalibrationRecordTool().RemoveCalibrationSettings(time);
  EXPECT_THAT(ListedTimes(), ElementsAre());
  // An index without records is not an empty file, which is what a cut one would be.
  EXPECT_FALSE(ReadFile(InHistory("tl_record.ini")).isEmpty());
  EXPECT_FALSE(CalibrationRecordTool::TakeIndexRepair());
}

TEST(History, EncryptsUnderAPrivateKeyOfTheUsersOwn) {
  const QString key_file = InHistory("tl_record.key");
  ASSERT_TRUE(Store(kFirst) && Store(kSecond));
  struct stat status {};
  stat(qPrintable(key_file), &status);
  // Read and write for the owner, nothing for others.
  EXPECT_EQ(status.st_mode & 0777U, 0600U);
  EXPECT_FALSE(ReadFile(DetailFile(kFirst)).contains("matrix"));
  // Both records are sealed under the same key, and still the files must differ within their first
  // 64 bytes.
  EXPECT_NE(ReadFile(DetailFile(kFirst)).left(64), ReadFile(DetailFile(kSecond)).left(64));

  // Without its key a record is listed but empty, and a new key does not open it.
  QFile::remove(key_file);
  EXPECT_FALSE(HasDetail(Listed().at(0)));
  // Reading must not create a key; a new one could not open the old files anyway.
  EXPECT_FALSE(QFile::exists(key_file));
  // A key file of the wrong length is replaced on the next store. The record sealed then opens,
  // while the earlier ones stay closed.
  WriteFile(key_file, "cut");
  ASSERT_TRUE(Store("2025-01-01 000000"));
  EXPECT_FALSE(HasDetail(Listed().at(0)));
  EXPECT_TRUE(HasDetail(Listed().at(2)));
}

TEST(History, GivesAnEmptyDetailForADamagedFileAndStillReadsTheOthers) {
  ASSERT_TRUE(Store(kFirst) && Store(kSecond));
  const QByteArray good = ReadFile(DetailFile(kFirst));
  QByteArray flipped = good;
  // One changed bit in the middle is enough for the file to be refused.
  flipped[good.size() / 2] = static_cast<char>(good[good.size() / 2] ^ 1);
  // Sealed correctly with the right key and time, but the content is a JSON array and not a
  // detail, so decoding has to check as well.
  const QByteArray no_detail =
      *RecordCipher::Seal("[1]", ReadFile(InHistory("tl_record.key")), kFirst);
  // The file of kSecond is intact and under the same key, but the time is part of the seal, so it
  // does not open under the name of kFirst.
  for (const QByteArray& damaged : {QByteArray(), good.left(20), good.chopped(1), flipped,
                                    ReadFile(DetailFile(kSecond)), no_detail}) {
    WriteFile(DetailFile(kFirst), damaged);
    EXPECT_FALSE(HasDetail(Listed().at(0))) << damaged.size();
    EXPECT_TRUE(HasDetail(Listed().at(1)));
  }
}

TEST(History, StaysAsItWasWhenTheDiskIsFullOrTheFolderUnwritable) {
  // A long index and a short detail, so that the room can run out in either of them.
  Record wordy = SampleRecord();
  // Makes the index longer than 2000 bytes, while the detail of an empty Record stays short. With
  // room for 50 bytes the detail already fails, with 2000 the index does.
  wordy.profile_name = QString(3000, 'x');
  ASSERT_TRUE(Store(kFirst, wordy) && Store(kSecond));
  const QByteArray index = ReadFile(InHistory("tl_record.ini"));
  const auto expect_unchanged = [&] {
    EXPECT_EQ(ReadFile(InHistory("tl_record.ini")), index);
    EXPECT_THAT(ListedTimes(), ElementsAre(kFirst, kSecond));
  };

  for (const rlim_t room : {50, 2000}) {
    // Both operations have to fail: the removal is tried only because the store returned false.
    // The full disk ends with the lambda, before the files are read again.
    const bool changed = [&] {
      const FullDisk disk(room);
      return Store("2025-01-01 000000", Record()) ||
             CalibrationRecordTool().RemoveCalibrationSettings(kSecond);
    }();
    EXPECT_FALSE(changed) << room;
    expect_unchanged();
    // A detail file written before the index failed must be removed again, which leaves the two
    // earlier ones.
    EXPECT_EQ(QDir(InHistory("Record")).entryList(QDir::Files).size(), 2);
  }

  ASSERT_TRUE(QDir().rename(InHistory("Record"), InHistory("Moved")));
  // A file in this place keeps the folder from being created, whatever rights the user has.
  WriteFile(InHistory("Record"), "a file in the folder's place");
  EXPECT_FALSE(Store("2025-01-01 000000"));
  expect_unchanged();
}

TEST(History, SurvivesAHostileIndexAndFollowsNoNameOutOfItsFolder) {
  ASSERT_TRUE(Store(kFirst));
  // Overwrites the entry of kFirst, which is then found again through its detail file. The history
  // group is not taken for a record.
  WriteFile(InHistory("tl_record.ini"),
            "stray=1\n[history]\ncount=2\nnonsense\n[odd]\nuniformity_mode=2147483647\n"
            "user_curve_params=\nuser_white=1 0 nan\nbrightness=900\nsensor_name=a, b\n");
  ASSERT_TRUE(Store(kSecond));
  ASSERT_THAT(ListedTimes(), ElementsAre(kFirst, kSecond, "odd"));
  const Record odd = Listed().at(2);
  // Out-of-range values do not hide the record: the mode falls back to Off, the white point with
  // nan to a default gamut, and a brightness of 900 is limited to 100.
  EXPECT_FALSE(odd.is_whole);
  EXPECT_EQ(odd.target.GetUniformityMode(), CalibrationEnum::UniformityMode::Off);
  EXPECT_EQ(odd.target.GetUserTargetColorSpace(), Gamut());
  EXPECT_EQ(odd.target.GetBrightness(), 100);
  EXPECT_EQ(odd.sensor_name, "a, b");

  // From the Record folder this time leads to outside.dat, which exists and is sealed with the
  // right key and time. Nothing but the check of the name can refuse it.
  Record outside = SampleRecord();
  outside.calibration_time = "../outside";
  WriteFile(InHistory("outside.dat"),
            *RecordCipher::Seal(RecordJson::Encode(outside.detail),
                                ReadFile(InHistory("tl_record.key")), "../outside"));
  EXPECT_FALSE(HasDetail(outside));
  EXPECT_FALSE(Store("../outside"));
  // Collects the notice that the broken index left, so that it does not reach a later test in the
  // same process.
  std::ignore = CalibrationRecordTool::TakeIndexRepair();
}

TEST(History, NeitherUnpacksNorLosesAnIndexWithABinaryValue) {
  // A list of two thousand million values.
  const QByteArray index =
      "[odd]\n"
      R"(sensor_name=@Variant(\0\0\0\t\x7f\xff\xff\xff))";
  WriteFile(InHistory("tl_record.ini"), index);
  // Listing is what triggers the repair, so it has to come before the notice is taken.
  EXPECT_THAT(ListedTimes(), ElementsAre());
  const std::optional<IndexRepair> repair = CalibrationRecordTool::TakeIndexRepair();
  ASSERT_TRUE(repair && repair->is_repaired);
  EXPECT_EQ(ReadFile(repair->aside_path), index);
  EXPECT_TRUE(Store(kFirst));
  EXPECT_THAT(ListedTimes(), ElementsAre(kFirst));
}

// Pseudo-random, but the same in every run.
QByteArray RandomBytes(int size) {
  std::mt19937 generator(20240229);
  QByteArray bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator());
  return bytes;
}

struct IndexDamage {
  const char* name;
  // Damages the index of kFirst and kSecond; true when a copy of it can be kept as it is.
  std::function<bool(const QString& index, const QByteArray& whole)> damage;
  std::vector<bool> whole;           // Which of the two records keep all their fields.
  int recovered = 2;                 // How many only their detail files show.
  bool needs_ordinary_user = false;  // The owner of every file can read it.
};

std::vector<IndexDamage> IndexDamages() {
  // These lambdas hold their bytes or offset by value, since they are called after this function
  // has returned.
  const auto put = [](const QByteArray& bytes) {
    return [bytes](const QString& index, const QByteArray&) {
      WriteFile(index, bytes);
      return true;
    };
  };
  // A negative offset counts from the end: -40 keeps all but the last 40 bytes. At 200 the second
  // entry is gone, so one record comes from its file alone; at -40 both are still named in the
  // index, so none does.
  const auto cut_at = [](qsizetype offset) {
    return [offset](const QString& index, const QByteArray& whole) {
      WriteFile(index, whole.left(offset < 0 ? whole.size() + offset : offset));
      return true;
    };
  };
  return {
      {"empty", put(""), {false, false}},
      // With a group of debris, as random bytes often hold.
      {"random bytes", put("[\xC8\x8A\x01]\nq\x04=\x0B\n" + RandomBytes(4096)), {false, false}},
      {"cut in the first record", cut_at(200), {false, false}, 1},
      {"cut in the last record", cut_at(-40), {true, false}, 0},
      {"a folder",
       [](const QString& index, const QByteArray&) {
         // The folder is not empty, so it cannot simply be removed or replaced like a file. The
         // closing false says that there are no bytes to compare, after the steps before it have
         // run.
         return QFile::remove(index) && QDir().mkpath(index + "/inside") && false;
       },
       {false, false}},
      {"over 64 MB",
       [](const QString& index, const QByteArray&) {
         QFile file(index);
         // One byte over the limit. Growing the file keeps its entries at the start, but they are
         // not used, as both records come from their detail files.
         return file.open(QIODevice::ReadWrite) && file.resize((qint64{64} << 20) + 1) && false;
       },
       {false, false}},
  };
}

TEST(History, KeepsADamagedIndexAsideTellsOnceAndLosesNoRecordThatTheFilesHold) {
  const QString index = InHistory("tl_record.ini");
  std::ignore = CalibrationRecordTool::TakeIndexRepair();
  for (const IndexDamage& damage : IndexDamages()) {
    SCOPED_TRACE(damage.name);
    // Each kind of damage starts from an empty folder; copies set aside earlier would otherwise
    // remain.
    QDir(Platform::UserFolders::Configuration()).removeRecursively();
    ASSERT_TRUE(Store(kFirst) && Store(kSecond));
    const QByteArray whole = ReadFile(index);
    ASSERT_FALSE(whole.contains("history"));
    const bool is_copied = damage.damage(index, whole);
    const QByteArray damaged = ReadFile(index);

    // The first listing repairs the index, and the one below it reads the result. The flags
    // checked in the loop belong to the first.
    const std::vector<Record> listed = Listed();
    ASSERT_THAT(ListedTimes(), ElementsAre(kFirst, kSecond));
    for (std::size_t i = 0; i < listed.size(); ++i) {
      EXPECT_EQ(listed[i].is_whole, damage.whole[i]) << i;
      EXPECT_EQ(listed[i].target.GetCalibrationType(), CalibrationType::Hardware) << i;
      EXPECT_TRUE(HasDetail(listed[i])) << i;
    }
    const std::optional<IndexRepair> repair = CalibrationRecordTool::TakeIndexRepair();
    ASSERT_TRUE(repair && repair->is_repaired);
    EXPECT_TRUE(repair->aside_path.startsWith(index + ".damaged-"));
    EXPECT_EQ(QFileInfo::exists(repair->aside_path), true);
    if (is_copied) {
      EXPECT_EQ(ReadFile(repair->aside_path), damaged);
    }
    EXPECT_EQ(repair->recovered_count, damage.recovered);
    // Taking the notice clears it, and the repaired index gives no cause for another.
    EXPECT_FALSE(CalibrationRecordTool::TakeIndexRepair());

    ASSERT_TRUE(Store("2025-01-01 000000"));
    EXPECT_THAT(ListedTimes(), ElementsAre(kFirst, kSecond, "2025-01-01 000000"));
    EXPECT_FALSE(CalibrationRecordTool::TakeIndexRepair());
    QFile(repair->aside_path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
}

// Not damaged, only out of reach: a chmod gives it back whole.
TEST(History, ListsWhatTheRecordFilesHoldOfAnIndexThatItMayNotReadAndChangesNothing) {
  const QString index = InHistory("tl_record.ini");
  ASSERT_TRUE(Store(kFirst) && Store(kSecond));
  const QByteArray whole = ReadFile(index);
  std::ignore = CalibrationRecordTool::TakeIndexRepair();
  // Takes away every permission, so the index can be neither read nor written.
  ASSERT_TRUE(QFile(index).setPermissions({}));
  {
    // Makes the permissions count even when the tests run with rights that override them. The
    // block ends this before the permissions are restored.
    const ObeyPermissions user;
    const std::vector<Record> listed = Listed();
    ASSERT_THAT(ListedTimes(), ElementsAre(kFirst, kSecond));
    EXPECT_FALSE(listed[0].is_whole || listed[1].is_whole);
    EXPECT_TRUE(HasDetail(listed[1]));
    // One tool is kept for these checks, because GetLastFailure tells about the calls made on that
    // same object.
    CalibrationRecordTool history;
    EXPECT_FALSE(history.InsertCalibrationSettings(SampleRecord(), "/profiles/new.icc"));
    EXPECT_EQ(history.GetLastFailure().path, index);
    EXPECT_EQ(history.GetLastFailure().error, EACCES);
    EXPECT_FALSE(CalibrationRecordTool().RemoveCalibrationSettings(kFirst));
    const std::optional<IndexRepair> notice = CalibrationRecordTool::TakeIndexRepair();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->error, EACCES);
    // Nothing is set aside, since the content may well be whole.
    EXPECT_TRUE(notice->aside_path.isEmpty());
    // The same obstacle, met again, is not announced a second time.
    std::ignore = Listed();
    EXPECT_FALSE(CalibrationRecordTool::TakeIndexRepair());
  }
  ASSERT_TRUE(QFile(index).setPermissions(QFile::ReadOwner | QFile::WriteOwner));
  EXPECT_EQ(ReadFile(index), whole);
  // Neither a copy nor a temporary file may remain beside the index.
  EXPECT_EQ(QDir(InHistory("")).entryList({"tl_record.ini*"}), QStringList{"tl_record.ini"});
  EXPECT_EQ(QDir(InHistory("Record")).entryList(QDir::Files).size(), 2);
  const std::vector<Record> listed = Listed();
  ASSERT_EQ(listed.size(), 2U);
  EXPECT_TRUE(listed[0].is_whole && listed[1].is_whole);
}

TEST(History, ChangesNoDamagedIndexThatItCannotKeepAside) {
  ASSERT_TRUE(Store(kFirst) && Store(kSecond));
  const QByteArray damaged = RandomBytes(300);
  WriteFile(InHistory("tl_record.ini"), damaged);
  std::ignore = CalibrationRecordTool::TakeIndexRepair();
  // The hook returns an error number to make a step fail, or 0 to let it proceed. Here each write
  // of a copy fails, while the index itself could be written.
  const Platform::WriteFault before = Platform::SetWriteFault(
      [](const QString& path, WriteStep) { return path.contains(".damaged-") ? EACCES : 0; });

  EXPECT_THAT(ListedTimes(), ElementsAre(kFirst, kSecond));
  // Both would rewrite the index and so destroy the damaged content, which has no copy yet. They
  // refuse, although listing still works from the detail files.
  EXPECT_FALSE(CalibrationRecordTool().RemoveCalibrationSettings(kFirst));
  EXPECT_FALSE(Store("2025-01-01 000000"));
  const std::optional<IndexRepair> repair = CalibrationRecordTool::TakeIndexRepair();
  ASSERT_TRUE(repair);
  EXPECT_FALSE(repair->is_repaired);
  EXPECT_TRUE(repair->aside_path.isEmpty());
  EXPECT_THAT(ListedTimes(), ElementsAre(kFirst, kSecond));
  EXPECT_FALSE(CalibrationRecordTool::TakeIndexRepair());
  EXPECT_EQ(ReadFile(InHistory("tl_record.ini")), damaged);
  EXPECT_FALSE(QFile::exists(DetailFile("2025-01-01 000000")));

  Platform::SetWriteFault(before);
  // Once copies can be written the next listing repairs the index, and this new outcome is
  // announced although the failure was already reported.
  EXPECT_THAT(ListedTimes(), ElementsAre(kFirst, kSecond));
  const std::optional<IndexRepair> later = CalibrationRecordTool::TakeIndexRepair();
  ASSERT_TRUE(later);
  EXPECT_TRUE(later->is_repaired);
  EXPECT_EQ(ReadFile(later->aside_path), damaged);
}

TEST(History, LeavesADamagedIndexWholeWhereverItsRepairIsCutShort) {
  const QString index = InHistory("tl_record.ini");
  ASSERT_TRUE(Store(kFirst) && Store(kSecond));
  // Cuts into the entry of kSecond and leaves that of kFirst whole, which the flags at the end of
  // each round confirm.
  const QByteArray damaged = ReadFile(index).chopped(40);
  std::ignore = CalibrationRecordTool::TakeIndexRepair();
  // Eight rounds: each of the four steps of a write fails once for the copy and once for the new
  // index.
  for (const bool fails_the_copy : {true, false}) {
    for (const WriteStep step :
         {WriteStep::Open, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
      SCOPED_TRACE(testing::Message()
                   << "copy " << fails_the_copy << " step " << static_cast<int>(step));
      WriteFile(index, damaged);
      // The hook refers to the loop variables, so it is taken out again within the round.
      const Platform::WriteFault before =
          Platform::SetWriteFault([&](const QString& path, WriteStep at) {
            const bool is_copy = path.contains(".damaged-");
            return at == step && is_copy == fails_the_copy ? ENOSPC : 0;
          });
      const std::vector<Record> listed = Listed();
      Platform::SetWriteFault(before);

      EXPECT_THAT(listed.size(), 2U);
      EXPECT_EQ(ReadFile(index), damaged);
      const std::optional<IndexRepair> repair = CalibrationRecordTool::TakeIndexRepair();
      ASSERT_TRUE(repair);
      EXPECT_FALSE(repair->is_repaired);
      // The copy is made first. If it fails there is no path to report; if the index fails, the
      // copy already exists and is named.
      EXPECT_EQ(repair->aside_path.isEmpty(), fails_the_copy);
      EXPECT_EQ(QFileInfo::exists(repair->aside_path), !fails_the_copy);

      // Hidden files are included to catch temporary ones. Copies from earlier rounds pile up, so
      // any number of them is allowed.
      const QStringList names = QDir(Platform::UserFolders::Configuration())
                                    .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
      for (const QString& name : names) {
        EXPECT_TRUE(name == "tl_record.ini" || name == "tl_record.key" ||
                    name.startsWith("tl_record.ini.damaged-"))
            << name.toStdString();
      }

      // Without the fault the same damaged index is now repaired, so the interrupted attempt has
      // not stood in the way.
      const std::vector<Record> after = Listed();
      ASSERT_EQ(after.size(), 2U);
      EXPECT_TRUE(after[0].is_whole);
      EXPECT_FALSE(after[1].is_whole);
      const std::optional<IndexRepair> repaired = CalibrationRecordTool::TakeIndexRepair();
      ASSERT_TRUE(repaired && repaired->is_repaired);
      EXPECT_EQ(ReadFile(repaired->aside_path), damaged);
    }
  }
}

TEST(History, ListsNothingFromAnIndexWithAValueThatIsNotTextInAnyForm) {
  // No detail files exist here, so a refused entry cannot come back from them under its name.
  for (const QByteArray& value : kValuesOtherThanText) {
    const QByteArray index = "[odd]\nsensor_name=" + value + "\n";
    WriteFile(InHistory("tl_record.ini"), index);
    EXPECT_THAT(ListedTimes(), testing::Not(testing::Contains("odd"))) << value.toStdString();
    // Kept as it was, aside.
    const std::optional<IndexRepair> repair = CalibrationRecordTool::TakeIndexRepair();
    ASSERT_TRUE(repair);
    EXPECT_EQ(ReadFile(repair->aside_path), index);
  }
}

}  // namespace
