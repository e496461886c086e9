#include <QCoreApplication>

#include "Raisewell/Commands/Commands.h"
#include "SoftwareFirmwareUpdate/UpdateSettings.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  Raisewell::Silence();
  // Qt sees none of the arguments: with administrator rights no option may load a plug-in.
  int own_name_only = std::min(argc, 1);
  const QCoreApplication application(own_name_only, argv);
  const Raisewell::UpdateSource source{UpdateSettings().server_base_folder,
                                       QByteArray::fromHex(PELLUCOR_UPDATE_KEY)};
  return static_cast<int>(Raisewell::Run(arguments, source));
}
