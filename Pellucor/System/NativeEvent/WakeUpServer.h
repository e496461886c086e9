// How a second copy of the program asks the running one to show itself: it connects to a local
// socket in a folder where the copies of one user meet. The connection is the whole message;
// nothing is read.
#pragma once

#include <functional>
#include <memory>
#include <vector>

class QLocalServer;

class WakeUpServer {
 public:
  // Listens from now on, in each of those folders. Only the holder of the single-instance lock may
  // make one, since it replaces the sockets left by a crash.
  explicit WakeUpServer(std::function<void()> on_wake_up);
  ~WakeUpServer();

 private:
  std::vector<std::unique_ptr<QLocalServer>> servers_;
};

// Wakes the running copy, if one listens. Reports and logs nothing.
void ActivateRunningInstance();
