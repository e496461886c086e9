// The folders in which the program keeps a user's files. They need not exist yet.
#pragma once

#include <QString>

namespace Platform::UserFolders {

// Settings, custom targets and history: "<XDG configuration>/Pellucor/Pellucor+".
[[nodiscard]] QString Configuration();

// The configuration folder whatever the sub-folder: the one above the settings of every run.
[[nodiscard]] QString ConfigurationRoot();

// Caches and the user's own data tables: "<XDG data>/Pellucor".
[[nodiscard]] QString Data();

// Moves both into a sub-folder of this name, or back with an empty name. Call it before other
// threads run.
void SetSubFolder(const QString& name);

}  // namespace Platform::UserFolders
