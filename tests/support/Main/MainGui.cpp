/*
 * Runs the tests with widgets on an X server of their own.
 */
#include <gmock/gmock.h>

#include <QApplication>

#include "tests/support/Sandbox.h"
#include "tests/support/VirtualScreen.h"

int main(int argc, char* argv[]) {
  testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) {
    return RUN_ALL_TESTS();
  }
  const Sandbox sandbox;
  const VirtualScreen screen;
  if (screen.Display().isEmpty()) {
    std::fputs("Xvfb did not start.\n", stderr);
    return 1;
  }
  // The sandbox unsets DISPLAY, so this must follow it, and QApplication reads both variables
  // while being constructed.
  qputenv("DISPLAY", screen.Display());
  qputenv("QT_QPA_PLATFORM", "xcb");
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
