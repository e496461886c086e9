// The fuzzer's change to a text beside its byte changes: it puts values that break readers, which
// changing single bytes hardly ever makes, in place of the text's written numbers. It works in the
// fuzzer's buffer and allocates nothing: the sanitizer keeps every allocation stack that it sees
// for good, and read through libraries built without frame pointers, nearly every call's stack is
// a new one.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Fuzz {

// Where a written number lies in a text.
struct Span {
  std::size_t start;
  std::size_t length;
};

// The first written number that starts at `from` or later: a digit, or a minus before one, that
// follows no letter, digit, underscore or point, with the digits, points, signs and "e" after it.
[[nodiscard]] std::optional<Span> FindWrittenNumber(std::string_view text, std::size_t from);

// Puts hard values in place of one, two, four or eight written numbers that the seed chooses, each
// where it fits within max_size, and gives the text's new size; nothing when the text is unchanged.
[[nodiscard]] std::optional<std::size_t> PutHardNumbers(char* p_data, std::size_t size,
                                                        std::size_t max_size, unsigned int seed);

}  // namespace Fuzz
