// What the bridge tells the USB host about itself: ids, release and strings.
#include "Tessaline/LogObject.h"
#include "Tessaline/TessalineCommanderI2C.h"

namespace Tessaline {
namespace {

// A string that is read has at most this length; one to be written must be shorter.
constexpr std::size_t kMaxStringLength = 30;
constexpr uint8_t kIdsAndRelease = 0x13;

struct StringCalls {
  std::string_view read;
  decltype(HidSmbus_GetSerialString)* get;
  std::string_view write;
  decltype(HidSmbus_SetSerialString)* set;
};

// Indexed by BridgeString.
constexpr StringCalls kStringCalls[] = {
    {"ReadManufacturingName", HidSmbus_GetManufacturingString, "WriteManufacturingName",
     HidSmbus_SetManufacturingString},
    {"ReadProductName", HidSmbus_GetProductString, "WriteProductName", HidSmbus_SetProductString},
    {"ReadSerialNumber", HidSmbus_GetSerialString, "WriteSerialNumber", HidSmbus_SetSerialString},
};

BridgeStatus Logged(std::string_view operation, BridgeStatus status) {
  Log(operation, " status = ", status);
  Log("Exit ", operation);
  return status;
}

}  // namespace

BridgeStatus TessalineCommanderI2C::ReadLockStatus(uint8_t& lock) {
  return HidSmbus_GetLock(device_, lock);
}

BridgeStatus TessalineCommanderI2C::ReadUSBConfig(uint16_t& vid, uint16_t& pid,
                                                  uint8_t& release_major, uint8_t& release_minor) {
  Log("Enter ReadUSBConfig");
  UsbConfig config{.vid = vid, .pid = pid};
  const BridgeStatus status = HidSmbus_GetUsbConfig(device_, config);
  vid = config.vid;
  pid = config.pid;
  release_major = config.release_version >> 8;
  release_minor = config.release_version & 0xFF;
  return Logged("ReadUSBConfig", status);
}

BridgeStatus TessalineCommanderI2C::WriteUSBConfig(uint16_t vid, uint16_t pid,
                                                   uint8_t release_major, uint8_t release_minor) {
  Log("Enter WriteUSBConfig");
  const UsbConfig config{
      .vid = vid,
      .pid = pid,
      .release_version = static_cast<uint16_t>(release_major << 8 | release_minor)};
  return Logged("WriteUSBConfig", HidSmbus_SetUsbConfig(device_, config, kIdsAndRelease));
}

BridgeStatus TessalineCommanderI2C::ReadString(BridgeString which, std::string& text) {
  const StringCalls& calls = kStringCalls[static_cast<int>(which)];
  Log("Enter ", calls.read);
  text.assign(kMaxStringLength, '\0');
  std::size_t length = text.size();
  const BridgeStatus status = calls.get(device_, text, length);
  text.resize(length);
  return Logged(calls.read, status);
}

BridgeStatus TessalineCommanderI2C::WriteString(BridgeString which, const std::string& text) {
  const StringCalls& calls = kStringCalls[static_cast<int>(which)];
  Log("Enter ", calls.write);
  if (text.size() >= kMaxStringLength) return HID_SMBUS_INVALID_PARAMETER;
  return Logged(calls.write, calls.set(device_, text));
}

}  // namespace Tessaline
