// How a second copy of the program asks the running one to show itself: it connects to a local
// socket in the user's runtime folder. The connection is the whole message; nothing is read.
#pragma once

#include <functional>
#include <memory>

class QLocalServer;

class WakeUpServer {
 public:
  // Listens from now on. Only the owner of the single-instance marker may make one, since it
  // replaces a socket left by a crash.
  explicit WakeUpServer(std::function<void()> on_wake_up);
  ~WakeUpServer();

 private:
  std::unique_ptr<QLocalServer> p_server_;
};

// Wakes the running copy, if one listens. Reports and logs nothing.
void ActivateRunningInstance();
