// A second client of the X server, which shares no code with the desktop back-end.
#pragma once

#include <xcb/randr.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

class OtherClient {
 public:
  OtherClient();

  [[nodiscard]] std::array<std::vector<int>, 3> Ramps(const std::string& output) const;
  void SetEdid(const std::string& output, const std::vector<std::uint8_t>& edid) const;
  [[nodiscard]] bool IsScreenSaverOn() const;

 private:
  struct Output {
    xcb_randr_output_t id;
    xcb_randr_crtc_t crtc;
  };

  [[nodiscard]] Output Find(const std::string& name) const;

  std::shared_ptr<xcb_connection_t> p_x_;
  xcb_window_t root_;
};
