// The VCP codes that a monitor names in its DDC/CI capability string.
#pragma once

#include <bitset>
#include <optional>
#include <string_view>

#include "Calibration/monitor/VcpCode.h"

class CapabilityList {
 public:
  // Several times the longest string seen from a monitor.
  static constexpr std::size_t kMaxStringSize = 16384;

  // Nothing for a string that is too long or has no whole "vcp(...)" with at least one code.
  [[nodiscard]] static std::optional<CapabilityList> Parse(std::string_view text);

  [[nodiscard]] bool Contains(VcpCode code) const { return codes_[static_cast<std::size_t>(code)]; }
  [[nodiscard]] std::size_t Count() const { return codes_.count(); }

 private:
  std::bitset<256> codes_;
};
