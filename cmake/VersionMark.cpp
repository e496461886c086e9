// Compiled into every deliverable, so that its version can be read from the file without running
// it.

#include "Platform/Core/Module.h"

namespace {

[[gnu::used]] constexpr char kVersionMark[] = PELLUCOR_VERSION_MARK_PREFIX PELLUCOR_VERSION;

}  // namespace
