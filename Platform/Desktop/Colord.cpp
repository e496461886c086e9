/*
 * Records in the colord daemon, over the D-Bus system bus, which profile file belongs to which
 * display output. Attach finds or creates a device for the output and a profile for the file, then
 * joins the two; the detaching calls and DefaultProfile go the other way, from a device through
 * its profiles to their file names. Requests to colord go through Call, which blocks, and a failed
 * lookup yields an empty path or list that callers test for. With no daemon running, attaching and
 * detaching count as done.
 */
#include "Platform/Desktop/Colord.h"

#include <QCryptographicHash>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QDebug>
#include <QFile>
#include <QUuid>

namespace Platform {
namespace {

using Properties = QMap<QString, QString>;

constexpr char kService[] = "org.freedesktop.ColorManager";
constexpr char kManager[] = "/org/freedesktop/ColorManager";
constexpr char kDeviceInterface[] = "org.freedesktop.ColorManager.Device";
constexpr char kProfileInterface[] = "org.freedesktop.ColorManager.Profile";
// FindDevice searches by this property and FindOrCreateDevice sets it. Both need the same key, or
// a device created here would not be found again.
constexpr char kOutputNameKey[] = "XRANDR_name";
// What we create outlives our connection.
constexpr char kScope[] = "normal";
// The limit holds for one call; Attach makes several in a row and can block for longer.
constexpr int kTimeoutMs = 5000;

// The D-Bus library reads the address only once in a process; this reads it for each connection.
QDBusConnection ConnectToSystemBus() {
  // Qt shares connections of the same name. A fresh name keeps this one separate, so that the
  // destructor's disconnect cuts off no other user.
  const QString name = QUuid::createUuid().toString();
  const QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
  return address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SystemBus, name)
                           : QDBusConnection::connectToBus(address, name);
}

// Logs each refusal, so it is kept away from replies whose error is an expected answer, such as a
// device that is not found.
bool Succeeded(const QDBusMessage& reply) {
  const bool is_reply = reply.type() == QDBusMessage::ReplyMessage;
  if (!is_reply) qWarning() << "colord refused:" << reply.errorName() << reply.errorMessage();
  return is_reply;
}

// An error reply gives an empty path, which the callers take for "none".
QString ObjectIn(const QDBusMessage& reply) {
  return QDBusReply<QDBusObjectPath>(reply).value().path();
}

QByteArray Digest(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

// The name under which a desktop registers the same file at login, so that the association holds:
// the profile's own ID, or the digest of a file that has none.
QString ProfileName(const QByteArray& content) {
  constexpr int kIdOffset = 84;
  constexpr int kIdSize = 16;
  const QByteArray id = content.mid(kIdOffset, kIdSize);
  // An ID of zeros only means that none was set. A file too short to reach the ID gives an empty
  // array, where 0 equals 0 and the digest is used as well.
  const bool has_id = id.count('\0') != id.size();
  return "icc-" + (has_id ? id : Digest(content)).toHex();
}

}  // namespace

// Qt can send the string map as a D-Bus argument only after this registration, so it has to
// precede the first create call.
Colord::Colord() : bus_(ConnectToSystemBus()) { qDBusRegisterMetaType<Properties>(); }

Colord::~Colord() { QDBusConnection::disconnectFromBus(bus_.name()); }

bool Colord::Attach(const QString& output, const QString& path) const {
  if (!IsRunning()) {
    qInfo("colord does not run: the profile is associated only until this session ends");
    return true;
  }
  const QString device = FindOrCreateDevice(output);
  // Without a device no profile is created, and the one test below then covers both failures.
  const QString profile = device.isEmpty() ? QString() : FindOrCreateProfile(path);
  if (profile.isEmpty()) return false;

  const QVariant argument = QVariant::fromValue(QDBusObjectPath(profile));
  const QDBusMessage added = Call(device, kDeviceInterface, "AddProfile", {"hard", argument});
  // Attaching A, then B, then A again has the third AddProfile refused because A is still there.
  // That refusal is fine, and MakeProfileDefault must still run to put A back in front of B. The
  // name is tested first so that Succeeded does not log it.
  return (added.errorName().endsWith("ProfileAlreadyAdded") || Succeeded(added)) &&
         Succeeded(Call(device, kDeviceInterface, "MakeProfileDefault", {argument}));
}

bool Colord::Detach(const QString& output, const QString& path) const {
  // An empty device means that the output is unknown or the daemon is absent; either way there is
  // nothing to remove.
  const QString device = FindDevice(output);
  return device.isEmpty() || RemoveFrom(device, path);
}

bool Colord::DetachEverywhere(const QString& path) const {
  if (!IsRunning()) return true;
  const QDBusMessage reply = Call(kManager, kService, "GetDevicesByKind", {"display"});
  bool is_detached = Succeeded(reply);
  // An error reply gives an empty list here, so the loop is skipped and the result stays false.
  for (const QDBusObjectPath& device : QDBusReply<QList<QDBusObjectPath>>(reply).value()) {
    // The &= keeps going after a failure, so the remaining devices are still detached.
    is_detached &= RemoveFrom(device.path(), path);
  }
  return is_detached;
}

QString Colord::DefaultProfile(const QString& output) const {
  const QString device = FindDevice(output);
  const auto profiles = device.isEmpty() ? QList<QDBusObjectPath>() : ProfilesOf(device);
  // Relies on colord listing a device's default profile first.
  return profiles.isEmpty() ? QString() : FileOf(profiles.first());
}

bool Colord::IsRunning() const {
  // Asks the bus itself rather than colord, since a message to an absent service can make the bus
  // start it. A failed reply reads as false.
  auto question = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                 "org.freedesktop.DBus", "NameHasOwner");
  return bus_.isConnected() &&
         QDBusReply<bool>(bus_.call(question << kService, QDBus::Block, kTimeoutMs)).value();
}

QDBusMessage Colord::Call(const QString& object, const QString& interface, const QString& method,
                          const QVariantList& arguments) const {
  auto message = QDBusMessage::createMethodCall(kService, object, interface, method);
  message.setArguments(arguments);
  return bus_.call(message, QDBus::Block, kTimeoutMs);
}

QVariant Colord::Property(const QString& object, const QString& interface,
                          const QString& name) const {
  // A failed call gives an invalid QVariant, which ProfilesOf turns into an empty list and FileOf
  // into an empty string.
  return QDBusReply<QVariant>(
             Call(object, "org.freedesktop.DBus.Properties", "Get", {interface, name}))
      .value();
}

QList<QDBusObjectPath> Colord::ProfilesOf(const QString& device) const {
  // Qt leaves an array of object paths undecoded inside the variant, hence the cast in place of a
  // plain conversion.
  return qdbus_cast<QList<QDBusObjectPath>>(Property(device, kDeviceInterface, "Profiles"));
}

QString Colord::FileOf(const QDBusObjectPath& profile) const {
  return Property(profile.path(), kProfileInterface, "Filename").toString();
}

bool Colord::RemoveFrom(const QString& device, const QString& path) const {
  bool is_removed = true;
  for (const QDBusObjectPath& profile : ProfilesOf(device)) {
    // The match is by exact text, so `path` has to be spelled as it was when the profile was
    // created. A profile whose file name cannot be read does not match and stays.
    if (FileOf(profile) != path) continue;
    is_removed &=
        Succeeded(Call(device, kDeviceInterface, "RemoveProfile", {QVariant::fromValue(profile)}));
  }
  return is_removed;
}

QString Colord::FindDevice(const QString& output) const {
  if (!IsRunning()) return {};
  return ObjectIn(Call(kManager, kService, "FindDeviceByProperty", {kOutputNameKey, output}));
}

// A desktop with colour management has made the device already.
QString Colord::FindOrCreateDevice(const QString& output) const {
  QString device = FindDevice(output);
  if (!device.isEmpty()) return device;
  const Properties properties{{"Kind", "display"},
                              {"Mode", "physical"},
                              {"Colorspace", "rgb"},
                              {"Model", output},
                              {kOutputNameKey, output}};
  const QDBusMessage reply = Call(kManager, kService, "CreateDevice",
                                  {"xrandr-" + output, kScope, QVariant::fromValue(properties)});
  return Succeeded(reply) ? ObjectIn(reply) : QString();
}

QString Colord::FindOrCreateProfile(const QString& path) const {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qWarning() << "Cannot read the profile" << path;
    return {};
  }
  // Reading moves the file offset, which the descriptor sent to the daemon shares; this is why
  // each try below rewinds first.
  const QString name = ProfileName(file.readAll());
  // A copy of a known profile needs a name of its own, or the daemon would report the other file.
  for (const QString& id : {name, name + '-' + Digest(path.toUtf8()).toHex()}) {
    // The daemon may not look into the user's folders, so it gets the open file.
    file.seek(0);
    const QDBusMessage reply =
        Call(kManager, kService, "CreateProfileWithFd",
             {id, kScope, QVariant::fromValue(QDBusUnixFileDescriptor(file.handle())),
              QVariant::fromValue(Properties{{"Filename", path}})});
    // Success and any other error end the search here. Only a taken id leads on to the lookup.
    if (!reply.errorName().endsWith("AlreadyExists")) {
      return Succeeded(reply) ? ObjectIn(reply) : QString();
    }
    QString profile = ObjectIn(Call(kManager, kService, "FindProfileById", {id}));
    // Say a.icc and b.icc have equal content and a.icc was registered first. For b.icc the plain
    // id leads to a.icc, so the second round tries the id with the digest of b.icc's path, which
    // is created now and found again by later calls.
    if (FileOf(QDBusObjectPath(profile)) == path) return profile;
  }
  qWarning() << "colord knows the profile" << path << "only under another file name";
  return {};
}

}  // namespace Platform
