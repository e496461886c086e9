// Which of a row of like operations are to fail.
#pragma once

#include <limits>

namespace Bench {

// Fault{} fails every one from now on; Fault{.after = 2, .count = 1} only the third.
struct Fault {
  int after = 0;
  int count = std::numeric_limits<int>::max();

  // Counts one operation and tells whether it fails.
  [[nodiscard]] bool Strikes() {
    if (after > 0) {
      --after;
      return false;
    }
    if (count == 0) {
      return false;
    }
    --count;
    return true;
  }
};

}  // namespace Bench
