/*
 * Finds the file that a loaded address came from, and searches the raw bytes of a file for a
 * version mark. ReadVersionMark moves a window over the file chunk by chunk, and FindMark returns
 * the first well-formed mark in it.
 */
#include "Platform/Core/Module.h"

#include <dlfcn.h>

#include <algorithm>
#include <fstream>
#include <string_view>

namespace Platform {
namespace {

constexpr std::string_view kPrefix = PELLUCOR_VERSION_MARK_PREFIX;
// The sizeof counts the closing zero byte too: 23 characters and the zero make 24 bytes after the
// prefix.
constexpr std::size_t kLongestMark = kPrefix.size() + sizeof("65535.65535.65535.65535");
constexpr std::size_t kChunkSize = 1 << 16;
// At 64 KiB a chunk, the search gives up after 4096 chunks.
constexpr std::size_t kLongestSearch = std::size_t{256} << 20;

bool IsFourNumbers(std::string_view text) {
  return text.find_first_not_of("0123456789.") == std::string_view::npos &&
         std::count(text.begin(), text.end(), '.') == 3 && !text.starts_with('.') &&
         !text.ends_with('.') && text.find("..") == std::string_view::npos;
}

std::optional<std::string> FindMark(std::string_view bytes) {
  for (auto at = bytes.find(kPrefix); at != std::string_view::npos;
       at = bytes.find(kPrefix, at + 1)) {
    // A mark cut off by the window's end has no zero byte yet and is passed over here; the kept
    // tail brings it back whole in the next window.
    const std::string_view rest = bytes.substr(at, kLongestMark).substr(kPrefix.size());
    const auto end = rest.find('\0');
    if (end != std::string_view::npos && IsFourNumbers(rest.substr(0, end))) {
      return std::string(rest.substr(0, end));
    }
  }
  return std::nullopt;
}

}  // namespace

std::filesystem::path ModulePath(const void* p_address) {
  Dl_info info{};
  if (dladdr(p_address, &info) == 0 || info.dli_fname == nullptr) {
    return {};
  }
  return info.dli_fname;
}

std::optional<std::string> ReadVersionMark(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    return std::nullopt;
  }
  std::ifstream stream(file, std::ios::binary);
  std::string window;
  for (std::size_t offset = 0; stream && offset < kLongestSearch; offset += kChunkSize) {
    // The end of the previous chunk stays, since a mark can straddle two chunks.
    const std::size_t kept = std::min(window.size(), kLongestMark);
    window.erase(0, window.size() - kept);
    window.resize(kept + kChunkSize);
    stream.read(window.data() + kept, kChunkSize);
    // The last chunk is mostly short. Without this cut, the zeros from the resize above could pass
    // for the end of a truncated mark.
    window.resize(kept + stream.gcount());
    if (auto version = FindMark(window)) {
      return version;
    }
  }
  return std::nullopt;
}

}  // namespace Platform
