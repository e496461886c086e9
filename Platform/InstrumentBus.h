// The measuring instruments of other makers, each of which needs its maker's own library.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Core/Seam.h"

namespace Platform {

// One attached instrument. It measures and calibrates only while it is open.
class InstrumentDevice {
 public:
  virtual ~InstrumentDevice() = default;

  [[nodiscard]] virtual std::string Serial() const = 0;
  [[nodiscard]] virtual bool IsSpectrometer() const = 0;

  [[nodiscard]] virtual bool Open() = 0;
  virtual void Close() = 0;

  // X, Y and Z, with Y in cd/m².
  [[nodiscard]] virtual std::optional<std::array<double, 3>> Measure() = 0;

  [[nodiscard]] virtual bool NeedsCalibration() const = 0;
  [[nodiscard]] virtual bool Calibrate() = 0;
  // Whether the button was pressed since the last call.
  [[nodiscard]] virtual bool TakeButtonPress() = 0;

  // The instrument's list of corrections for types of display.
  [[nodiscard]] virtual int DisplayTypeCount() const = 0;
  [[nodiscard]] virtual bool SelectDisplayType(int index) = 0;
};

class InstrumentBus {
 public:
  virtual ~InstrumentBus() = default;

  // The first attached instrument for the driver of this name; null when there is none.
  [[nodiscard]] virtual std::shared_ptr<InstrumentDevice> Find(const std::string& driver_name) = 0;
};

// The makers offer no libraries for this platform, so on the desktop the seam is empty.
inline Seam<InstrumentBus>& InstrumentBusSeam() {
  static Seam<InstrumentBus> seam;
  return seam;
}

}  // namespace Platform
