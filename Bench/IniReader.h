// Checked access to the values of a bench file. The first thing found wrong is kept as the error.
#pragma once

#include <QMap>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace Bench {

class IniReader {
 public:
  struct Range {
    double lowest;
    double highest;
  };

  explicit IniReader(const QString& path);

  // Empty while all is well.
  [[nodiscard]] const QString& Error() const { return error_; }

  // The keys below are looked up in this section. False when the file has no key in it.
  bool EnterSection(const QString& section);

  // A key without a fallback must be there.
  QString Text(const QString& key, const std::optional<QString>& fallback = {});
  // True for `yes`.
  bool Choice(const QString& key, const QString& yes, const QString& no, bool fallback);

  template <typename Number, std::size_t kCount>
  std::array<Number, kCount> Numbers(const QString& key, Range range,
                                     const std::optional<QString>& fallback = {}) {
    const std::vector<double> values =
        Parse(key, Text(key, fallback), kCount, range, std::is_integral_v<Number>);
    std::array<Number, kCount> numbers{};
    std::copy(values.begin(), values.end(), numbers.begin());
    return numbers;
  }

  void Require(bool condition, const QString& key, const QString& complaint);
  // Complains of any key that was not asked for.
  void RequireAllRead();

 private:
  // Empty when the text is not as asked.
  std::vector<double> Parse(const QString& key, const QString& text, std::size_t count, Range range,
                            bool are_whole);

  QMap<QString, QString> unread_;  // By "section/key".
  QString section_;
  QString error_;
};

}  // namespace Bench
