/*
 * Lets a second copy of the program wake the first through local sockets. The running copy listens
 * in every folder it can, and the second stops at the first folder where a connection succeeds.
 * Both build the path from the same folders and kSocketName, so they must change together.
 */
#include "Pellucor/System/NativeEvent/WakeUpServer.h"

#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>

#include "Pellucor/Tool/SingleInstanceGuard.h"

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr char kSocketName[] = "/Pellucor.wake";

}  // namespace

WakeUpServer::WakeUpServer(std::function<void()> on_wake_up) {
  QStringList failures;
  for (const QString& folder : SingleInstanceGuard::Folders()) {
    auto p_server = std::make_unique<QLocalServer>();
    QObject::connect(p_server.get(), &QLocalServer::newConnection,
                     [p_listener = p_server.get(), on_wake_up] {
                       // One signal may find several connections waiting, so the queue is emptied;
                       // each connection causes one wake-up.
                       while (QLocalSocket* p_socket = p_listener->nextPendingConnection()) {
                         p_socket->deleteLater();
                         on_wake_up();
                       }
                     });
    const QString path = folder + kSocketName;
    QLocalServer::removeServer(path);
    // Takes effect only if set before listen().
    p_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (p_server->listen(path)) {
      servers_.push_back(std::move(p_server));
    } else {
      failures << path + ": " + p_server->errorString();
    }
  }
  if (servers_.empty()) qWarning() << "Cannot listen for other copies:" << failures;
}

// Defined here because the header only declares QLocalServer, and unique_ptr needs the full type
// to delete it.
WakeUpServer::~WakeUpServer() = default;

void ActivateRunningInstance() {
  for (const QString& folder : SingleInstanceGuard::Folders()) {
    QLocalSocket socket;
    socket.connectToServer(folder + kSocketName);
    if (socket.waitForConnected(kConnectTimeoutMs)) return;
  }
}
