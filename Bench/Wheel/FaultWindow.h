// Picks the events that a test wants to fail.
#pragma once

namespace Bench {

// `skip` events pass, the next `count` fail, and all later ones pass. `struck` counts those that
// failed.
struct FaultWindow {
  int skip = 0;
  int count = 0;
  int struck = 0;

  bool NextFails() {
    if (count <= 0) return false;
    if (skip > 0) {
      --skip;
      return false;
    }
    --count;
    ++struck;
    return true;
  }
};

}  // namespace Bench
