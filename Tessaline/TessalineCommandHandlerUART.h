// What TessalineUART needs of a serial line: its port, the AT commands and the bytes beneath them.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "Tessaline/AtCommands.h"

namespace Tessaline {

class TessalineCommandHandlerUART {
 public:
  virtual ~TessalineCommandHandlerUART() = default;

  virtual bool OpenDevice(const std::wstring& name) = 0;
  virtual bool CloseDevice() = 0;
  virtual void Test() = 0;
  virtual void SetLogFile(std::shared_ptr<std::wofstream> p_file) = 0;

#define TESSALINE_DECLARE(name, parameters, arguments) virtual bool name parameters = 0;
  TESSALINE_AT_COMMANDS(TESSALINE_DECLARE)
#undef TESSALINE_DECLARE

  // Discards pending input first. True when every byte was written within `timeout` milliseconds.
  virtual bool SendCommand(const uint8_t* p_data, uint8_t length, const uint16_t& timeout) = 0;
  // Reads one burst of at most `size` bytes; the rest of the buffer keeps its content. False when
  // the port is closed or gone or, with `wait`, when no byte came within `timeout` milliseconds.
  virtual bool ReadCommand(uint8_t* p_buffer, uint8_t size, const uint16_t& timeout, bool wait) = 0;
};

}  // namespace Tessaline
