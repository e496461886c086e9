// A simulated monitor together with the graphics output that drives it: gamma ramp, scaler, panel.
// Everything here may be called from any thread.
#pragma once

#include <QString>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Bench/BenchFile.h"
#include "Bench/Command.h"
#include "Bench/Fault.h"
#include "Bench/Light.h"
#include "Bench/MonitorState.h"
#include "Platform/DdcCi.h"
#include "Platform/Displays.h"

namespace Bench {

class Controller;

class Monitor {
 public:
  using Bytes = std::vector<std::uint8_t>;

  Monitor(MonitorSettings settings, int index);
  ~Monitor();

  [[nodiscard]] const MonitorSettings& Settings() const { return settings_; }
  // Its key at the seams.
  [[nodiscard]] std::string Key() const;

  // The noise-free light of a pixel, through the ramp, the scaler and the panel as they are now.
  [[nodiscard]] Xyz TrueLight(Signal signal, Position position = {}) const;

  [[nodiscard]] MonitorState State() const;
  // As the user would in the monitor's own menu.
  void SelectSlot(int slot);

  // Oldest first, refused ones included.
  [[nodiscard]] std::vector<Transfer> Received() const;
  [[nodiscard]] std::vector<Transfer> Received(Command command) const;
  void ClearReceived();

  // A command that fails is refused and has no effect. Each frame of a table counts as one.
  void Fail(Command command, Fault fault = {});
  // The monitor stays listed, but refuses everything over DDC/CI and the hub bridge.
  void Silence();
  // Ends all faults and the silence.
  void Repair();

  // The video cable and the USB cable. A change raises a display event or a hub event.
  void SetPlugged(bool is_plugged);
  void SetHubPlugged(bool is_plugged);
  [[nodiscard]] bool IsPlugged() const;

  // The far ends of the seams.
  [[nodiscard]] Bytes Edid() const;
  [[nodiscard]] bool SetGammaRamp(const Platform::GammaRamp& ramp);
  [[nodiscard]] bool AssociateProfile(const QString& path);
  void DisassociateProfile(const QString& path);
  [[nodiscard]] std::optional<Platform::VcpValue> GetVcp(std::uint8_t code);
  [[nodiscard]] bool SetVcp(std::uint8_t code, std::uint16_t value);
  [[nodiscard]] std::optional<std::string> GetCapabilities();
  [[nodiscard]] bool OpenHub();
  void CloseHub();
  // The reply, which a write lacks; nothing when the frame is refused.
  [[nodiscard]] std::optional<Bytes> SendToHub(const Bytes& frame);

 private:
  [[nodiscard]] bool Fails(Command command);
  template <typename Action>
  auto Receive(Command command, bool over_hub, Bytes bytes, Action action);

  const MonitorSettings settings_;
  const int index_;

  mutable std::mutex mutex_;
  std::unique_ptr<Controller> p_controller_;
  Platform::GammaRamp ramp_ = Platform::LinearGammaRamp();
  QString profile_;
  bool is_plugged_ = true;
  bool is_hub_plugged_;
  bool is_silent_ = false;
  int open_hub_links_ = 0;
  std::map<Command, Fault> faults_;
  std::vector<Transfer> received_;
};

}  // namespace Bench
