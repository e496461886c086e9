// The text of the AT protocol: acknowledgement, fields and numbers, whatever the process's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessaline {

// "OK\n" anywhere, even behind a zero byte.
bool IsAcknowledged(std::string_view reply);

// The runs of characters between delimiters, up to the first zero byte. A limit of 0 is none.
std::vector<std::string> ParseReplyFields(std::string_view text, std::string_view delimiters,
                                          int32_t limit);

// True when the reply is acknowledged and has `count` fields.
bool CheckReplyFields(std::vector<std::string>& fields, int32_t count, std::string_view reply,
                      std::string_view delimiters);

// Each reads the number that a field begins with, and gives nothing when there is none. An integer
// keeps its low 32 bits.
std::optional<uint32_t> ParseInteger(std::string_view field, int base);
std::optional<double> ParseFloating(std::string_view field);

// Six decimals after a point.
std::string FormatFixed(double value);
// Two upper-case digits.
std::string FormatHex(uint8_t value);

}  // namespace Tessaline
