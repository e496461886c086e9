/*
 * Starts an X server as a child process and learns its display number through a pipe. The
 * constructor blocks until the number is complete or the pipe closes.
 */
#include "tests/support/VirtualScreen.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <vector>

VirtualScreen::VirtualScreen()
    : VirtualScreen({"Xvfb", "-screen", "0", "1920x1080x24", "-dpi", "96"}) {}

VirtualScreen::VirtualScreen(QByteArrayList command) {
  int ends[2];
  if (pipe(ends) != 0) {
    return;
  }
  command << "-displayfd" << QByteArray::number(ends[1]) << "-noreset"
          << "-nolisten"
          << "tcp";
  // The pointers lead into the words of command, which must not change before execvp.
  std::vector<char*> arguments;
  for (QByteArray& word : command) {
    arguments.push_back(word.data());
  }
  arguments.push_back(nullptr);
  server_ = fork();
  if (server_ == 0) {
    // The server must not outlive a test that crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    _exit(1);
  }
  // With this write end still open, the read below would wait for ever if the server died without
  // a number.
  close(ends[1]);
  // The server picks a free display and writes its number once it accepts clients.
  QByteArray number;
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
    number += digit;
  }
  close(ends[0]);
  if (!number.isEmpty()) {
    display_ = ":" + number;
  }
}

VirtualScreen::~VirtualScreen() {
  // After a failed pipe or fork server_ is -1, and kill would take that as every process it may
  // signal.
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}
