// What the bridge tells the USB host about itself: ids, release and strings.
#include "Tessaline/LogObject.h"
#include "Tessaline/TessalineCommanderI2C.h"

namespace Tessaline {
namespace {

// A string that is read has at most this length; one to be written must be shorter.
constexpr std::size_t kMaxStringLength = 30;
constexpr uint8_t kIdsAndRelease = 0x13;

BridgeStatus Logged(std::string_view operation, BridgeStatus status) {
  Log(operation, " status = ", status);
  Log("Exit ", operation);
  return status;
}

BridgeStatus ReadString(std::string_view operation, decltype(HidSmbus_GetSerialString) get,
                        const BridgeHandle& device, std::string& text) {
  Log("Enter ", operation);
  text.assign(kMaxStringLength, '\0');
  std::size_t length = text.size();
  const BridgeStatus status = get(device, text, length);
  text.resize(length);
  return Logged(operation, status);
}

BridgeStatus WriteString(std::string_view operation, decltype(HidSmbus_SetSerialString) set,
                         const BridgeHandle& device, const std::string& text) {
  Log("Enter ", operation);
  if (text.size() >= kMaxStringLength) return HID_SMBUS_INVALID_PARAMETER;
  return Logged(operation, set(device, text));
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

BridgeStatus TessalineCommanderI2C::ReadManufacturingName(std::string& text) {
  return ReadString("ReadManufacturingName", HidSmbus_GetManufacturingString, device_, text);
}

BridgeStatus TessalineCommanderI2C::WriteManufacturingName(const std::string& text) {
  return WriteString("WriteManufacturingName", HidSmbus_SetManufacturingString, device_, text);
}

BridgeStatus TessalineCommanderI2C::ReadProductName(std::string& text) {
  return ReadString("ReadProductName", HidSmbus_GetProductString, device_, text);
}

BridgeStatus TessalineCommanderI2C::WriteProductName(const std::string& text) {
  return WriteString("WriteProductName", HidSmbus_SetProductString, device_, text);
}

BridgeStatus TessalineCommanderI2C::ReadSerialNumber(std::string& text) {
  return ReadString("ReadSerialNumber", HidSmbus_GetSerialString, device_, text);
}

BridgeStatus TessalineCommanderI2C::WriteSerialNumber(const std::string& text) {
  return WriteString("WriteSerialNumber", HidSmbus_SetSerialString, device_, text);
}

}  // namespace Tessaline
