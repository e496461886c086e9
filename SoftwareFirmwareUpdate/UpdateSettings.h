// Where the update server lies and what its folders and files are called.
#pragma once

#include <QString>

struct UpdateSettings {
  UpdateSettings();

  // Ends with "/". A build setting; when it is empty no request is sent.
  QString server_base_folder;
  QString firmware_folder = "FW2";
  QString firmware_test_folder = "FW2_Test";
  // The complete base name of the running program.
  QString software_folder;
  QString software_test_folder;
  QString page_name = "Check.htm";
  QString manifest_file_name = "ServerManifestNoOTA.xml";
  QString flag_file_name = "_flag.ini";
};
