/*
 * Finds written numbers in a text and overwrites some of them in place, with all choices drawn
 * from the seed, so equal input gives equal output. Each round searches the text as the round
 * before left it, and may therefore hit a number that was already replaced.
 */
#include "tests/fuzz/Program/TextMutator.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string_view>

namespace Fuzz {
namespace {

// Changing single bytes hardly ever turns a written number into one of these.
constexpr std::array<std::string_view, 17> kHardNumbers{
    "0",      "-1",   "1",    "2",     "255",    "256",  "65536",      "0.5",        "1e-300",
    "5e-324", "1e10", "1e39", "1e308", "-1e308", "null", "2147483647", "-2147483648"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsWordOrPoint(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.';
}

bool IsNumberPart(char c) { return IsDigit(c) || c == '.' || c == 'e' || c == '+' || c == '-'; }

}  // namespace

std::optional<Span> FindWrittenNumber(std::string_view text, std::size_t from) {
  for (std::size_t start = from; start < text.size(); ++start) {
    // Keeps a match from starting inside a word or number: neither digit of "a12" qualifies.
    if (start > 0 && IsWordOrPoint(text[start - 1])) continue;
    std::size_t end = text[start] == '-' ? start + 1 : start;
    if (end >= text.size() || !IsDigit(text[end])) continue;
    while (++end < text.size() && IsNumberPart(text[end])) {
    }
    return Span{start, end - start};
  }
  return std::nullopt;
}

std::optional<std::size_t> PutHardNumbers(char* p_data, std::size_t size, std::size_t max_size,
                                          unsigned int seed) {
  std::minstd_rand random(seed);
  bool has_changed = false;
  for (int count = 1 << (random() % 4); count > 0; --count) {
    // The + 1 keeps the modulus above zero for an empty text.
    const auto number = FindWrittenNumber({p_data, size}, random() % (size + 1));
    if (!number) continue;
    const std::string_view hard = kHardNumbers.at(random() % kHardNumbers.size());
    const std::size_t end = number->start + number->length;
    if (size - number->length + hard.size() > max_size) continue;
    // Must be compared before the bytes are overwritten.
    has_changed = has_changed || std::string_view(p_data + number->start, number->length) != hard;
    // The tail moves first, since a longer value would overwrite it. Putting "255" into "x=12;"
    // shifts the ";" from 4 to 5.
    std::memmove(p_data + number->start + hard.size(), p_data + end, size - end);
    std::copy(hard.begin(), hard.end(), p_data + number->start);
    size = size - number->length + hard.size();
  }
  return has_changed ? std::optional(size) : std::nullopt;
}

}  // namespace Fuzz
