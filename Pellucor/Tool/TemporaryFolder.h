// The temporary folder that Qt and the run-time log use, which TMPDIR names.
#pragma once

#include <QString>

// While TMPDIR names a folder that is missing or closed to this user, the user's cache folder,
// made when missing, stands in for it from now on. Gives the folder that could not be used, also
// when nothing could stand in for it, and nothing when the folder was usable. To be called before
// a second thread starts, since it changes the environment.
QString ReplaceUnusableTemporaryFolder();
