// A connection of our own to the X server, so that a run's worker never touches Qt's. Everything
// here may be called from any thread, and fails softly when there is no server.
#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace Platform {

class XServer {
 public:
  struct Output {
    std::string name;
    std::uint32_t crtc = 0;
    int screen_number = 0;  // As Xinerama counts them: the primary one is 0.
    std::vector<std::uint8_t> edid;
  };

  // Red, green and blue, equally long, with a full scale of 65535.
  using Ramps = std::array<std::vector<std::uint16_t>, 3>;

  // Connects only when Qt runs on X.
  XServer();

  // Whether a Wayland compositor owns the displays, even if it shows us an X server. The X server
  // tells, when there is one; without it, the session's environment does.
  [[nodiscard]] bool IsWayland() const;

  // Those that are switched on.
  [[nodiscard]] std::vector<Output> Outputs() const;
  // Logs when there is none.
  [[nodiscard]] std::optional<Output> FindOutput(const std::string& name) const;

  // 0 when the output has no ramp.
  [[nodiscard]] std::size_t RampSize(const Output& output) const;
  // They must be as long as the output's own.
  [[nodiscard]] bool SetRamps(const Output& output, const Ramps& ramps) const;

  // A property of the root window, as bytes. Setting no bytes removes it.
  [[nodiscard]] QByteArray GetRootProperty(const std::string& name) const;
  [[nodiscard]] bool SetRootProperty(const std::string& name, const QByteArray& bytes) const;

  // The server counts these, and forgets them when the connection ends.
  [[nodiscard]] bool SuspendScreenSaver(bool is_suspended) const;

 private:
  [[nodiscard]] std::uint32_t Atom(const std::string& name) const;
  [[nodiscard]] std::vector<std::uint8_t> Edid(std::uint32_t output) const;

  std::shared_ptr<xcb_connection_t> p_connection_;
  mutable std::mutex ramp_mutex_;
  std::uint32_t root_ = 0;
  bool has_randr_ = false;
  bool has_screen_saver_ = false;
};

}  // namespace Platform
