/*
 * Removes, creates and replaces files and folders relative to open folder descriptors, so that a
 * path renamed midway cannot redirect a later step. Locate turns a text into a path whose parent
 * is resolved; the other functions open that parent and then work on the last name alone. New
 * files, whether copies or replacements, go through WriteNewFile, which removes what it could not
 * finish. A failed open travels on as an invalid Descriptor and surfaces in the next system call.
 */
#include "Raisewell/Commands/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace Raisewell {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kCopyChunk = 1 << 16;

Descriptor OpenSubFolder(const Descriptor& folder, const char* name) {
  // O_NOFOLLOW makes this fail on a link to a folder, so RemoveEntry unlinks the link and never
  // descends into its target.
  return Descriptor(openat(folder.Get(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
}

std::vector<std::string> ListNames(const Descriptor& folder) {
  std::vector<std::string> names;
  // closedir also closes the descriptor that fdopendir took, so it gets a duplicate and the
  // caller's folder stays open. All names are gathered first, because removing entries during
  // readdir could disturb the listing.
  if (DIR* const p_listing = fdopendir(dup(folder.Get()))) {
    while (const dirent* const p_entry = readdir(p_listing)) {
      const std::string_view name = p_entry->d_name;
      if (name != "." && name != "..") {
        names.emplace_back(name);
      }
    }
    closedir(p_listing);
  }
  return names;
}

bool RemoveEntry(const Descriptor& folder, const char* name) {
  const Descriptor sub_folder = OpenSubFolder(folder, name);
  if (sub_folder.Get() < 0) {
    // What cannot be opened as a folder is normally a file or a link. The second call catches an
    // empty folder that may not be read.
    return unlinkat(folder.Get(), name, 0) == 0 || unlinkat(folder.Get(), name, AT_REMOVEDIR) == 0;
  }
  // Whatever can be removed goes; what stays makes the removal of the folder fail.
  for (const std::string& entry : ListNames(sub_folder)) {
    RemoveEntry(sub_folder, entry.c_str());
  }
  return unlinkat(folder.Get(), name, AT_REMOVEDIR) == 0;
}

// "missing/.." names nothing, though shortening it as a text would give the folder above.
bool ClimbsOutOfNowhere(const fs::path& path) {
  fs::path walked;
  for (const fs::path& step : path) {
    std::error_code error;
    // In "/a/missing/../b" the walk stands at "/a/missing" when it meets "..", finds no folder
    // there and reports true.
    if (step == ".." && !fs::is_directory(walked, error)) {
      return true;
    }
    walked /= step;
  }
  return false;
}

bool WriteAll(int output, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take fewer bytes than offered, so the rest is offered again. Counting zero as a
    // failure keeps the loop from running forever.
    const ssize_t written = write(output, bytes.data(), bytes.size());
    if (written <= 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

bool WriteNewFile(const Descriptor& folder, const std::string& name, mode_t mode,
                  const std::function<bool(int output)>& fill) {
  // O_EXCL refuses a name that is taken, even by a dangling link. Mode 0600 keeps the unfinished
  // content from other users.
  Descriptor output(openat(folder.Get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
  if (output.Get() < 0) {
    return false;
  }
  // The mode is set after the content because a change of owner inside fill can clear the
  // set-user-ID bit. fsync follows both, and Close can still report a lost write.
  if (fill(output.Get()) && fchmod(output.Get(), mode) == 0 && fsync(output.Get()) == 0 &&
      output.Close()) {
    return true;
  }
  unlinkat(folder.Get(), name.c_str(), 0);
  return false;
}

}  // namespace

// The number is given up before closing, so the destructor cannot close a descriptor that has
// since been reused.
bool Descriptor::Close() { return number_ >= 0 && close(std::exchange(number_, -1)) == 0; }

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string_view::npos;
}

std::optional<fs::path> Locate(std::string path) {
  // "link/" and "link/." name the link, not the folder behind it.
  while (path.ends_with('/') || path.ends_with("/.")) {
    path.pop_back();
  }
  std::error_code error;
  const fs::path whole = fs::absolute(path, error);
  if (path.empty() || error || ClimbsOutOfNowhere(whole)) {
    return std::nullopt;
  }
  // A last name is kept unresolved so that a link stays a link. A final ".." is no name in its
  // parent and must be resolved: "/a/b/.." gives "/a".
  const bool ends_in_name = whole.filename() != "." && whole.filename() != "..";
  fs::path located = ends_in_name
                         ? fs::weakly_canonical(whole.parent_path(), error) / whole.filename()
                         : fs::weakly_canonical(whole, error);
  if (!located.has_filename()) {
    located = located.parent_path();
  }
  // The root has neither a parent to open nor a name to remove.
  if (error || located == located.root_path()) {
    return std::nullopt;
  }
  return located;
}

Descriptor OpenFolder(const fs::path& folder) {
  // O_PATH needs no read permission on the folder and suffices as a base for openat and unlinkat,
  // but not for ListNames.
  return Descriptor(open(folder.c_str(), O_PATH | O_DIRECTORY));
}

bool RemoveFolder(const fs::path& folder) {
  struct stat status {};
  if (lstat(folder.c_str(), &status) != 0) {
    // A missing folder counts as removed, which lets Copy create a target that never existed.
    return errno == ENOENT;
  }
  return (S_ISDIR(status.st_mode) || S_ISLNK(status.st_mode)) &&
         RemoveEntry(OpenFolder(folder.parent_path()), folder.filename().c_str());
}

Descriptor MakeFreshFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder.parent_path(), error);
  const Descriptor parent = OpenFolder(folder.parent_path());
  // mkdirat fails when the name exists, which guarantees an empty folder. It also catches a
  // failure to create the parents, whose error is not looked at.
  if (mkdirat(parent.Get(), folder.filename().c_str(), kProgramMode) != 0) {
    return Descriptor(-1);
  }
  return OpenSubFolder(parent, folder.filename().c_str());
}

bool CopyToNewFile(const Descriptor& input, const Descriptor& folder, const std::string& name,
                   mode_t mode) {
  return WriteNewFile(folder, name, mode, [&](int output) {
    std::vector<char> chunk(kCopyChunk);
    ssize_t count = 0;
    while ((count = read(input.Get(), chunk.data(), chunk.size())) > 0) {
      if (!WriteAll(output, {chunk.data(), static_cast<std::size_t>(count)})) {
        return false;
      }
    }
    // Zero means the end of the input and a negative count a read error, after which the partial
    // copy is removed.
    return count == 0;
  });
}

bool ReplaceFile(const fs::path& file, std::string_view content) {
  const Descriptor folder = OpenFolder(file.parent_path());
  const std::string name = file.filename();
  struct stat old {};
  // Only a regular file passes on its owner and mode. A link is itself replaced, and its target
  // stays untouched.
  const bool has_old =
      fstatat(folder.Get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);
  const auto fill = [&](int output) {
    // Only the administrator can give a file away.
    const bool keeps_owner = has_old && geteuid() == 0;
    return WriteAll(output, content) &&
           (!keeps_owner || fchown(output, old.st_uid, old.st_gid) == 0);
  };
  // The new file starts in the same folder because a rename is a single step only within one file
  // system.
  const std::string new_name = ".update-" + std::to_string(std::random_device()());
  if (!WriteNewFile(folder, new_name, has_old ? old.st_mode & ALLPERMS : kProgramMode, fill)) {
    return false;
  }
  if (renameat(folder.Get(), new_name.c_str(), folder.Get(), name.c_str()) != 0) {
    unlinkat(folder.Get(), new_name.c_str(), 0);
    return false;
  }
  return true;
}

}  // namespace Raisewell
