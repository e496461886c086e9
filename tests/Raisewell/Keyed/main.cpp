// Raisewell for a server and key that are known only once a test runs: they are its first
// arguments.

#include <QCoreApplication>

#include "Raisewell/Commands/Commands.h"

int main(int argc, char* argv[]) {
  Raisewell::Silence();
  const QCoreApplication application(argc, argv);
  return static_cast<int>(
      Raisewell::Run({argv + 3, argv + argc}, {argv[1], QByteArray::fromHex(argv[2])}));
}
