#include "Pellucor/Tool/SingleInstanceGuard.h"

#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

namespace {

TEST(SingleInstanceGuard, AdmitsOneOwnerAtATime) {
  SingleInstanceGuard first("Pellucor");
  ASSERT_TRUE(first.TryToRun());
  EXPECT_FALSE(SingleInstanceGuard("Pellucor").TryToRun());
  // The copy that was turned away has taken nothing with it.
  SingleInstanceGuard third("Pellucor");
  EXPECT_FALSE(third.TryToRun());
  first.Release();
  EXPECT_TRUE(third.TryToRun());
}

TEST(SingleInstanceGuard, DerivesItsKeysWithSha1) {
  EXPECT_EQ(SingleInstanceGuard::GenerateKeyHash("a", "bc"),
            "a9993e364706816aba3e25717850c26c9cd0d89d");
}

}  // namespace
