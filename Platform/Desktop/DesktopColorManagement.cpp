/*
 * Ties ICC profiles to displays in two places: the colour daemon, and properties of the X root
 * window that other programs read. A display key is first resolved to a RandR output, whose name
 * serves the daemon and whose screen number picks the property. Reading asks the daemon first and
 * falls back on the published path.
 */
#include "Platform/Desktop/DesktopColorManagement.h"

#include <QDebug>
#include <QStandardPaths>

#include "Platform/WholeFile.h"

namespace Platform {
namespace {

constexpr char kProfileProperty[] = "_ICC_PROFILE";
// The published bytes do not say which file they came from; this property beside them does.
constexpr char kPathProperty[] = "_PELLUCOR_PROFILE_PATH";

// Screen 0 uses the bare name, and screen 2 gives _ICC_PROFILE_2.
std::string PropertyOf(const XServer::Output& output, const std::string& name) {
  return output.screen_number == 0 ? name : name + '_' + std::to_string(output.screen_number);
}

QString NameOf(const XServer::Output& output) { return QString::fromStdString(output.name); }

}  // namespace

DesktopColorManagement::DesktopColorManagement(std::shared_ptr<const XServer> p_server)
    : p_server_(std::move(p_server)) {}

// False means that the display has no output. True with an empty path means that neither place
// knows a profile for it.
bool DesktopColorManagement::GetCurrentProfile(const std::string& display_key, QString& path) {
  path.clear();
  const auto output = p_server_->FindOutput(display_key);
  if (!output) return false;
  path = colord_.DefaultProfile(NameOf(*output));
  if (path.isEmpty()) path = PublishedPath(*output);
  return true;
}

QString DesktopColorManagement::FolderPath() const {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/icc";
}

bool DesktopColorManagement::Attach(const std::string& display_key, const QString& installed) {
  // Read before anything is changed, so a bad file leaves both places alone. Empty bytes must not
  // get as far as Publish, where they would delete the property.
  const QByteArray profile = ReadWholeFile(installed, kMaxProfileSize).value_or(QByteArray());
  if (profile.isEmpty()) {
    qWarning() << "Cannot read the profile" << installed;
    return false;
  }
  const auto output = p_server_->FindOutput(display_key);
  return output && colord_.Attach(NameOf(*output), installed) &&
         Publish(*output, profile, installed);
}

bool DesktopColorManagement::Detach(const std::string& display_key, const QString& installed) {
  const auto output = p_server_->FindOutput(display_key);
  return output && colord_.Detach(NameOf(*output), installed) && Withdraw(*output, installed);
}

bool DesktopColorManagement::DetachEverywhere(const QString& installed) {
  bool is_detached = colord_.DetachEverywhere(installed);
  for (const XServer::Output& output : p_server_->Outputs()) {
    // The &= does not short-circuit, so one failure does not keep the remaining outputs from being
    // cleared.
    is_detached &= Withdraw(output, installed);
  }
  return is_detached;
}

QString DesktopColorManagement::PublishedPath(const XServer::Output& output) const {
  return QString::fromUtf8(p_server_->GetRootProperty(PropertyOf(output, kPathProperty)));
}

bool DesktopColorManagement::Publish(const XServer::Output& output, const QByteArray& profile,
                                     const QString& path) const {
  // The path follows only once the server has taken the bytes, so a refused profile is not named
  // as the published one.
  return p_server_->SetRootProperty(PropertyOf(output, kProfileProperty), profile) &&
         p_server_->SetRootProperty(PropertyOf(output, kPathProperty), path.toUtf8());
}

bool DesktopColorManagement::Withdraw(const XServer::Output& output, const QString& path) const {
  // Another profile's publication is left in place and counts as success, as there is nothing to
  // take back.
  return PublishedPath(output) != path || Publish(output, {}, {});
}

}  // namespace Platform
