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
  bool SetGammaRamp(const std::string& key, const GammaRamp& ramp) override;
  bool IsWaylandSession() override;

 private:
  std::shared_ptr<const XServer> p_server_;
};

}  // namespace Platform
