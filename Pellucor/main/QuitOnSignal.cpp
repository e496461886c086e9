#include "Pellucor/main/QuitOnSignal.h"

#include <sys/eventfd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {

// A signal handler may do next to nothing, so it only makes this descriptor readable.
volatile std::sig_atomic_t quit_descriptor = -1;

void OnSignal(int /*signal*/) {
  const int saved_errno = errno;
  eventfd_write(quit_descriptor, 1);
  errno = saved_errno;
}

}  // namespace

void QuitOnTerminationSignal(const std::function<void()>& quit) {
  quit_descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (quit_descriptor < 0) return;
  auto* p_notifier =
      new QSocketNotifier(quit_descriptor, QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(p_notifier, &QSocketNotifier::activated, [p_notifier, quit] {
    p_notifier->setEnabled(false);
    quit();
  });

  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction action {};
    // Whoever started the program may have asked for a signal to be ignored.
    if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) continue;
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(signal, &action, nullptr);
  }
}
