// Keeps a test program away from the user's own folders, buses and desktop settings.
#pragma once

#include <QTemporaryDir>

// Points HOME, the XDG folders, TMPDIR and the working folder into a temporary folder, and empties
// the user's folders after each test. Qt's log is dropped unless PELLUCOR_TEST_LOG is set.
class Sandbox {
 public:
  Sandbox();

 private:
  QTemporaryDir root_;
};
