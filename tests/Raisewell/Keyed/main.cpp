// Raisewell for a server and key that are known only once a test runs: they are its first
// arguments. RAISEWELL_PACKAGE_DEADLINE_MS shortens the package's deadline.

#include <QCoreApplication>
#include <chrono>

#include "Raisewell/Commands/Commands.h"

int main(int argc, char* argv[]) {
  Raisewell::Silence();
  const QCoreApplication application(argc, argv);
  Raisewell::UpdateSource source{argv[1], QByteArray::fromHex(argv[2])};
  // A test of the package's deadline cannot wait for the real one.
  if (const int deadline = qEnvironmentVariableIntValue("RAISEWELL_PACKAGE_DEADLINE_MS")) {
    source.package_deadline = std::chrono::milliseconds(deadline);
  }
  return static_cast<int>(Raisewell::Run({argv + 3, argv + argc}, source));
}
