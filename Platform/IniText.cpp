#include "Platform/IniText.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace Platform {
namespace {

// The escapes that stand for one character; any other character after a backslash is dropped,
// except the digits of a number and a line end.
constexpr std::pair<char, char> kCharacterEscapes[] = {
    {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'},  {'t', '\t'},
    {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'},
};

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
bool IsSpace(char c) { return c == ' ' || c == '\t'; }
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// The value of the digit in that base, or -1.
int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// The first characters of one element of a value once its escapes are resolved: enough of them to
// tell the types of QSettings from a text.
class Element {
 public:
  void Add(char16_t character) {
    if (head_.size() < kHeadSize) head_ += QChar(character);
  }
  [[nodiscard]] bool IsEmpty() const { return head_.isEmpty(); }
  // In a list, any element that begins with one "@" turns the list into one of values.
  [[nodiscard]] bool IsOtherThanText(bool is_in_list) const {
    return head_.startsWith('@') && !head_.startsWith("@@") &&
           (is_in_list || !head_.startsWith("@String("));
  }
  void Clear() { head_.clear(); }

 private:
  static constexpr int kHeadSize = 8;  // The length of "@String(".
  QString head_;
};

// Follows the way QSettings resolves a value, from the first character after its "=" to the end of
// its line. Where it would begin an element with a control character, or with a space after an
// escape that leaves nothing, this counts it as nothing: that can only refuse more.
class ValueScan {
 public:
  ValueScan(const QByteArray& text, int from, int to) : text_(text), i_(from), to_(to) {}

  bool HoldsOtherThanText() {
    SkipSpaces();
    while (i_ < to_) {
      const char c = text_[i_];
      if (c == '\\') {
        ++i_;
        TakeEscape();
      } else if (c == '"') {
        ++i_;
        in_quotes_ = !in_quotes_;
        if (!in_quotes_) SkipSpaces();
      } else if (c == ',' && !in_quotes_) {
        if (element_.IsOtherThanText(true)) return true;
        is_list_ = true;
        element_.Clear();
        ++i_;
        SkipSpaces();
      } else {
        const bool leaves_nothing =
            element_.IsEmpty() && (IsControl(c) || (!in_quotes_ && IsSpace(c)));
        if (!leaves_nothing) element_.Add(static_cast<unsigned char>(c));
        ++i_;
      }
    }
    return element_.IsOtherThanText(is_list_);
  }

 private:
  void SkipSpaces() {
    while (i_ < to_ && IsSpace(text_[i_])) ++i_;
  }

  // From the character after the backslash.
  void TakeEscape() {
    if (i_ >= to_) return;
    const char c = text_[i_++];
    const auto* p_escape = std::ranges::find(kCharacterEscapes, c, &std::pair<char, char>::first);
    if (p_escape != std::end(kCharacterEscapes)) {
      element_.Add(static_cast<unsigned char>(p_escape->second));
    } else if (c == 'x' || DigitValue(c, 8) >= 0) {
      TakeNumber(c == 'x' ? 16 : 8, c == 'x' ? -1 : DigitValue(c, 8));
    } else if (IsLineEnd(c) && i_ < to_ && IsLineEnd(text_[i_]) && text_[i_] != c) {
      ++i_;
    }
  }

  // Any number of digits; the character is the low 16 bits of their value, as in QChar(int).
  void TakeNumber(int base, int first_digit) {
    bool has_digits = first_digit >= 0;
    std::uint32_t value = has_digits ? static_cast<std::uint32_t>(first_digit) : 0;
    for (int digit = 0; i_ < to_ && (digit = DigitValue(text_[i_], base)) >= 0; ++i_) {
      value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
      has_digits = true;
    }
    if (has_digits) element_.Add(static_cast<char16_t>(value & 0xffff));
  }

  const QByteArray& text_;
  int i_;
  const int to_;
  bool in_quotes_ = false;
  bool is_list_ = false;
  Element element_;
};

}  // namespace

bool HoldsValueOtherThanText(const QByteArray& ini_text) {
  const int size = static_cast<int>(ini_text.size());
  int start = 0;
  while (start < size) {
    // As QSettings splits lines: the value follows the first "=" outside quotes, and a line end or
    // a ";" outside quotes ends it; a backslash takes the next character, or line end, with it.
    bool in_quotes = false;
    int equals = -1;
    int end = start;
    for (; end < size; ++end) {
      const char c = ini_text[end];
      if (c == '\\') {
        ++end;
        const bool is_line_end_pair = end + 1 < size && IsLineEnd(ini_text[end]) &&
                                      IsLineEnd(ini_text[end + 1]) &&
                                      ini_text[end] != ini_text[end + 1];
        if (is_line_end_pair) ++end;
      } else if (c == '"') {
        in_quotes = !in_quotes;
      } else if (c == '=' && !in_quotes && equals < 0) {
        equals = end;
      } else if ((IsLineEnd(c) || c == ';') && !in_quotes) {
        break;
      }
    }
    end = std::min(end, size);
    if (equals >= 0 && ValueScan(ini_text, equals + 1, end).HoldsOtherThanText()) return true;
    // A comment runs to the end of its line.
    if (end < size && ini_text[end] == ';') {
      while (end < size && !IsLineEnd(ini_text[end])) ++end;
    }
    start = end + 1;
  }
  return false;
}

bool IsPlainIniText(const QByteArray& ini_text) {
  return std::ranges::none_of(ini_text,
                              [](char c) { return IsControl(c) && c != '\t' && !IsLineEnd(c); });
}

}  // namespace Platform
