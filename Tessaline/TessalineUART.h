// The serial-port variant of the wheel sensor: one method per AT command.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "Tessaline/TessalineExport.h"

namespace Tessaline {
class TessalineCommandHandlerUART;
}

// Every command blocks, for ten seconds on a silent line, and returns true on success. A failed
// read leaves numbers as they were and sets an enumeration to code 0. Copies share one port, which
// closes with the last of them; they are used from one thread at a time.
class TESSALINE_EXPORT TessalineUART {
 public:
  enum class GAIN : int32_t { GAIN_1X, GAIN_3_7X, GAIN_16X, GAIN_64X };
  enum class TCSMD : int32_t { MODE_0, MODE_1, MODE_2, MODE_ONE_SHOT };
  enum class BURST : int32_t { BURST_0, BURST_1 };
  enum class LED : int32_t { OFF, ON };

  TessalineUART();
  // Also sends the log of the whole library to `log_file`.
  explicit TessalineUART(std::shared_ptr<std::wofstream> log_file);

  // Opens the first serial port whose device has exactly this name, and gives the sensor six
  // seconds to start.
  bool OpenDevice(std::wstring name);
  bool CloseDevice();
  // Sends two greetings and logs what comes back.
  void Test();

  // Measurements.
  bool ReadXYZC(double& x, double& y, double& z);
  bool ReadLUXC(uint16_t& lux);
  bool ReadCCTC(uint16_t& cct);
  bool ReadSmallXYC(double& x, double& y);
  bool ReadUVPrimeC(double& v1, double& v2, double& v3, double& v4);
  bool ReadDUVC(double& duv);
  bool ReadXYZR(uint16_t& x, uint16_t& y, uint16_t& z);
  bool ReadDATA(uint16_t& v1, uint16_t& v2, uint16_t& v3, uint16_t& v4, uint16_t& v5, uint16_t& v6);

  // Configuration.
  bool WriteINTTime(uint8_t time);
  bool ReadINTTime(uint8_t& time);
  bool WriteINTRP(uint8_t value);
  bool ReadINTRP(uint8_t& value);
  bool WriteGain(GAIN gain);
  bool ReadGain(GAIN& gain);
  bool ReadTemp(uint8_t& temperature);
  bool WriteTCSMD(TCSMD mode);
  bool ReadTCSMD(TCSMD& mode);
  bool WriteINTRvl(uint8_t interval);
  bool ReadINTRvl(uint8_t& interval);
  bool WriteBurst(uint8_t count, BURST burst);
  bool ReadBurst(uint8_t& count, BURST& burst);
  bool ReadLED0(LED& led);
  bool WriteLED0(LED led);
  bool ReadLED1(LED& led);
  bool WriteLED1(LED led);
  bool ReadLEDC(uint8_t& value);
  bool WriteLEDC(uint8_t value);

  // Coefficients. A value that is not finite, or whose request exceeds 255 bytes, is not sent.
  bool ReadNormGain(GAIN& gain);
  bool WriteNormGain(GAIN gain);
  bool ReadNormINTT(uint8_t& time);
  bool WriteNormINTT(uint8_t time);
  bool ReadIRXS(double& value);
  bool WriteIRXS(double value);
  bool ReadIRYS(double& value);
  bool WriteIRYS(double value);
  bool ReadIRZS(double& value);
  bool WriteIRZS(double value);
  bool ReadPM(int first, int second, double& value);
  bool WritePM(int first, int second, double value);
  bool ReadAM(int first, int second, double& value);
  bool WriteAM(int first, int second, double value);

  // Maintenance. A reset is true once it was sent; `reply` gets 32 bytes, padded with blanks.
  bool NOP();
  bool FactoryReset(std::string& reply);
  bool SWReset(std::string& reply);
  bool ReadSWVersion(uint8_t& first, uint8_t& second, uint8_t& third);
  bool ReadHWVersion(uint8_t& version);
  bool ReadFWCurrentState(uint8_t& state);

 private:
  std::shared_ptr<Tessaline::TessalineCommandHandlerUART> handler_;
};
