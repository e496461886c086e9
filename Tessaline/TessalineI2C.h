// The wheel sensor behind its CP2112 USB bridge: one method per register, field, coefficient and
// bridge setting.
#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "Tessaline/TessalineExport.h"
#include "Tessaline/TessalineI2CEnum.h"

namespace Tessaline {
class TessalineCommanderI2C;
}

// Every method blocks, and returns true on success; none takes longer than 20 s, whatever the
// faults. Values wider than a byte travel as separate bytes, most significant first. Copies share
// one bridge, which closes with the last of them. Objects on one sensor may be used from several
// threads, one object per thread: each call has the sensor to itself while it runs.
//
// A write that returns true has left the sensor holding exactly the value asked for, and one that
// returns false has left it holding what it held before, unless LastWriteOutcomeUnknown() then
// says otherwise (and the methods with a code give WRITE_OUTCOME_UNKNOWN): a frame may have
// arrived without the bridge saying so, and the sensor stopped answering before the host could
// find out. The sensor's mailbox may then still wait for the value. The next call that reaches the
// sensor brings it back before anything else, and leaves the register holding the old value or
// the new one: the old one where it can be given back without starting anything, and else the new
// one, which starts no reset and no measurement but the one it asked for. A configuration whose
// old value is a one-shot measurement and whose new one a reset gets the gain and INT of the old
// one without a mode: nothing can give that mode back without starting a measurement or the
// reset, so the call that leaves it returns false, and LastWriteOutcomeUnknown() stays true,
// whatever the calls after it, until the configuration is written again or read holding
// something else; until then it may hold the old value, the new one or that filler. Where
// neither the old nor the new value is below 0x80, and neither opens a register whose content is
// known and is, the mailbox can only be brought back through a value below 0x80, a filler, which
// the same call then replaces by the old value, or by the new one where the old one would start
// something. A call that cannot replace it returns false, and LastWriteOutcomeUnknown() stays true,
// whatever the call, until a call has replaced it: until then the register may hold the old value,
// the new one or the filler. Read the value back once the sensor answers to see which it holds.
// A write of the same register that follows goes through an address without a register instead,
// where the old or the new value opens one, closing it with a read pointer, so that the register
// being written takes no filler: a sensor that stores what it is sent at such an address may keep
// that pointer there. A reset may pass through a filler in the configuration on its way, since it
// sets the configuration afresh. A one-shot configuration written over itself whose outcome is
// unknown holds what was asked for in any case; only whether it started a measurement is unknown,
// and LastWriteOutcomeUnknown() says so until the next call.
//
// Where an answer may have been one that the bridge sent unasked in place of one that was lost, a
// read counts only once two reads agree, and a write only once it has been read back. A field
// write always reads its register until two reads agree, since it stores what it builds on them.
//
// A sensor may keep its data byte after a fetch until the next read pointer, or drop it; both
// kinds are served alike, without being told which.
//
// What the host knows of a sensor's mailbox belongs to the sensor: every object of the process
// that opens the same serial shares it, and closing or destroying an object whose mailbox is out
// of step tries for at most 2 s to bring it back. A bridge that resets, and is away from the USB
// bus for a while, leaves the sensor as it was: what the host knows of the mailbox stays. A sensor
// that was unplugged has lost its power and is idle, which the host finds out when it next speaks
// to it. A program that starts cannot know how an earlier program left the mailbox: if that one
// ended with a write of unknown outcome and could not bring the mailbox back when it closed, the
// first frame of the new program may be taken for that write's value.
class TESSALINE_EXPORT TessalineI2C {
 public:
  using BitEnable = TessalineI2CEnum::BitEnable;
  using Configuration = TessalineI2CEnum::Configuration;
  using ErrorCode = TessalineI2CEnum::ErrorCode;
  using LEDConfig = TessalineI2CEnum::LEDConfig;

  TessalineI2C();
  // Also sends the log of the whole library to `log_file`.
  explicit TessalineI2C(std::shared_ptr<std::wofstream> log_file);

  // Switches the log of the whole library.
  void EnableRuntimeLog(bool enable);

  // Every call also ends by this time on the clock seam; microseconds::max(), as at first, sets
  // none. A caller bounds an operation of many calls with it.
  void EndCallsBy(std::chrono::microseconds deadline);

  // Whether the last write of a register or a coefficient failed without knowing what the sensor
  // holds, or the last call could not replace a filler that it put into a register.
  bool LastWriteOutcomeUnknown() const;

  // Appends the serial of every attached bridge with these ids; true when `serials` is not empty.
  bool EnumDevice(std::vector<std::string>& serials, uint16_t vid, uint16_t pid);

  // These three leave `ec` as it is.
  bool OpenDevice(std::string serial, uint16_t vid, uint16_t pid, ErrorCode& ec);
  bool ResetDevice(ErrorCode& ec);
  bool CloseDevice(ErrorCode& ec);

  // These three need an open bridge.
  bool SetTimeoutSetting(const TessalineI2CEnum::_TimeoutSetting& setting);
  bool GetTimeoutSetting(TessalineI2CEnum::_TimeoutSetting& setting);
  bool SetAutoReadResponse(const bool& enable);

  // Any register below 0x80, and the mailbox's status byte.
  bool ObtainStatus(uint8_t& status, ErrorCode& ec);
  bool ReadFromAddress(uint8_t address, uint8_t& value);
  bool WriteToAddress(uint8_t address, uint8_t value);
  bool ReadHWVersion(uint8_t& first, uint8_t& second);

  // The configuration register. The two reset bits always read as 0.
  bool ReadConfiguration(uint8_t& value, ErrorCode& ec);
  bool ReadConfiguration(Configuration field, uint8_t& value, ErrorCode& ec);
  // False only while the bridge is closed: a failed read gives Disable and its code in `ec`, so
  // that a caller can poll on.
  bool ReadConfigurationDATA_RDY(BitEnable& value, ErrorCode& ec);
  bool ReadConfigurationMeasurementMode(TessalineI2CEnum::MeasurementMode& value, ErrorCode& ec);
  bool ReadConfigurationGain(TessalineI2CEnum::GAIN& value, ErrorCode& ec);
  bool ReadConfigurationINT(BitEnable& value, ErrorCode& ec);
  bool ReadConfigurationSRST(BitEnable& value, ErrorCode& ec);
  bool WriteConfiguration(uint8_t value, ErrorCode& ec);
  bool WriteConfiguration(Configuration field, uint8_t value, ErrorCode& ec);
  bool WriteConfigurationFRST(BitEnable value, ErrorCode& ec);
  bool WriteConfigurationMeasurementMode(TessalineI2CEnum::MeasurementMode value, ErrorCode& ec);
  bool WriteConfigurationGain(TessalineI2CEnum::GAIN value, ErrorCode& ec);
  bool WriteConfigurationINT(BitEnable value, ErrorCode& ec);
  bool WriteConfigurationSRST(BitEnable value, ErrorCode& ec);

  bool ReadIntegrationTime(uint8_t& value);
  bool WriteIntegrationTime(uint8_t value);
  bool ReadTemperature(uint8_t& value);

  // The LED configuration register.
  bool ReadLEDConfig(uint8_t& value);
  bool WriteLEDConfig(uint8_t value);
  bool ReadLEDConfig(LEDConfig field, uint8_t& value);
  bool WriteLEDConfig(LEDConfig field, uint8_t value);
  bool ReadLEDConfigEnableLED_IND(BitEnable& value);
  bool ReadLEDConfigLED_IND_CURRENT_LIMIT(TessalineI2CEnum::LED_IND_Current_Limit& value);
  bool ReadLEDConfigEnableLED_DRV(BitEnable& value);
  bool ReadLEDConfigLED_DRV_CURRENT_LIMIT(TessalineI2CEnum::LED_DRV_Current_Limit& value);
  bool ReadLEDConfigREAD_ERR(BitEnable& value);
  bool WriteLEDConfigEnableLED_IND(BitEnable value);
  bool WriteLEDConfigLED_IND_CURRENT_LIMIT(TessalineI2CEnum::LED_IND_Current_Limit value);
  bool WriteLEDConfigEnableLED_DRV(BitEnable value);
  bool WriteLEDConfigLED_DRV_CURRENT_LIMIT(TessalineI2CEnum::LED_DRV_Current_Limit value);

  // Raw counts: unsigned 16-bit.
  bool ReadRawX(uint8_t& high, uint8_t& low);
  bool ReadRawY(uint8_t& high, uint8_t& low);
  bool ReadRawZ(uint8_t& high, uint8_t& low);
  bool ReadRawNIR(uint8_t& high, uint8_t& low);
  bool ReadRawDK(uint8_t& high, uint8_t& low);
  bool ReadRawCL(uint8_t& high, uint8_t& low);

  // What the sensor computes itself: single-precision numbers, but for LUX and CCT.
  bool ReadCalX(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4);
  bool ReadCalY(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4);
  bool ReadCalZ(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4);
  bool ReadCalSmallX(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4);
  bool ReadCalSmallY(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4);
  bool ReadCalUPrime(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4);
  bool ReadCalVPrime(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4);
  bool ReadCalSmallU(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4);
  bool ReadCalSmallV(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4);
  bool ReadDUV(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4);
  bool ReadLUX(uint8_t& high, uint8_t& low);
  bool ReadCCT(uint8_t& high, uint8_t& low);

  // The coefficient store. Matrix cells and IR scalars are single-precision numbers; column and row
  // are 0 to 2.
  bool ReadProductionMatrix(int column, int row, uint8_t& b1, uint8_t& b2, uint8_t& b3,
                            uint8_t& b4);
  bool ReadApplicationMatrix(int column, int row, uint8_t& b1, uint8_t& b2, uint8_t& b3,
                             uint8_t& b4);
  bool WriteProductionMatrix(int column, int row, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4);
  bool WriteApplicationMatrix(int column, int row, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4);
  bool ReadNormGain(uint8_t& value);
  bool WriteNormGain(uint8_t value);
  bool ReadNormIntegrationTime(uint8_t& value);
  bool WriteNormIntegrationTime(uint8_t value);
  bool ReadIRScalarX(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4);
  bool ReadIRScalarY(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4);
  bool ReadIRScalarZ(uint8_t& b1, uint8_t& b2, uint8_t& b3, uint8_t& b4);
  bool WriteIRScalarX(uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4);
  bool WriteIRScalarY(uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4);
  bool WriteIRScalarZ(uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4);

  // The bridge's own settings. The writes program one-time memory; a text has at most 29
  // characters.
  bool ReadLockStatus(uint8_t& lock, ErrorCode& ec);
  bool ReadUSBConfig(uint16_t& vid, uint16_t& pid, uint8_t& release_major, uint8_t& release_minor,
                     ErrorCode& ec);
  bool WriteUSBConfig(uint16_t vid, uint16_t pid, uint8_t release_major, uint8_t release_minor,
                      ErrorCode& ec);
  bool ReadManufacturingName(std::string& text, ErrorCode& ec);
  bool ReadProductName(std::string& text, ErrorCode& ec);
  bool ReadSerialNumber(std::string& text, ErrorCode& ec);
  bool WriteManufacturingName(const std::string& text, ErrorCode& ec);
  bool WriteProductName(const std::string& text, ErrorCode& ec);
  bool WriteSerialNumber(const std::string& text, ErrorCode& ec);

 private:
  std::shared_ptr<Tessaline::TessalineCommanderI2C> commander_;
};
