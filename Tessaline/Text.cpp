/*
 * Converts between bytes and wide text by bit arithmetic alone, and formats bytes as hexadecimal.
 * DecodeUtf8 checks its work by encoding it again, so a change to EncodeUtf8 also changes which
 * input counts as valid.
 */
#include "Tessaline/Text.h"

#include <bit>

namespace Tessaline {
namespace {

constexpr int kBitsPerTrailByte = 6;

int TrailBytes(char32_t code) {
  return code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
}

bool IsCharacter(char32_t code) { return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF); }

}  // namespace

std::wstring Widen(std::string_view bytes) {
  std::wstring text;
  // Without the cast, a byte such as 0xE9 would be sign-extended where char is signed.
  for (const char byte : bytes) text += static_cast<uint8_t>(byte);
  return text;
}

std::wstring DecodeUtf8(std::string_view bytes) {
  std::wstring text;
  for (std::size_t at = 0; at < bytes.size();) {
    const auto lead = static_cast<uint8_t>(bytes[at++]);
    const int ones = std::countl_one(lead);
    // The leading ones give the sequence length: 0xE2 has three, so the mask 0x0F leaves 2.
    char32_t code = lead & (0x7F >> ones);
    for (int i = 1; i < ones && at < bytes.size(); ++i) {
      code = code << kBitsPerTrailByte | (bytes[at++] & 0x3F);
    }
    // A 16-bit wchar_t cuts off codes above 0xFFFF; the comparison below then fails and the bytes
    // are widened.
    text += static_cast<wchar_t>(code);
  }
  // Every malformed, overlong or cut-off sequence shows by not encoding back to itself.
  return EncodeUtf8(text) == bytes ? text : Widen(bytes);
}

std::string EncodeUtf8(std::wstring_view text) {
  constexpr uint8_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (const wchar_t character : text) {
    const char32_t code = IsCharacter(character) ? character : U'\uFFFD';
    int trail = TrailBytes(code);
    // For U+20AC, trail is 2: 0xE0 | 2 gives 0xE2, then 0x82 and 0xAC follow.
    bytes += static_cast<char>(kLeadMarks[trail] | code >> kBitsPerTrailByte * trail);
    while (trail-- > 0)
      bytes += static_cast<char>(0x80 | (code >> kBitsPerTrailByte * trail & 0x3F));
  }
  return bytes;
}

std::wstring ToHexString(std::span<const uint8_t> bytes) {
  std::wstring text;
  for (const uint8_t byte : bytes) text += (text.empty() ? L"" : L", ") + ToHexString(byte);
  return text;
}

std::wstring ToHexString(uint8_t byte) {
  constexpr std::wstring_view kDigits = L"0123456789abcdef";
  return {L'0', L'x', kDigits[byte >> 4], kDigits[byte & 0x0F]};
}

}  // namespace Tessaline
