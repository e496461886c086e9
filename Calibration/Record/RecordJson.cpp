/*
 * Turns a record's detail into compact JSON and back, with a From and a To function for each type
 * that plug into ToArray and ToList. Measurements are stored as raw readings; the comparisons with
 * the target are worked out again on reading, which is why Decode needs the record as well. Only
 * the version can make Decode fail: a missing list comes back empty and a missing reading as NaN,
 * so completeness has to be judged by the caller.
 */
#include "Calibration/Record/RecordJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <limits>

#include "Calibration/Record/TargetResult.h"

namespace {

using Record = CalibrationRecordTool::CalibrationRecord;
using Detail = CalibrationRecordTool::CalibrationRecordDetail;

// Decode refuses any other number, so raising it shuts out the details that are already stored
// unless Decode learns to take both.
constexpr int kFormatVersion = 1;

template <typename List, typename Convert>
QJsonArray ToArray(const List& list, Convert convert) {
  QJsonArray array;
  for (const auto& item : list) array.append(convert(item));
  return array;
}

// The element type follows from what `convert` returns. A value that is missing or not an array
// gives an empty list.
template <typename Convert>
auto ToList(const QJsonValue& array, Convert convert) {
  std::vector<decltype(convert(array))> list;
  for (const auto& item : array.toArray()) list.push_back(convert(item));
  return list;
}

QJsonValue FromNumber(double number) { return number; }

// JSON has no form for a number that is not finite and writes null.
double ToNumber(const QJsonValue& value) {
  // The default also covers a missing value or one of another type, so a lost number shows up as
  // NaN and not as a believable 0.
  return value.toDouble(std::numeric_limits<double>::quiet_NaN());
}

// Base64 keeps a table as one string, with 4 characters for every 3 bytes, where a JSON array
// would spell out each byte as a number.
QJsonValue FromBytes(const std::vector<unsigned char>& bytes) {
  const QByteArray raw(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
  return QString::fromLatin1(raw.toBase64());
}

std::vector<unsigned char> ToBytes(const QJsonValue& value) {
  const QByteArray raw = QByteArray::fromBase64(value.toString().toLatin1());
  return {raw.begin(), raw.end()};
}

QJsonValue FromGain(const TL::RGB& gain) { return QJsonArray{gain.r, gain.g, gain.b}; }

TL::RGB ToGain(const QJsonValue& value) {
  return {ToNumber(value[0]), ToNumber(value[1]), ToNumber(value[2])};
}

QJsonObject FromReading(const MeasureContext& reading) {
  const auto& [xyz, patch] = reading;
  return {{"rgb", QJsonArray{patch.r, patch.g, patch.b}}, {"xyz", QJsonArray{xyz.X, xyz.Y, xyz.Z}}};
}

MeasureContext ToReading(const QJsonValue& value) {
  const QJsonValue xyz = value["xyz"];
  const QJsonValue rgb = value["rgb"];
  // Unlike the measured values, a missing drive level becomes 0, and one out of range is pulled
  // in: 1.2 becomes 1.
  const auto drive = [&](int index) { return std::clamp(rgb[index].toDouble(), 0.0, 1.0); };
  return {{ToNumber(xyz[0]), ToNumber(xyz[1]), ToNumber(xyz[2])}, {drive(0), drive(1), drive(2)}};
}

QJsonValue FromResult(const ResultData& result) {
  // Only the reading and its white luminance are kept. The other figures are left out because
  // ToMeasurements calculates them again.
  QJsonObject object = FromReading(result.measure_context);
  object["white_luminance"] = result.white_luminance;
  return object;
}

QJsonValue FromPosition(const FograMeasurementData& position) {
  return ToArray(position.measure_contexts, FromReading);
}

FograMeasurementData ToPosition(const QJsonValue& value) { return {ToList(value, ToReading)}; }

QJsonObject FromUniformity(const UniformityResultData& data) {
  return {{"positions", ToArray(data.fogra_measure_data_vector_, FromPosition)},
          {"reference", FromPosition(data.reference_measure_data_)}};
}

UniformityResultData ToUniformity(const QJsonValue& value, const TL::XYZ& white) {
  UniformityResultData data;
  data.fogra_measure_data_vector_ = ToList(value["positions"], ToPosition);
  data.reference_measure_data_ = ToPosition(value["reference"]);
  // Has to come after both sets of readings are filled in, as the result is calculated from them.
  data.CalculateUniformityResult(white);
  return data;
}

QJsonObject FromScaler(const ScalarCalibrationData& data) {
  return {{"matrix", ToArray(data.matrix, FromNumber)},
          {"red_gamma", FromBytes(data.red_gamma)},
          {"green_gamma", FromBytes(data.green_gamma)},
          {"blue_gamma", FromBytes(data.blue_gamma)},
          {"uniformity_gain", ToArray(data.uniformity_gain, FromGain)}};
}

ScalarCalibrationData ToScaler(const QJsonValue& value) {
  ScalarCalibrationData data;
  // The matrix has a fixed size, so the loop runs over the target and not over the JSON: missing
  // entries become NaN and surplus ones are ignored.
  for (int i = 0; i < std::ssize(data.matrix); ++i) data.matrix[i] = ToNumber(value["matrix"][i]);
  data.red_gamma = ToBytes(value["red_gamma"]);
  data.green_gamma = ToBytes(value["green_gamma"]);
  data.blue_gamma = ToBytes(value["blue_gamma"]);
  data.uniformity_gain = ToList(value["uniformity_gain"], ToGain);
  return data;
}

QJsonObject FromVcgt(const VcgtData& data) {
  return {{"red", ToArray(data.red, FromNumber)},
          {"green", ToArray(data.green, FromNumber)},
          {"blue", ToArray(data.blue, FromNumber)}};
}

VcgtData ToVcgt(const QJsonValue& value) {
  return {ToList(value["red"], ToNumber), ToList(value["green"], ToNumber),
          ToList(value["blue"], ToNumber)};
}

QJsonObject FromMeasurements(const RecordMeasurementData& data) {
  QJsonObject object{{"result", ToArray(data.result, FromResult)},
                     {"uniformity_measure", FromUniformity(data.uniformity_measure)},
                     {"uniformity_result", FromUniformity(data.uniformity_result)}};
  // Written only when there is a value, so that a missing key means there was no black reading,
  // which is different from a reading of 0.
  if (data.black_luminance) object["black_luminance"] = *data.black_luminance;
  return object;
}

RecordMeasurementData ToMeasurements(const QJsonValue& value, const Record& record) {
  RecordMeasurementData data;
  // A null, as written for a number that is not finite, fails this test too and leaves the black
  // luminance unset instead of NaN.
  if (value["black_luminance"].isDouble())
    data.black_luminance = ToNumber(value["black_luminance"]);

  // Compared as the verification compared them, so that the history shows the run's own figures.
  CalibrationTarget target = record.target;
  // Without a black reading the record's minimum luminance takes its place in the comparison, but
  // `data` still shows that none was measured.
  const double black = data.black_luminance.value_or(record.min_luminance);
  data.result = ToList(value["result"], [&](const QJsonValue& item) {
    return CalculateTargetResultData(true, target, ToReading(item),
                                     ToNumber(item["white_luminance"]), black);
  });
  // Both uniformity sets are judged against the white that the user asked for, not the one
  // actually reached.
  const TL::XYZ& white = target.user_target_color_space_.white;
  data.uniformity_measure = ToUniformity(value["uniformity_measure"], white);
  data.uniformity_result = ToUniformity(value["uniformity_result"], white);
  return data;
}

}  // namespace

namespace RecordJson {

QByteArray Encode(const Detail& detail) {
  // These names are read back one by one in Decode, and a misspelt one would not fail there but
  // give empty or NaN data.
  const QJsonObject root{{"version", kFormatVersion},
                         {"scalar", FromScaler(detail.scalar_data)},
                         {"vcgt", FromVcgt(detail.vcgt_data)},
                         {"measurement", FromMeasurements(detail.measurement_data)}};
  return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<Detail> Decode(const QByteArray& json, const Record& record) {
  const QJsonDocument root = QJsonDocument::fromJson(json);
  // Broken JSON gives a null document whose version is undefined, so this one check turns away
  // unreadable text as well as other versions.
  if (root["version"] != kFormatVersion) return std::nullopt;
  // The time is not in the JSON; it is taken from the record that the caller pairs with this
  // detail.
  return Detail{record.calibration_time, ToScaler(root["scalar"]), ToVcgt(root["vcgt"]),
                ToMeasurements(root["measurement"], record)};
}

}  // namespace RecordJson
