// INI files as plain maps of texts, replaced so that a failed write loses nothing.
#pragma once

#include <QMap>
#include <QString>
#include <optional>

namespace Platform {

// "group/key" → text.
using IniValues = QMap<QString, QString>;

// A missing file is empty, and lines that make no sense are passed over. No value when the file is
// there but cannot be read, or holds a value in the binary form of QSettings.
[[nodiscard]] std::optional<IniValues> ReadIniFile(const QString& path);

// The file's folder must exist. After false the file is as it was, and errno holds the cause (0
// when there is none to name).
[[nodiscard]] bool ReplaceIniFile(const QString& path, const IniValues& values);

// Sets these values and keeps the others; makes the folder too. After false the file is as it was.
[[nodiscard]] bool UpdateIniFile(const QString& path, const IniValues& changes);

}  // namespace Platform
