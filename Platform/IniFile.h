// INI files as plain maps of texts, replaced so that a failed write loses nothing.
#pragma once

#include <QMap>
#include <QString>
#include <optional>

namespace Platform {

// "group/key" → text.
using IniValues = QMap<QString, QString>;

// A missing file is empty, and lines that make no sense are passed over. No value when the file is
// there but cannot be read, or holds a value that QSettings would decode as one of its own types
// (escaped or not); after that errno tells why.
[[nodiscard]] std::optional<IniValues> ReadIniFile(const QString& path);

enum class IniFileState {
  Missing,
  Whole,
  // Holds what no writer leaves: a line that QSettings passes over, a character that it would have
  // escaped, a value that is not text, or more than a reader takes.
  Damaged,
  // Not a file, or one that the system does not let us read; errno tells why.
  Unreadable,
};

// How ReadIniFile finds the file, more strictly than it reads it.
[[nodiscard]] IniFileState InspectIniFile(const QString& path);

// The file's folder must exist. After false the file is as it was, and errno tells why, where the
// system said.
[[nodiscard]] bool ReplaceIniFile(const QString& path, const IniValues& values);

// Sets these values and keeps the others; makes the folder too, and writes nothing when nothing
// changes. After false the file is as it was, and errno tells why, where the system said.
[[nodiscard]] bool UpdateIniFile(const QString& path, const IniValues& changes);

}  // namespace Platform
