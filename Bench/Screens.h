// Where the simulated monitors stand among the screens of the real desktop.
#pragma once

#include <cstddef>

class QScreen;

namespace Bench {

// Monitor N stands on screen N, or on the last there is. Null in a program without screens.
[[nodiscard]] QScreen* ScreenOfMonitor(std::size_t index);

}  // namespace Bench
