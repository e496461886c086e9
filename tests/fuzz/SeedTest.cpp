#include <gtest/gtest.h>

#include "tests/fuzz/Readers/Readers.h"

namespace {

// A seed that its reader refuses would leave the fuzzer in front of the first check.
TEST(FuzzSeeds, EveryReaderAcceptsItsSeedsAndSurvivesTheirHalves) {
  for (const Fuzz::Reader& reader : Fuzz::AllReaders()) {
    SCOPED_TRACE(reader.name);
    const QByteArrayList seeds = reader.make_seeds();
    EXPECT_FALSE(seeds.isEmpty());
    for (int index = 0; index < seeds.size(); ++index) {
      EXPECT_TRUE(reader.read(seeds[index])) << "seed " << index + 1;
      reader.read(seeds[index].left(seeds[index].size() / 2));
    }
    reader.read({});
  }
}

}  // namespace
