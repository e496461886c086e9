// The colour daemon on the system bus. It remembers which profile belongs to which display, and the
// desktop loads that profile from it at the next login.
//
// Where the daemon does not run there is nothing to do, and that is no failure.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QString>

namespace Platform {

class Colord {
 public:
  Colord();
  ~Colord();

  Colord(const Colord&) = delete;
  Colord& operator=(const Colord&) = delete;

  // `output` is the name of a RandR output, and `path` that of a profile's file.
  [[nodiscard]] bool Attach(const QString& output, const QString& path) const;
  [[nodiscard]] bool Detach(const QString& output, const QString& path) const;
  [[nodiscard]] bool DetachEverywhere(const QString& path) const;
  // Empty when the daemon knows of none.
  [[nodiscard]] QString DefaultProfile(const QString& output) const;

 private:
  [[nodiscard]] bool IsRunning() const;
  QDBusMessage Call(const QString& object, const QString& interface, const QString& method,
                    const QVariantList& arguments) const;
  [[nodiscard]] QVariant Property(const QString& object, const QString& interface,
                                  const QString& name) const;
  [[nodiscard]] QList<QDBusObjectPath> ProfilesOf(const QString& device) const;
  [[nodiscard]] QString FileOf(const QDBusObjectPath& profile) const;
  [[nodiscard]] bool RemoveFrom(const QString& device, const QString& path) const;

  // These give an object's path, or an empty text.
  [[nodiscard]] QString FindDevice(const QString& output) const;
  [[nodiscard]] QString FindOrCreateDevice(const QString& output) const;
  [[nodiscard]] QString FindOrCreateProfile(const QString& path) const;

  QDBusConnection bus_;
};

}  // namespace Platform
