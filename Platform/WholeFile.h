// Reading a file that may be hostile, and replacing one so that it is never left half written.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace Platform {

// No value unless the path leads to a readable regular file of at most `max_size` bytes.
[[nodiscard]] std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 max_size);

enum class FileAccess { Usual, OwnerOnly };
enum class WriteOutcome { Written, NotOpened, NotWritten };

// Unless the outcome is Written, the file is as it was. Its folder must exist.
[[nodiscard]] WriteOutcome ReplaceFile(const QString& path, const QByteArray& bytes,
                                       FileAccess access = FileAccess::Usual);

// The name under which a damaged file is kept, beside it: "<path>.damaged-<ms since 1970>".
[[nodiscard]] QString DamagedFilePath(const QString& path);

// What an errno of a failed read or write means to the user.
enum class FileErrorKind { NoSpace, NoAccess, Other };
[[nodiscard]] FileErrorKind KindOfFileError(int error);

// The steps of a replacement, each of which a real disk can refuse.
enum class WriteStep { Open, Write, Flush, Rename };

// Asked before each step of every replacement: an errno value (ENOSPC, EACCES, ...) makes that step
// fail as the system would, 0 lets it run. Tests put one in place to reach the middle of a save.
using WriteFault = std::function<int(const QString& path, WriteStep step)>;

// Returns the one that stood before; an empty one fails nothing.
WriteFault SetWriteFault(WriteFault fault);

}  // namespace Platform
