// The history. A detail is given as plain text and sealed here, or no change would pass the cipher.

#include <QAbstractButton>
#include <QDir>
#include <QTabWidget>
#include <tuple>

#include "Calibration/Algorithm/CalibrationAlgorithm.h"
#include "Calibration/ICCProfile/CalibrationResult.h"
#include "Calibration/Record/RecordCipher.h"
#include "Calibration/Record/RecordIndex.h"
#include "Calibration/Record/RecordJson.h"
#include "Calibration/monitor/MonitorManager.h"
#include "Pellucor/Dialog/FormImportPage.h"
#include "Pellucor/Dialog/Result/DeltaEReport.h"
#include "Pellucor/Dialog/Result/FormNewResultPage.h"
#include "Platform/UserFolders.h"
#include "tests/fuzz/Readers/Readers.h"
#include "tests/fuzz/Readers/Support.h"
#include "tests/support/Bench/OnBench.h"
#include "tests/support/Gui/Child.h"
#include "tests/support/Gui/ModalScript.h"
#include "tests/support/Paths.h"
#include "tests/support/Record/SampleRecord.h"

namespace Fuzz {
namespace {

using Record = CalibrationRecordTool::CalibrationRecord;

// Serves as the time in index and detail, as the name of the detail's file, and as the text that
// PutDetail seals it under. These have to agree, or an index entry would not lead to its detail.
constexpr char kTime[] = "2024-05-06 070809";
// SmallRecord names this file as the record's profile, and ReadRecordIntoPages puts an empty file
// there before the import.
constexpr char kProfilePath[] = "record.icc";
// Between the index and the detail of one input.
constexpr char kSeparator = '\f';

QString HistoryPath(const QString& name) {
  return Platform::UserFolders::Configuration() + '/' + name;
}

// Few readings, so that the fuzzer's changes fall on every kind of value.
Record SmallRecord(CalibrationType type, int gamma_code) {
  // Black, mid grey, white and the three primaries: six patches, so a seed stays short yet holds
  // neutral as well as saturated colours.
  CalibrationTarget target = SampleTarget(type);
  target.SetTargetGamma(gamma_code, 2.2);
  target.p_verification_pattern_->patterns = {{0, 0, 0}, {0.5, 0.5, 0.5}, {1, 1, 1},
                                              {1, 0, 0}, {0, 1, 0},       {0, 0, 1}};
  Record record = SampleRecord(target);
  // Both copies are set. LoadDetail takes a detail with an empty time as refused, so a seed
  // without it would not pass its own reader.
  record.calibration_time = record.detail.calibration_time = kTime;
  record.record_name = kProfilePath;
  // One row for each channel, each with three points. A record without a vcgt keeps the detail as
  // SampleRecord made it.
  if (record.vcgt) record.detail.vcgt_data = {{0, 0.5, 1}, {0, 0.4, 0.9}, {0, 0.6, 1}};
  return record;
}

// The richest sample: besides the patches it holds a uniformity grid and the scaler curves, so the
// detail's JSON has these parts for the fuzzer to change.
Record HardwareRecord() {
  Record record = SmallRecord(CalibrationType::Hardware, ColorSupport::kGammaDicom);
  record.target.SetUniformityMode(CalibrationEnum::UniformityMode::Grid3x3);
  UniformityResultData& grid = record.detail.measurement_data.uniformity_result;
  grid.reference_measure_data_ = {{{{95, 100, 109}, {1, 1, 1}}}};
  // Nine cells for the 3x3 mode set above, each a copy of the reference reading. Mode and count
  // have to match if the seed is to describe a complete grid.
  grid.fogra_measure_data_vector_.assign(9, grid.reference_measure_data_);

  // A bent line, with 0.5 going to 0.2, given for red, green and blue alike. A straight one would
  // put 0.5 at 0.5.
  const CurveTable line{{0, 0.5, 1}, {0, 0.2, 1}};
  ScalarCalibrationData& scaler = record.detail.scalar_data;
  CalibrationAlgorithm::CalculatePostGammaData(0, scaler.red_gamma, scaler.green_gamma,
                                               scaler.blue_gamma, true, line, line, line);
  return record;
}

// Gives the target's gamma as a table of three points instead of an exponent, so that the code for
// user curves is reached too.
Record TableCurveRecord() {
  Record record = SmallRecord(CalibrationType::Verification, ColorSupport::kGammaUser);
  record.target.user_target_color_space_.gamma = {
      GammaValue::kUserCurve, GammaValue::Rows(3, {0, 0.5, 1}), GammaValue::Rows(3, {0, 0.2, 1})};
  return record;
}

// Built on the first call and shared from then on. It is const, so a reader that loads a detail
// into a sample works on a copy. ReadRecordIndex inserts the last one.
const std::vector<Record>& Samples() {
  static const std::vector kSamples{HardwareRecord(),
                                    SmallRecord(CalibrationType::Software, ColorSupport::kGamma220),
                                    TableCurveRecord()};
  return kSamples;
}

QByteArray DetailOf(const Record& record) { return RecordJson::Encode(record.detail); }

// The index can only be had as a file here, so it is saved in the working folder and read back as
// bytes.
QByteArray IndexOf(const Record& record) {
  RecordIndex index;
  index.Add(record);
  Require(index.Save("seed.ini"), "an index is written");
  return ReadFile("seed.ini");
}

// ReadRecordIntoPages splits at the same separator: piece 0 is the index and piece 1 the detail.
// An input without a separator leaves the detail empty, and anything after a second one is
// ignored.
QByteArray IndexAndDetailOf(const Record& record) {
  return IndexOf(record) + kSeparator + DetailOf(record);
}

// The encoder is a template argument, so each instance is a plain function without state, which a
// constexpr Reader can point to. It gives one seed for each sample, in their order.
template <QByteArray (*Encode)(const Record&)>
QByteArrayList Seeds() {
  QByteArrayList seeds;
  for (const Record& record : Samples()) seeds << Encode(record);
  return seeds;
}

// Places the input where the history looks for the detail of a record made at kTime. The folder
// has to exist before the key and the file are written.
void PutDetail(const QByteArray& json) {
  QDir().mkpath(HistoryPath("Record"));
  const QByteArray key = RecordCipher::ReadOrMakeKey(HistoryPath("tl_record.key")).value();
  // Tried on the plain bytes before they are sealed: whatever the fuzzer sends, the cipher has to
  // turn it down. Only then is the same input wrapped, with the same key and time, to get at the
  // JSON behind it.
  Require(!RecordCipher::Open(json, key, kTime), "a file that was not sealed is refused");
  PutFile(HistoryPath(QString("Record/%1.dat").arg(kTime)),
          RecordCipher::Seal(json, key, kTime).value());
}

// A damaged index is kept aside, which would fill the disk in a long run.
std::vector<Record> RecordsOf(const QByteArray& index) {
  QDir folder(Platform::UserFolders::Configuration());
  for (const QString& aside : folder.entryList({"tl_record.ini.damaged-*"})) folder.remove(aside);
  PutFile(HistoryPath("tl_record.ini"), index);
  std::vector<Record> records = CalibrationRecordTool().GetCalibrationRecords();
  std::ignore = CalibrationRecordTool::TakeIndexRepair();
  return records;
}

bool LoadDetail(Record& record) {
  // Emptied first, so that what UseDetail sees comes from the file and not from the sample. The
  // time tells whether loading worked, since a cleared detail has none.
  record.detail = {};
  return !record.GetCalibrationRecordResult().calibration_time.isEmpty();
}

// Computes what a result page and an export need and drops the results. Odd numbers may come out;
// what counts is that nothing crashes or throws.
void UseDetail(const Record& record) {
  const RecordMeasurementData& data = record.detail.measurement_data;
  std::ignore = BuildDeltaEReportHtml(data.result, kXyzColumns | kLabColumns, kDeltaE2000);
  std::ignore = CalculateDeltaEStatistics(data.result, kDeltaE2000);
  std::ignore =
      UniformityCellTexts(data.uniformity_result, record.target.GetUserTargetColorSpace().white,
                          record.target.GetUniformityMode(), FograResultData::White, kDeltaE2000);
  CalibrationResult result;
  result.use_vcgt = record.vcgt;
  result.calibration_record = record;
  // A damaged detail may well give no profile, so a false answer here is no failure. The file is
  // written only if there is one.
  if (result.GenerateICCProfile()) std::ignore = result.icc_profile.Write(L"copy.icc");
}

// The samples share kTime, so one sealed file serves all three, and the same detail meets a
// hardware, a software and a verification target. The first sample that cannot load it ends the
// reading as refused.
bool ReadRecordFile(const QByteArray& bytes) {
  PutDetail(bytes);
  for (Record record : Samples()) {
    if (!LoadDetail(record)) return false;
    UseDetail(record);
  }
  return true;
}

// Targets are stored in the index, so they can be used without any detail. The input counts as
// accepted if at least one record came out of it.
bool ReadRecordIndex(const QByteArray& bytes) {
  const std::vector<Record> records = RecordsOf(bytes);
  for (const Record& record : records) UseTarget(record.target);
  if (IsSampled(bytes)) {
    CalibrationRecordTool history;
    Require(history.InsertCalibrationSettings(Samples().back(), kProfilePath),
            "a damaged index takes a new record");
    // If two records could be read from the damaged index, three have to be there after the
    // insertion. A lower count would mean that saving had dropped old ones.
    Require(history.GetCalibrationRecords().size() == records.size() + 1,
            "a new record leaves the others in the index");
  }
  return !records.empty();
}

void ShowResultPage(const Record& record) {
  FormNewResultPage page(record.target.GetVerificationPatternType(),
                         record.target.GetUniformityMode());
  page.SetCalibrationRecord(record);
  page.show();
  auto* p_tabs = page.findChild<QTabWidget*>();
  // A tab widget paints just its current page, so each tab is brought to the front before the
  // grab, which forces the painting.
  for (int tab = 0; tab < p_tabs->count(); ++tab) {
    p_tabs->setCurrentIndex(tab);
    page.grab();
  }
  // Clicked after the record is set, so the change to Luv meets the record's data and not an empty
  // page.
  Child<QAbstractButton>(page, "radiobutton_Luv").click();
}

void Import(const Record& record, const std::string& model) {
  const auto p_monitors = std::make_shared<MonitorManager>();
  Require(p_monitors->InitMonitor(true), "the bench has a monitor");
  MonitorCalibrationInfo monitor;
  monitor.model_name = QString::fromStdString(model);
  FormImportPage page(p_monitors);
  page.SetCalibrationRecord(record, monitor);
  // Has to exist before the click: a modal dialog would hold click() until someone answers it.
  const ModalScript user;
  Child(page, "pushbutton_import_yes").click();
}

// Slow beside the two above, but it paints the record and writes it into a monitor.
bool ReadRecordIntoPages(const QByteArray& bytes) {
  // Made first and kept to the end, because the import needs its monitor and the last check reads
  // that monitor's state.
  const OnBench bench("compact.ini");
  const QByteArrayList files = bytes.split(kSeparator);
  PutDetail(files.value(1));
  PutFile(kProfilePath, {});
  std::vector<Record> records = RecordsOf(files.value(0));
  // The detail is loaded into the first record of the index only, and that record then goes to
  // both pages.
  if (records.empty() || !LoadDetail(records.front())) return false;

  ShowResultPage(records.front());
  Import(records.front(), bench.GetMonitor().Settings().model);
  Require(!bench.GetMonitor().State().osd_locked, "an import leaves the OSD unlocked");
  return true;
}

}  // namespace

// Seeds and reader have to agree on the form: the detail alone, the index alone, or both with the
// separator between them.
constexpr Reader kRecordFile{"record-file", Form::Text, Seeds<DetailOf>, ReadRecordFile};
constexpr Reader kRecordIndex{"record-index", Form::Text, Seeds<IndexOf>, ReadRecordIndex};
constexpr Reader kRecordPages{"record-pages", Form::Text, Seeds<IndexAndDetailOf>,
                              ReadRecordIntoPages};

}  // namespace Fuzz
