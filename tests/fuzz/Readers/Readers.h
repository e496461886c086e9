// The readers of bytes that come from outside the program, each with inputs to start from.
#pragma once

#include <QByteArrayList>
#include <span>

namespace Fuzz {

enum class Form { Binary, Text };

struct Reader {
  const char* name;
  Form form;
  QByteArrayList (*make_seeds)();
  // Reads the bytes and uses the outcome as the program would; true when they were accepted. It
  // throws when the product breaks a promise, and needs a Sandbox and a QApplication.
  bool (*read)(const QByteArray& bytes);
};

extern const Reader kEdid;
extern const Reader kCapabilityString;
extern const Reader kIccProfile;
extern const Reader kRecordFile;
extern const Reader kRecordIndex;
extern const Reader kRecordPages;
extern const Reader kCustomTargets;
extern const Reader kPatchTable;
extern const Reader kSensorTable;
extern const Reader kUpdateManifest;
extern const Reader kUpdatePackage;
extern const Reader kAtReply;
extern const Reader kUsbReport;
extern const Reader kUsbConversation;

[[nodiscard]] std::span<const Reader> AllReaders();

}  // namespace Fuzz
