// These tests choose their X server, so each makes its own application object.
#include <gmock/gmock.h>

#include "tests/support/Sandbox.h"

int main(int argc, char* argv[]) {
  testing::InitGoogleMock(&argc, argv);
  const Sandbox sandbox;
  return RUN_ALL_TESTS();
}
