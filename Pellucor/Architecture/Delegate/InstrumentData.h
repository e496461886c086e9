// The instrument with which a run measures.
#pragma once

#include <string>

#include "Calibration/instruments/InstName.h"

struct InstrumentData {
  InstName inst_name_ = InstName::ColorMunki;
  std::string name_{};  // The display name, in UTF-8.
  std::string serial_number_{};
};
