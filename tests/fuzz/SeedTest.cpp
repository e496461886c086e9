#include <gtest/gtest.h>

#include <utility>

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

// Inputs that once broke a reader's promise.
TEST(FuzzSeeds, EarlierFindingsPassTheirReaders) {
  const std::pair<const Fuzz::Reader*, const char*> findings[] = {
      // A forged coefficient leaves a matrix row that sums below 0, and so a negative X.
      {&Fuzz::kUsbConversation, "ADABBAkAAAAAAAEEAAAAHzsE7QEAAAAAOwAEBAAA"}};
  for (const auto& [p_reader, base64] : findings) {
    EXPECT_NO_THROW(p_reader->read(QByteArray::fromBase64(base64))) << p_reader->name;
  }
}

}  // namespace
