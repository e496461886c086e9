// File operations that are safe with administrator rights: they work on open folders and never
// follow a symbolic link at or below the name that they are given.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Raisewell {

constexpr mode_t kProgramMode = 0755;

// Owns a file descriptor. An invalid one makes every call that uses it fail.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  ~Descriptor() { Close(); }

  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  [[nodiscard]] int Get() const { return number_; }
  // False when the last writes were lost.
  bool Close();

 private:
  int number_;
};

// Not empty, "." or "..", and without slash or backslash.
[[nodiscard]] bool IsPlainName(std::string_view name);

// The absolute path with everything but its last name resolved. Nothing for an empty path, for
// the root of the file system, and for ".." after something that is no folder.
[[nodiscard]] std::optional<std::filesystem::path> Locate(std::string path);

[[nodiscard]] Descriptor OpenFolder(const std::filesystem::path& folder);

// Removes a located folder with all that it holds, or the link of that name. True when it is gone.
[[nodiscard]] bool RemoveFolder(const std::filesystem::path& folder);

// Makes a located folder that must not exist yet, and its missing parents.
[[nodiscard]] Descriptor MakeFreshFolder(const std::filesystem::path& folder);

// The file must not exist yet. After a failure it still does not.
[[nodiscard]] bool CopyToNewFile(const Descriptor& input, const Descriptor& folder,
                                 const std::string& name, mode_t mode);

// Afterwards the file is wholly old or wholly new. It keeps its owner and permissions.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& file, std::string_view content);

}  // namespace Raisewell
