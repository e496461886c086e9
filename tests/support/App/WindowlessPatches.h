// Answers the calibration delegate in place of the patch window, for tests of what comes before and
// after a run: colours go straight to the bench, readings come from the current instrument.
#pragma once

#include <QObject>
#include <functional>

#include "tests/support/App/AppParts.h"

class WindowlessPatches : public QObject {
 public:
  explicit WindowlessPatches(AppParts& parts);

  bool can_open = true;      // False: the instrument has gone.
  bool user_goes_on = true;  // False: the user cancels at the prompt.
  // Runs before each reading, while the engine waits for it.
  std::function<void()> before_reading;

  bool is_open = false;
  int reading_count = 0;
  int refused_settings_count = 0;
};
