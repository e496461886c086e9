/*
 * Turns a record into a map of keys and texts, and such a map back into a record. Both directions
 * walk the same list in VisitFields, and the type of each field picks the ToText or Parse
 * overload. Decode starts from a default record and overwrites what can be read; then it drops
 * values that later code can't use, and last derives the rest of the target. That order matters,
 * because the target gamma is built from the fields that were just checked.
 */
#include "Calibration/Record/RecordFields.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "Calibration/Algorithm/UniformityGrid.h"
#include "Calibration/Record/TargetResult.h"

namespace {

using Record = CalibrationRecordTool::CalibrationRecord;

// Integers and enums share one stored form, a decimal int. A double is not a Code and goes to its
// own overload, so it keeps its fraction.
template <typename T>
concept Code = std::is_integral_v<T> || std::is_enum_v<T>;

QString ToText(const QString& text) { return text; }
QString ToText(Code auto code) { return QString::number(static_cast<int>(code)); }
// The shortest text that reads back as the same double: 0.1 is stored as "0.1", and no precision
// is lost between saves.
QString ToText(double number) {
  return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

QString ToText(const std::vector<double>& numbers) {
  QStringList texts;
  for (const double number : numbers) texts << ToText(number);
  return texts.join(' ');
}

// Numbers are parted by spaces and rows by bars: {{1, 2.2}, {3}} becomes "1 2.2|3".
QString ToText(const GammaValue::Rows& rows) {
  QStringList texts;
  for (const std::vector<double>& row : rows) texts << ToText(row);
  return texts.join('|');
}

// A colour is "x y Y". One without luminance has no chromaticity and is stored as zeros.
QString ToText(const TL::XYZ& color) {
  const TL::Yxy stored = color.Y == 0.0 ? TL::Yxy{} : XYZToYxy(color);
  return ToText(std::vector{stored.x, stored.y, stored.Y});
}

void Parse(const QString& text, QString& field) { field = text; }

template <Code T>
void Parse(const QString& text, T& field) {
  bool is_number = false;
  const int code = text.toInt(&is_number);
  if (is_number) field = static_cast<T>(code);
}

void Parse(const QString& text, double& field) {
  bool is_number = false;
  const double number = text.toDouble(&is_number);
  if (is_number && std::isfinite(number)) field = number;
}

// Adds to the list, so it needs an empty one, as the row and colour overloads pass. An item that
// can't be read stays as 0 and the others keep their places: "1 x 3" gives 1, 0, 3.
void Parse(const QString& text, std::vector<double>& field) {
  for (const QString& item : text.split(' ', Qt::SkipEmptyParts)) Parse(item, field.emplace_back());
}

void Parse(const QString& text, GammaValue::Rows& field) {
  field.clear();
  // Splitting an empty text would give one empty row instead of none.
  if (text.isEmpty()) return;
  for (const QString& row : text.split('|')) Parse(row, field.emplace_back());
}

void Parse(const QString& text, TL::XYZ& field) {
  std::vector<double> xyY;
  Parse(text, xyY);
  // The text has Y last but the struct takes it first: "0.3 0.4 50" is passed as {50, 0.3, 0.4}.
  // The conversion divides by y, so a y of 0, as in the zeros stored for a colour without
  // luminance, leaves the field unchanged.
  if (xyY.size() == 3 && xyY[1] != 0.0) field = YxyToXYZ({xyY[2], xyY[0], xyY[1]});
}

void VisitColorSpace(const QString& name, auto& space, const auto& visit) {
  visit(name + "_red", space.red);
  visit(name + "_green", space.green);
  visit(name + "_blue", space.blue);
  visit(name + "_white", space.white);
  visit(name + "_curve_type", space.gamma.type);
  visit(name + "_curve_params", space.gamma.params);
  visit(name + "_curve_table", space.gamma.table);
}

// The one list of keys, for writing and for reading.
void VisitFields(auto& record, const auto& visit) {
  // These keys are the stored format. When one is added or renamed, groups written earlier lack
  // it: they still decode, with the default in that field, but are marked as not whole. Both
  // `record` and `visit` are generic so that Encode can pass a const record and Decode a writable
  // one.
  visit("profile_name", record.profile_name);
  visit("record_name", record.record_name);
  visit("monitor_name", record.monitor_name);
  visit("monitor_sn", record.monitor_sn);
  visit("vendor_id", record.vendor_id);
  visit("product_id", record.product_id);
  visit("sensor_name", record.sensor_name);
  visit("sensor_sn", record.sensor_sn);
  visit("max_luminance", record.max_luminance);
  visit("min_luminance", record.min_luminance);
  visit("vcgt", record.vcgt);

  auto& target = record.target;
  visit("calibration_type", target.calibration_type_);
  visit("calibration_mode", target.calibration_mode_);
  visit("target_luminance", target.target_luminance_);
  visit("measured_white_luminance", target.measured_white_luminance_);
  visit("brightness", target.brightness_);
  visit("gamma_type", target.gamma_type_);
  visit("gamma_value", target.gamma_value_);
  visit("uniformity_mode", target.uniformity_mode_);
  visit("gamut_type", target.gamut_type_);
  visit("white_point_type", target.white_point_type_);
  visit("chromatic_adaptation", target.chromatic_adaptation_method_);
  visit("icc_version", target.icc_version_);
  visit("test_pattern", target.verification_pattern_type_);
  VisitColorSpace("user", target.user_target_color_space_, visit);
  VisitColorSpace("actual", target.actual_target_color_space_, visit);
  VisitColorSpace("panel", target.panel_color_space_, visit);
}

// The formula curves throw when their parameters are missing, and the pages size their grids by the
// uniformity mode.
void DropUnusableValues(CalibrationTarget& target) {
  for (Gamut* p_space : {&target.user_target_color_space_, &target.actual_target_color_space_,
                         &target.panel_color_space_}) {
    const GammaValue& curve = p_space->gamma;
    const bool is_formula = curve.type != GammaValue::kLut && curve.type != GammaValue::kUserCurve;
    // The whole curve goes back to its default, type included, because a formula type without its
    // two parameters is what would throw.
    if (is_formula && (curve.params.empty() || curve.params[0].size() < 2)) p_space->gamma = {};
  }
  if (GetUniformityColumnCount(target.uniformity_mode_) == 0) {
    target.uniformity_mode_ = CalibrationEnum::UniformityMode::Off;
  }
  target.brightness_ = std::clamp(target.brightness_, 0, 100);
}

// Fills in what follows from the stored fields.
void CompleteTarget(Record& record) {
  CalibrationTarget& target = record.target;
  target.monitor_info_.model_name = record.monitor_name;
  target.monitor_info_.serial_number = record.monitor_sn;
  target.monitor_info_.manufacturer_id = record.vendor_id;
  target.monitor_info_.product_id = record.product_id;
  // Parse wrote the pattern type straight into its field, so it is passed through the setter here.
  target.SetVerificationPattern(target.GetVerificationPatternType());
  CreateTargetGammaInRange(target, record.max_luminance, record.min_luminance);
}

}  // namespace

namespace RecordFields {

QDateTime ParseTime(const QString& text) {
  // Taken as UTC only because there no hour is skipped or repeated.
  const QDateTime time(QDate::fromString(text.left(10), "yyyy-MM-dd"),
                       QTime::fromString(text.mid(11), "hhmmss"), Qt::UTC);
  // Writing the time back and comparing catches what the two cuts miss. With a "T" in place of the
  // space, both parts still parse, as the character at position 10 is skipped, but the text
  // written back has a space and differs. The C locale keeps the digits plain for any user.
  return QLocale::c().toString(time, kTimeFormat) == text ? time : QDateTime();
}

Fields Encode(const Record& record) {
  Fields fields;
  // The calibration time is not among the fields; it names the group instead.
  VisitFields(record, [&](const QString& key, const auto& field) { fields[key] = ToText(field); });
  return fields;
}

bool IsWhole(const Fields& fields) {
  // The visited keys don't depend on the values, so a default record yields the full list, and it
  // is built only once. Extra keys in a group do no harm.
  static const QList<QString> kKeys = Encode(Record()).keys();
  return std::ranges::all_of(kKeys, [&](const QString& key) { return fields.contains(key); });
}

Record Decode(const QString& calibration_time, const Fields& fields) {
  Record record;
  record.calibration_time = calibration_time;
  // Tells only that the keys are present: a field whose text can't be parsed still counts here and
  // keeps its default.
  record.is_whole = IsWhole(fields);
  VisitFields(record, [&](const QString& key, auto& field) {
    if (fields.contains(key)) Parse(fields[key], field);
  });
  DropUnusableValues(record.target);
  CompleteTarget(record);
  return record;
}

}  // namespace RecordFields
