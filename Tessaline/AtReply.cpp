#include "Tessaline/AtReply.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Tessaline {
namespace {

// Takes white space and a sign off the front; true for a minus.
bool TakeSign(std::string_view& field) {
  field.remove_prefix(std::min(field.find_first_not_of(" \t\n\v\f\r"), field.size()));
  const bool negative = field.starts_with('-');
  if (negative || field.starts_with('+')) field.remove_prefix(1);
  return negative;
}

}  // namespace

bool IsAcknowledged(std::string_view reply) { return reply.find("OK\n") != std::string_view::npos; }

std::vector<std::string> ParseReplyFields(std::string_view text, std::string_view delimiters,
                                          int32_t limit) {
  text = text.substr(0, text.find('\0'));
  std::vector<std::string> fields;
  std::size_t start = text.find_first_not_of(delimiters);
  while (start != std::string_view::npos && (limit == 0 || std::ssize(fields) < limit)) {
    const std::size_t end = text.find_first_of(delimiters, start);
    fields.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(delimiters, end);
  }
  return fields;
}

bool CheckReplyFields(std::vector<std::string>& fields, int32_t count, std::string_view reply,
                      std::string_view delimiters) {
  if (!IsAcknowledged(reply)) return false;
  fields = ParseReplyFields(reply, delimiters, count);
  return std::ssize(fields) >= count;
}

std::optional<uint32_t> ParseInteger(std::string_view field, int base) {
  const bool negative = TakeSign(field);
  if (base == 16 && (field.starts_with("0x") || field.starts_with("0X"))) field.remove_prefix(2);
  std::optional<uint32_t> value;
  for (const char& character : field) {
    uint32_t digit = 0;
    if (std::from_chars(&character, &character + 1, digit, base).ec != std::errc()) break;
    value = value.value_or(0) * base + digit;
  }
  return value && negative ? 0 - *value : value;
}

std::optional<double> ParseFloating(std::string_view field) {
  const bool negative = TakeSign(field);
  double value = 0.0;
  const std::errc error = std::from_chars(field.data(), field.data() + field.size(), value).ec;
  // from_chars would also take a second sign, "inf" and "nan".
  if (error != std::errc() || field.starts_with('-') || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

std::string FormatFixed(double value) {
  constexpr int kDecimals = 6;
  // With room for the first digit, the sign and the point.
  char text[std::numeric_limits<double>::max_exponent10 + kDecimals + 3];
  return {text,
          std::to_chars(text, std::end(text), value, std::chars_format::fixed, kDecimals).ptr};
}

std::string FormatHex(uint8_t value) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

}  // namespace Tessaline
