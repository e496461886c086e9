/*
 * Turns a capability string into a set of VCP codes. Parse finds the opening of the vcp list and
 * walks to the bracket that closes it, recording the two-digit hexadecimal codes at depth zero and
 * stepping over the bracketed values.
 */
#include "Calibration/monitor/CapabilityList.h"

#include <QRegularExpression>
#include <charconv>

namespace {

// What follows "vcp(". Monitors are careless about the brackets around it, so those are not read.
std::string_view AfterVcpOpening(std::string_view text) {
  static const QRegularExpression kOpening("vcp *\\(", QRegularExpression::CaseInsensitiveOption);
  const auto match =
      kOpening.match(QString::fromLatin1(text.data(), static_cast<int>(text.size())));
  // Latin-1 makes one character of each byte, so the end of the match is also an offset into text.
  return match.hasMatch() ? text.substr(match.capturedEnd()) : std::string_view();
}

std::optional<std::uint8_t> LeadingCode(std::string_view text) {
  const std::string_view digits = text.substr(0, 2);
  std::uint8_t code = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
  // Both characters must be hexadecimal digits; a lone digit yields nothing and makes Parse refuse
  // the whole string.
  return result.ptr - digits.data() == 2 ? std::optional(code) : std::nullopt;
}

}  // namespace

std::optional<CapabilityList> CapabilityList::Parse(std::string_view text) {
  if (text.size() > kMaxStringSize) return std::nullopt;

  const std::string_view codes = AfterVcpOpening(text);
  CapabilityList list;
  int depth = 0;  // Brackets after a code hold its values.
  for (std::size_t at = 0; at < codes.size(); ++at) {
    if (codes[at] == '(') {
      ++depth;
    } else if (codes[at] == ')') {
      // At depth zero this bracket closes the list itself: "02 14(05 08) 60)" gives 02, 14 and 60.
      if (depth-- == 0) return list.Count() > 0 ? std::optional(list) : std::nullopt;
    } else if (depth == 0 && !QChar::isSpace(static_cast<unsigned char>(codes[at]))) {
      // This increment and the loop's own step over both digits, so "0210" without a blank gives
      // 02 and 10.
      const auto code = LeadingCode(codes.substr(at++));
      if (!code) return std::nullopt;
      list.codes_.set(*code);
    }
  }
  return std::nullopt;
}
