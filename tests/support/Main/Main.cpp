/*
 * Runs the tests without windows, with the sandbox made before Qt's application object.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>

#include "tests/support/Sandbox.h"

int main(int argc, char* argv[]) {
  testing::InitGoogleMock(&argc, argv);
  const Sandbox sandbox;
  const QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
