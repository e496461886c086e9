/*
 * Loads all values of an INI file as text under "section/key" and hands them out once each,
 * checked. Text removes a key as it is read, which lets RequireAllRead find the ones nobody asked
 * for. Failures are not thrown: Require records the first, callers carry on with a substitute, and
 * Error must be consulted before the results are used.
 */
#include "Bench/IniReader.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

#include "Platform/IniText.h"
#include "Platform/WholeFile.h"

namespace Bench {
namespace {

constexpr qint64 kMaxFileSize = 1 << 20;

}  // namespace

IniReader::IniReader(const QString& path) {
  const std::optional<QByteArray> bytes = Platform::ReadWholeFile(path, kMaxFileSize);
  if (!bytes) {
    error_ = "cannot be read as a bench file";
    return;
  }
  // QSettings would decode such a value as it sees fit before we could look at it.
  if (Platform::HoldsValueOtherThanText(*bytes)) {
    error_ = "holds a value that is not text";
    return;
  }
  // The checks on the raw bytes have to come before this, while the values are still undecoded.
  const QSettings file(path, QSettings::IniFormat);
  for (const QString& key : file.allKeys()) {
    const QVariant value = file.value(key);
    if (value.type() != QVariant::String && value.type() != QVariant::StringList) {
      error_ = "holds a value that is not text";
      return;
    }
    // QSettings splits a value at its commas.
    unread_[key] = value.toStringList().join(',');
  }
  if (file.status() != QSettings::NoError) error_ = "is not an INI file";
}

bool IniReader::EnterSection(const QString& section) {
  // Set even when the section is absent, so that a complaint about a missing key can name it.
  section_ = section;
  // The slash keeps "monitor" from matching "monitor.2/model". Keys already read no longer count.
  return std::any_of(unread_.keyBegin(), unread_.keyEnd(),
                     [&](const QString& key) { return key.startsWith(section + '/'); });
}

QString IniReader::Text(const QString& key, const std::optional<QString>& fallback) {
  const QString full_key = section_ + '/' + key;
  // Taking the key out means that a second read would get the fallback or a complaint.
  if (unread_.contains(full_key)) return unread_.take(full_key);
  Require(fallback.has_value(), key, "is missing");
  return fallback.value_or(QString());
}

bool IniReader::Choice(const QString& key, const QString& yes, const QString& no, bool fallback) {
  const QString text = Text(key, fallback ? yes : no);
  Require(text == yes || text == no, key, QString("must be %1 or %2").arg(yes, no));
  return text == yes;
}

void IniReader::Require(bool condition, const QString& key, const QString& complaint) {
  if (!condition && error_.isEmpty()) error_ = QString("[%1] %2 %3").arg(section_, key, complaint);
}

void IniReader::RequireAllRead() {
  if (unread_.isEmpty()) return;
  // From "monitor.3/model" this makes section "monitor.3" and key "model", in the form that
  // Require prints.
  section_ = unread_.firstKey().section('/', 0, -2);
  Require(false, unread_.firstKey().section('/', -1), "is not a known section and key");
}

std::vector<double> IniReader::Parse(const QString& key, const QString& text, std::size_t count,
                                     Range range, bool are_whole) {
  std::vector<double> values;
  bool are_valid = true;
  // Empty text still gives one empty word, which is not a number and is refused.
  for (const QString& word : text.simplified().split(' ')) {
    bool is_number = false;
    const double value = word.toDouble(&is_number);
    // The comparisons are false for "nan", so it is refused along with values out of range. A
    // whole number may be written as "3.0".
    are_valid &= is_number && value >= range.lowest && value <= range.highest &&
                 (!are_whole || value == std::trunc(value));
    values.push_back(value);
  }
  are_valid &= values.size() == count;
  // Two whole numbers give "must be 2 whole numbers from 1 to 8192". Ten digits let the largest
  // seed, 4294967295, appear in full.
  Require(are_valid, key,
          QString("must be %1 %2number%3 from %4 to %5")
              .arg(count)
              .arg(are_whole ? "whole " : "", count == 1 ? "" : "s")
              .arg(range.lowest, 0, 'g', 10)
              .arg(range.highest, 0, 'g', 10));
  // Numbers copies the whole result into an array of `count` elements, so a longer list must not
  // get out; an empty one leaves zeros there.
  return are_valid ? values : std::vector<double>();
}

}  // namespace Bench
