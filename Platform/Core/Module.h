// The file that a program or library was loaded from, and the version marked in such a file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Platform/Core/Export.h"

// A version mark is this text, four numbers joined by ".", and a zero byte.
#define PELLUCOR_VERSION_MARK_PREFIX "@(#)Pellucor file version "

namespace Platform {

// The file of the loaded module that holds `p_address`; empty when none does.
[[nodiscard]] PLATFORM_CORE_EXPORT std::filesystem::path ModulePath(const void* p_address);

// The version marked in a regular file, such as "1.2.0.3". The file is read, never loaded.
[[nodiscard]] PLATFORM_CORE_EXPORT std::optional<std::string> ReadVersionMark(
    const std::filesystem::path& file);

}  // namespace Platform
