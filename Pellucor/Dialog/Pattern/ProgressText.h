// The engine's progress messages in the user's language.
#pragma once

#include <QString>

// A message is one sentence, which is translated, and perhaps a reading after it, which is not.
[[nodiscard]] QString TranslateProgress(const QString& message);
