// Lets a log-out or Ctrl+C end the program in order, so that no run leaves a monitor's menu locked.
#pragma once

// From now on SIGTERM, SIGINT and SIGHUP end the event loop. A second one ends the process at once.
void QuitOnTerminationSignal();
