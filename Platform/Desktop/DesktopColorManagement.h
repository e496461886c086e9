// Profiles in the user's "icc" folder, associated through colord where it runs, and published to
// other programs in the X root window's property _ICC_PROFILE, or _ICC_PROFILE_n for screen n.
#pragma once

#include <memory>

#include "Platform/ColorManagement.h"
#include "Platform/Desktop/Colord.h"
#include "Platform/Desktop/XServer.h"

namespace Platform {

class DesktopColorManagement final : public ColorManagement {
 public:
  explicit DesktopColorManagement(std::shared_ptr<const XServer> p_server);

  bool GetCurrentProfile(const std::string& display_key, QString& path) override;

 private:
  [[nodiscard]] QString FolderPath() const override;
  bool Attach(const std::string& display_key, const QString& installed) override;
  bool Detach(const std::string& display_key, const QString& installed) override;
  bool DetachEverywhere(const QString& installed) override;

  [[nodiscard]] QString PublishedPath(const XServer::Output& output) const;
  // An empty profile and path take the publication back.
  [[nodiscard]] bool Publish(const XServer::Output& output, const QByteArray& profile,
                             const QString& path) const;
  [[nodiscard]] bool Withdraw(const XServer::Output& output, const QString& path) const;

  std::shared_ptr<const XServer> p_server_;
  Colord colord_;
};

}  // namespace Platform
