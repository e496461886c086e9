/*
 * Runs nm on the built wheel library and cuts each demangled dynamic symbol at its first "::", so
 * that the set of prefixes must be exactly the two class names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <set>

#include "tests/support/Paths.h"

namespace {

TEST(WheelLibrary, ExportsOnlyItsTwoClasses) {
  QProcess nm;
  nm.start("nm", {"-DC", "--defined-only", "--format=just-symbols",
                  BuildPath("lib/libTlLumidexWheel.so")});
  ASSERT_TRUE(nm.waitForFinished());
  std::set<QByteArray> classes;
  for (const QByteArray& symbol : nm.readAllStandardOutput().trimmed().split('\n')) {
    classes.insert(symbol.left(symbol.indexOf("::")));
  }
  EXPECT_THAT(classes, testing::ElementsAre("TlLumidexWheel", "TlLumidexWheelFactory"));
}

}  // namespace
