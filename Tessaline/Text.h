// Conversions between bytes and wide text that do not depend on the process's locale.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Tessaline {

// One character for each byte.
std::wstring Widen(std::string_view bytes);
// Bytes that are not valid UTF-8 are widened instead.
std::wstring DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(std::wstring_view text);

// "0x01, 0x84"
std::wstring ToHexString(std::span<const uint8_t> bytes);
std::wstring ToHexString(uint8_t byte);

}  // namespace Tessaline
