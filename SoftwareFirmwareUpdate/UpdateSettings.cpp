#include "SoftwareFirmwareUpdate/UpdateSettings.h"

#include <QCoreApplication>
#include <QFileInfo>

UpdateSettings::UpdateSettings()
    : server_base_folder(PELLUCOR_UPDATE_SERVER),
      software_folder(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()),
      software_test_folder(software_folder + "_Test") {}
