// The kinds of data that a tag of an ICC profile can hold, one class per ICC type.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Calibration/Color/ColorRecords.h"

// A four-character ICC tag or type signature. A literal converts to it: GetTag("wtpt").
struct IccSignature {
  constexpr explicit IccSignature(std::uint32_t code) : value(code) {}
  constexpr IccSignature(const char (&text)[5]) {  // NOLINT(google-explicit-constructor)
    for (int i = 0; i < 4; ++i) value = value << 8U | static_cast<std::uint8_t>(text[i]);
  }
  constexpr bool operator==(const IccSignature&) const = default;
  constexpr bool operator<(const IccSignature& other) const { return value < other.value; }

  std::uint32_t value = 0;
};

class TagDataEntry {
 public:
  virtual ~TagDataEntry() = default;
  [[nodiscard]] IccSignature GetType() const { return type_; }

 protected:
  explicit TagDataEntry(IccSignature type) : type_(type) {}

 private:
  IccSignature type_;
};

// 'XYZ ': a list of tristimulus values.
class XYZDataEntry : public TagDataEntry {
 public:
  explicit XYZDataEntry(std::vector<TL::XYZ> values)
      : TagDataEntry("XYZ "), values_(std::move(values)) {}
  [[nodiscard]] const std::vector<TL::XYZ>& GetXYZ() const { return values_; }

 private:
  std::vector<TL::XYZ> values_;
};

// What the two types that hold a plain list of numbers have in common.
class NumberListDataEntry : public TagDataEntry {
 public:
  [[nodiscard]] const std::vector<double>& GetCurve() const { return values_; }

 protected:
  NumberListDataEntry(IccSignature type, std::vector<double> values)
      : TagDataEntry(type), values_(std::move(values)) {}

 private:
  std::vector<double> values_;
};

// 'curv': no value is the identity, one value a gamma exponent, more a table from 0 to 1.
// A parametric ('para') curve is never a CurveDataEntry.
class CurveDataEntry : public NumberListDataEntry {
 public:
  explicit CurveDataEntry(std::vector<double> values)
      : NumberListDataEntry("curv", std::move(values)) {}
};

// 'sf32': for the 'chad' tag, the nine values of a matrix row by row.
class S15Fixed16ArrayDataEntry : public NumberListDataEntry {
 public:
  explicit S15Fixed16ArrayDataEntry(std::vector<double> values)
      : NumberListDataEntry("sf32", std::move(values)) {}
};

// The 8-bit texts of version 2: type 'desc' for a description, 'text' for the copyright.
class TextDescriptionDataEntry : public TagDataEntry {
 public:
  explicit TextDescriptionDataEntry(IccSignature type = "desc") : TagDataEntry(type) {}
  void SetDescription(std::string text) { text_ = std::move(text); }
  [[nodiscard]] const std::string& GetDescription() const { return text_; }

 private:
  std::string text_;
};

// 'mluc': the texts of version 4, one record per language and country.
class MultiLocalizedUnicodeDataEntry : public TagDataEntry {
 public:
  struct Record {
    std::string language;  // Two characters, such as "en".
    std::string country;   // Two characters, such as "US".
    std::wstring text;
  };

  explicit MultiLocalizedUnicodeDataEntry(IccSignature type = "mluc") : TagDataEntry(type) {}
  void SetRecords(std::vector<Record> records) { records_ = std::move(records); }
  [[nodiscard]] const std::vector<Record>& GetRecords() const { return records_; }

 private:
  std::vector<Record> records_;
};

// 'vcgt': the red, green and blue curves for the video card, with values from 0 to 1.
class VideoCardGammaDataEntry : public TagDataEntry {
 public:
  using Curves = std::array<std::vector<double>, 3>;

  explicit VideoCardGammaDataEntry(Curves curves)
      : TagDataEntry("vcgt"), curves_(std::move(curves)) {}
  [[nodiscard]] const Curves& GetCurves() const { return curves_; }

 private:
  Curves curves_;
};

// Any other type, kept as the bytes of the whole tag so that it survives being written again.
class RawDataEntry : public TagDataEntry {
 public:
  RawDataEntry(IccSignature type, std::vector<std::uint8_t> bytes)
      : TagDataEntry(type), bytes_(std::move(bytes)) {}
  [[nodiscard]] const std::vector<std::uint8_t>& GetBytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};
