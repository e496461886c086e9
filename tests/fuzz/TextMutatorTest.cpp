/*
 * Checks the Fuzz functions for finding and replacing written numbers in text. One test compares
 * the search with a regular expression over random texts, the next checks where replacements may
 * go and how large they may grow, and the last watches the process's memory over many calls. The
 * random generators and seeds are fixed, so a failing round comes back on the next run.
 */
#include "tests/fuzz/Program/TextMutator.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <QRegularExpression>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

std::string RandomText(std::minstd_rand& random, std::string_view alphabet, std::size_t length) {
  std::string text(length, ' ');
  for (char& c : text) c = alphabet[random() % alphabet.size()];
  return text;
}

// The second field of statm counts resident pages, so 300 pages of 4096 bytes give 300 * 4 = 1200.
long ResidentKilobytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(TextMutator, FindsTheWrittenNumbersThatARegularExpressionFinds) {
  // In "x1 -2.5e+3" this finds "-2.5e+3", since the 1 follows a word character. The lookbehind
  // also sees text before the start offset, so "12" searched from 1 has no match.
  const QRegularExpression number(R"((?<![\w.])-?\d[\d.e+-]*)");
  std::minstd_rand random(1);
  for (int round = 0; round < 5000; ++round) {
    const std::string text = RandomText(random, "0123456789-+.eE_x=, \n", random() % 24);
    // The remainder can equal the size, so a search from the very end, and one in an empty text,
    // occur too.
    const std::size_t from = random() % (text.size() + 1);
    const QRegularExpressionMatch match =
        number.match(QString::fromStdString(text), static_cast<int>(from));
    const auto span = Fuzz::FindWrittenNumber(text, from);
    ASSERT_EQ(span.has_value(), match.hasMatch()) << '"' << text << "\" from " << from;
    if (!span) continue;
    EXPECT_EQ(static_cast<int>(span->start), match.capturedStart()) << text;
    EXPECT_EQ(static_cast<int>(span->length), match.capturedLength()) << text;
  }
}

TEST(TextMutator, PutsHardValuesOnlyInPlaceOfWrittenNumbersAndWithinTheRoom) {
  // Each digit here follows a letter, an underscore, a dot or another such digit, so none begins a
  // written number.
  for (const std::string text : {"name=a1 v1.5 x_2 .7", ""}) {
    for (unsigned int seed = 0; seed < 200; ++seed) {
      std::string bytes = text;
      EXPECT_EQ(Fuzz::PutHardNumbers(bytes.data(), bytes.size(), 64, seed), std::nullopt) << text;
    }
  }

  const std::string text = "gain=12;";
  for (const std::size_t room : {text.size(), std::size_t{64}}) {
    std::set<std::string> values;
    for (unsigned int seed = 0; seed < 200; ++seed) {
      std::string bytes = text;
      bytes.resize(room);
      const auto size = Fuzz::PutHardNumbers(bytes.data(), text.size(), room, seed);
      if (!size) continue;
      ASSERT_LE(*size, room);
      bytes.resize(*size);
      // A hard value may in turn hold a written number, as "300" in "1e-300" does.
      ASSERT_THAT(bytes, testing::MatchesRegex("gain=[-0-9.enul]+;"));
      values.insert(bytes);
    }
    // With a room of 8 bytes, only values of at most two characters can stand in for "12", so
    // fewer distinct results are demanded.
    EXPECT_GE(values.size(), room == text.size() ? 4U : 12U);
  }
}

// The sanitizer keeps every allocation stack that it has seen for good. Through code built
// without frame pointers it reads stacks that differ at nearly every call, and a long fuzzing run
// then dies of them.
TEST(TextMutator, KeepsNoMemoryFromOneCallToTheNext) {
  std::minstd_rand random(7);
  std::vector<char> buffer(4096);
  std::size_t size = 0;
  const auto mutate = [&](int calls) {
    for (int call = 0; call < calls; ++call) {
      if (call % 64 == 0) {
        const std::string text = RandomText(random, "0123456789-.e=x,\n", 16 + random() % 512);
        size = std::copy(text.begin(), text.end(), buffer.begin()) - buffer.begin();
      }
      size = Fuzz::PutHardNumbers(buffer.data(), size, buffer.size(), random()).value_or(size);
    }
  };
  // The first calls let one-time allocations settle before the baseline is taken.
  mutate(20'000);
  const long before = ResidentKilobytes();
  mutate(200'000);
  // Spread over 200,000 calls, 4096 kB is about 21 bytes a call, so even a small record kept per
  // call shows.
  EXPECT_LT(ResidentKilobytes() - before, 4096);
}

}  // namespace
