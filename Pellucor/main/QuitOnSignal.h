// Lets a log-out or Ctrl+C end the program in order, so that no run leaves a monitor's menu locked.
#pragma once

#include <functional>

// From now on SIGTERM, SIGINT and SIGHUP make the event loop call `quit`, once. A repeated signal
// ends the process at once.
void QuitOnTerminationSignal(const std::function<void()>& quit);
