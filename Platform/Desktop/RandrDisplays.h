// Qt's screens, with the EDIDs and gamma ramps of the RandR outputs of the same names. A display's
// key is its name.
#pragma once

#include <memory>

#include "Platform/Desktop/XServer.h"
#include "Platform/Displays.h"

namespace Platform {

class RandrDisplays final : public Displays {
 public:
  explicit RandrDisplays(std::shared_ptr<const XServer> p_server);

  std::vector<Display> List() override;
  std::optional<GammaRamp> GetGammaRamp(const std::string& key) override;
  bool SetGammaRamp(const std::string& key, const GammaRamp& ramp) override;

 private:
  struct LoadedRamps {
    XServer::Output output;
    XServer::Ramps ramps;
  };

  // Logs why a display has no ramps that we can reach.
  [[nodiscard]] std::optional<LoadedRamps> Load(const std::string& key) const;

  std::shared_ptr<const XServer> p_server_;
};

}  // namespace Platform
