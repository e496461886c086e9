/*
 * Reads and writes a display's controls by passing a small lambda for each request to one helper,
 * which finds the platform's DDC/CI object, runs the lambda under the shared lock and turns its
 * error code into a printed message and a bool.
 */
#include "Calibration/monitor/WinI2CAPI.h"

#include <mutex>
#include <utility>

#include "Calibration/Tool/ErrorPrint.h"
#include "Calibration/Tool/Logger.h"
#include "Platform/DdcCi.h"

namespace {

// One for all monitors: the GUI thread and a run's worker take turns at the seam.
std::mutex ddc_mutex;

template <typename Call>
bool Perform(const Platform::Display& display, const std::string& what, Call call) {
  // Looked up anew for each request and tested before the lock is taken, so a platform without
  // DDC/CI fails here.
  const auto p_ddc = Platform::DdcCiSeam().Get();
  RETURN_FALSE_IF_NULL(p_ddc);
  const std::lock_guard lock(ddc_mutex);
  const std::error_code error = call(*p_ddc);
  if (error) Tool::ErrorPrint(what + " on " + display.name, error.value());
  return !error;
}

}  // namespace

WinI2CAPI::WinI2CAPI(Platform::Display display) : display_(std::move(display)) {}

bool WinI2CAPI::Open() { return Platform::DdcCiSeam().Get() != nullptr; }

bool WinI2CAPI::GetVCP(VcpCode code, int& value) {
  Platform::VcpValue answer;
  const bool is_read = Perform(display_, "GetVcp " + ToString(code), [&](Platform::DdcCi& ddc) {
    return ddc.GetVcp(display_, static_cast<std::uint8_t>(code), answer);
  });
  // After a failed read the caller's `value` is left as it was.
  if (is_read) value = answer.current;
  return is_read;
}

bool WinI2CAPI::SetVCP(VcpCode code, int value) {
  // The value goes out as 16 bits: without this test the cast below would turn 65536 into 0 and -1
  // into 65535.
  RETURN_FALSE_IF_FAILED(std::in_range<std::uint16_t>(value));
  return Perform(display_, "SetVcp " + ToString(code), [&](Platform::DdcCi& ddc) {
    return ddc.SetVcp(display_, static_cast<std::uint8_t>(code), static_cast<std::uint16_t>(value));
  });
}

bool WinI2CAPI::GetCapabilityString(std::string& capabilities) {
  return Perform(display_, "GetCapabilities",
                 [&](Platform::DdcCi& ddc) { return ddc.GetCapabilities(display_, capabilities); });
}
