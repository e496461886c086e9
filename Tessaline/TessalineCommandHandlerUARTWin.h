// The serial command handler on the platform's serial port.
#pragma once

#include <optional>
#include <span>

#include "Platform/Core/SerialPort.h"
#include "Tessaline/TessalineCommandHandlerUART.h"
#include "Tessaline/TessalineCommanderUART.h"

namespace Tessaline {

class TessalineCommandHandlerUARTWin final : public TessalineCommandHandlerUART {
 public:
  TessalineCommandHandlerUARTWin();

  bool OpenDevice(const std::wstring& name) override;
  bool CloseDevice() override;
  void Test() override;
  void SetLogFile(std::shared_ptr<std::wofstream> p_file) override;

// Each AT command of the list becomes an override that hands its arguments to the commander's
// method of the same name.
#define TESSALINE_FORWARD(name, parameters, arguments) \
  bool name parameters override { return commander_.name arguments; }
  TESSALINE_AT_COMMANDS(TESSALINE_FORWARD)
#undef TESSALINE_FORWARD

  bool SendCommand(const uint8_t* p_data, uint8_t length, const uint16_t& timeout) override;
  bool ReadCommand(uint8_t* p_buffer, uint8_t size, const uint16_t& timeout, bool wait) override;

 private:
  // Takes the bare port name, such as ttyS0, and puts "/dev/" before it.
  bool OpenPort(const std::string& port);
  std::optional<std::size_t> ReadOnce(std::span<uint8_t> buffer);

  // Constructed before port_ and handed this object at that point, so its constructor must not
  // send or read.
  TessalineCommanderUART commander_;
  Platform::SerialPort port_;
};

}  // namespace Tessaline
