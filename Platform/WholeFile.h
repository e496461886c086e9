// Reading a file that may be hostile, and replacing one so that it is never left half written.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace Platform {

// No value unless the path leads to a readable regular file of at most `max_size` bytes.
[[nodiscard]] std::optional<QByteArray> ReadWholeFile(const QString& path, qint64 max_size);

enum class FileAccess { Usual, OwnerOnly };
enum class WriteOutcome { Written, NotOpened, NotWritten };

// Unless the outcome is Written, the file is as it was. Its folder must exist.
[[nodiscard]] WriteOutcome ReplaceFile(const QString& path, const QByteArray& bytes,
                                       FileAccess access = FileAccess::Usual);

}  // namespace Platform
