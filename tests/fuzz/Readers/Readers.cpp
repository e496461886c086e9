/*
 * Gathers the readers into one array, built on the first call and kept until the program ends, so
 * the returned span stays valid.
 */
#include "tests/fuzz/Readers/Readers.h"

#include <array>

namespace Fuzz {

std::span<const Reader> AllReaders() {
  static const std::array kReaders{kEdid,        kCapabilityString, kIccProfile,    kRecordFile,
                                   kRecordIndex, kRecordPages,      kCustomTargets, kPatchTable,
                                   kSensorTable, kUpdateManifest,   kUpdatePackage, kAtReply,
                                   kUsbReport,   kUsbConversation};
  return kReaders;
}

}  // namespace Fuzz
