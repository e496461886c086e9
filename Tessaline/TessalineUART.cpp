/*
 * Forwards each public call to one handler object that does the work on the serial port, and
 * returns the handler's result unchanged. The calls themselves add only the conversion between the
 * public enumerations and the single-byte codes that the handler takes and gives. The handler is
 * made in the constructor and held by a shared pointer, so copies of an object work on the same
 * handler and the same port. Arguments are passed on without a range check at this level.
 */
#include "Tessaline/TessalineUART.h"

#include "Tessaline/LogObject.h"
#include "Tessaline/StartUpReport.h"
#include "Tessaline/TessalineCommandHandlerUARTWin.h"

using namespace Tessaline;

namespace {

// Reads into a local byte because the handler writes through a uint8_t reference, which cannot
// bind to an enumeration based on int32_t. The value is assigned even when the read fails: if the
// handler left the byte alone, the caller gets code 0, for example GAIN_1X, so only the result
// tells a failure from a real 0. Code 2 becomes GAIN_16X; a code beyond the last enumerator is
// passed on as it is, without a name.
template <typename Enumeration, typename Read>
bool ReadCode(Enumeration& value, Read read) {
  uint8_t code = 0;
  const bool result = read(code);
  value = static_cast<Enumeration>(code);
  return result;
}

}  // namespace

// The pointer is made for the Windows handler and stored as one to its base. It keeps the deleter
// of the type it was made with, so the whole object is destroyed with the last copy.
TessalineUART::TessalineUART() : handler_(std::make_shared<TessalineCommandHandlerUARTWin>()) {
  WriteStartUpReport("", "current_version = ");
}

TessalineUART::TessalineUART(std::shared_ptr<std::wofstream> log_file)
    : handler_(std::make_shared<TessalineCommandHandlerUARTWin>()) {
  // Set before the start-up report is written; in the other order, whatever the report logs would
  // miss this file.
  handler_->SetLogFile(std::move(log_file));
  WriteStartUpReport("", "Current version = ");
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): part of the exported interface
bool TessalineUART::OpenDevice(std::wstring name) {
  // The scope needs a name: it then lasts until the handler has returned, while an unnamed
  // temporary would end before the call began.
  const LogScope scope("FTessalineCommander::OpenDevice");
  return handler_->OpenDevice(name);
}

// Acts on the shared handler, so closing through one object also closes the port for its copies.
bool TessalineUART::CloseDevice() {
  const LogScope scope("FTessalineCommander::CloseDevice");
  return handler_->CloseDevice();
}

void TessalineUART::Test() { handler_->Test(); }

bool TessalineUART::ReadXYZC(double& x, double& y, double& z) {
  return handler_->ReadXYZC(x, y, z);
}

bool TessalineUART::ReadLUXC(uint16_t& lux) { return handler_->ReadLUXC(lux); }

bool TessalineUART::ReadCCTC(uint16_t& cct) { return handler_->ReadCCTC(cct); }

bool TessalineUART::ReadSmallXYC(double& x, double& y) { return handler_->ReadSmallXYC(x, y); }

bool TessalineUART::ReadUVPrimeC(double& v1, double& v2, double& v3, double& v4) {
  return handler_->ReadUVPrimeC(v1, v2, v3, v4);
}

bool TessalineUART::ReadDUVC(double& duv) { return handler_->ReadDUVC(duv); }

bool TessalineUART::ReadXYZR(uint16_t& x, uint16_t& y, uint16_t& z) {
  return handler_->ReadXYZR(x, y, z);
}

// The six outputs have one type, so only their order ties a value to its argument; the compiler
// would not notice two of them swapped.
bool TessalineUART::ReadDATA(uint16_t& v1, uint16_t& v2, uint16_t& v3, uint16_t& v4, uint16_t& v5,
                             uint16_t& v6) {
  return handler_->ReadDATA(v1, v2, v3, v4, v5, v6);
}

bool TessalineUART::WriteINTTime(uint8_t time) { return handler_->WriteINTTime(time); }

// Plain numbers go straight to the caller's variable. Unlike with ReadCode, nothing here
// overwrites them after a failed read.
bool TessalineUART::ReadINTTime(uint8_t& time) { return handler_->ReadINTTime(time); }

bool TessalineUART::WriteINTRP(uint8_t value) { return handler_->WriteINTRP(value); }

bool TessalineUART::ReadINTRP(uint8_t& value) { return handler_->ReadINTRP(value); }

// The cast keeps the low eight bits, which loses nothing for the enumerators 0 to 3: GAIN_64X goes
// out as 3.
bool TessalineUART::WriteGain(GAIN gain) { return handler_->WriteGain(static_cast<uint8_t>(gain)); }

bool TessalineUART::ReadGain(GAIN& gain) {
  return ReadCode(gain, [&](uint8_t& code) { return handler_->ReadGain(code); });
}

bool TessalineUART::ReadTemp(uint8_t& temperature) { return handler_->ReadTemp(temperature); }

bool TessalineUART::WriteTCSMD(TCSMD mode) {
  return handler_->WriteCSMD(static_cast<uint8_t>(mode));
}

bool TessalineUART::ReadTCSMD(TCSMD& mode) {
  return ReadCode(mode, [&](uint8_t& code) { return handler_->ReadCSMD(code); });
}

bool TessalineUART::WriteINTRvl(uint8_t interval) { return handler_->WriteINTRvl(interval); }

bool TessalineUART::ReadINTRvl(uint8_t& interval) { return handler_->ReadINTRvl(interval); }

bool TessalineUART::WriteBurst(uint8_t count, BURST burst) {
  return handler_->WriteBurst(count, static_cast<uint8_t>(burst));
}

// Only the burst code needs converting; the count reaches the handler through the captured
// reference. After a failed read the two may differ in kind: burst is set to BURST_0, while count
// keeps its old value.
bool TessalineUART::ReadBurst(uint8_t& count, BURST& burst) {
  return ReadCode(burst, [&](uint8_t& code) { return handler_->ReadBurst(count, code); });
}

bool TessalineUART::ReadLED0(LED& led) {
  return ReadCode(led, [&](uint8_t& code) { return handler_->ReadLED0(code); });
}

bool TessalineUART::WriteLED0(LED led) { return handler_->WriteLED0(static_cast<uint8_t>(led)); }

bool TessalineUART::ReadLED1(LED& led) {
  return ReadCode(led, [&](uint8_t& code) { return handler_->ReadLED1(code); });
}

bool TessalineUART::WriteLED1(LED led) { return handler_->WriteLED1(static_cast<uint8_t>(led)); }

bool TessalineUART::ReadLEDC(uint8_t& value) { return handler_->ReadLEDC(value); }

bool TessalineUART::WriteLEDC(uint8_t value) { return handler_->WriteLEDC(value); }

bool TessalineUART::ReadNormGain(GAIN& gain) {
  return ReadCode(gain, [&](uint8_t& code) { return handler_->ReadNormGain(code); });
}

// Uses the same enumeration and cast as WriteGain, so a gain obtained from ReadGain can be passed
// on here as it is.
bool TessalineUART::WriteNormGain(GAIN gain) {
  return handler_->WriteNormGain(static_cast<uint8_t>(gain));
}

bool TessalineUART::ReadNormINTT(uint8_t& time) { return handler_->ReadNormINTT(time); }

bool TessalineUART::WriteNormINTT(uint8_t time) { return handler_->WriteNormINTT(time); }

bool TessalineUART::ReadIRXS(double& value) { return handler_->ReadIRXS(value); }

bool TessalineUART::WriteIRXS(double value) { return handler_->WriteIRXS(value); }

bool TessalineUART::ReadIRYS(double& value) { return handler_->ReadIRYS(value); }

bool TessalineUART::WriteIRYS(double value) { return handler_->WriteIRYS(value); }

bool TessalineUART::ReadIRZS(double& value) { return handler_->ReadIRZS(value); }

bool TessalineUART::WriteIRZS(double value) { return handler_->WriteIRZS(value); }

bool TessalineUART::ReadPM(int first, int second, double& value) {
  return handler_->ReadPM(first, second, value);
}

bool TessalineUART::WritePM(int first, int second, double value) {
  return handler_->WritePM(first, second, value);
}

bool TessalineUART::ReadAM(int first, int second, double& value) {
  return handler_->ReadAM(first, second, value);
}

bool TessalineUART::WriteAM(int first, int second, double value) {
  return handler_->WriteAM(first, second, value);
}

bool TessalineUART::NOP() { return handler_->NOP(); }

bool TessalineUART::FactoryReset(std::string& reply) { return handler_->FactoryReset(reply); }

bool TessalineUART::SWReset(std::string& reply) { return handler_->SWReset(reply); }

bool TessalineUART::ReadSWVersion(uint8_t& first, uint8_t& second, uint8_t& third) {
  return handler_->ReadSWVersion(first, second, third);
}

bool TessalineUART::ReadHWVersion(uint8_t& version) { return handler_->ReadHWVersion(version); }

bool TessalineUART::ReadFWCurrentState(uint8_t& state) {
  return handler_->ReadFWCurrentState(state);
}
