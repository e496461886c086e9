#include "Pellucor/System/NativeEvent/WakeUpServer.h"

#include <QDebug>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <utility>

namespace {

constexpr int kConnectTimeoutMs = 1000;

// Qt reports a runtime folder only when it is the user's own and closed to all others.
QString SocketPath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return folder.isEmpty() ? QString() : folder + "/Pellucor.wake";
}

}  // namespace

WakeUpServer::WakeUpServer(std::function<void()> on_wake_up)
    : p_server_(std::make_unique<QLocalServer>()) {
  QObject::connect(p_server_.get(), &QLocalServer::newConnection,
                   [this, on_wake_up = std::move(on_wake_up)] {
                     while (QLocalSocket* p_socket = p_server_->nextPendingConnection()) {
                       p_socket->deleteLater();
                       on_wake_up();
                     }
                   });
  const QString path = SocketPath();
  if (!path.isEmpty()) QLocalServer::removeServer(path);
  p_server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!p_server_->listen(path)) {
    qWarning() << "Cannot listen for other copies at" << path << p_server_->errorString();
  }
}

WakeUpServer::~WakeUpServer() = default;

void ActivateRunningInstance() {
  QLocalSocket socket;
  socket.connectToServer(SocketPath());
  socket.waitForConnected(kConnectTimeoutMs);
}
