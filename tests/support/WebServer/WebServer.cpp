/*
 * Answers HTTP requests on a free loopback port with the script stored for the requested path.
 * Serve and ServeTrickle store such scripts, and Answer runs them.
 */
#include "tests/support/WebServer/WebServer.h"

#include <QTimer>

namespace {

void Reply(QTcpSocket& socket, const QByteArray& status, const QByteArray& body) {
  socket.write("HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\n\r\n" + body);
  socket.disconnectFromHost();
}

}  // namespace

WebServer::WebServer() {
  // The star exempts every host from a proxy set in the environment, so requests reach this server
  // directly.
  qputenv("no_proxy", "*");
  server_.listen(QHostAddress::LocalHost);
  QObject::connect(&server_, &QTcpServer::newConnection, [this] {
    QTcpSocket* const p_socket = server_.nextPendingConnection();
    QObject::connect(p_socket, &QTcpSocket::readyRead, [this, p_socket] { Answer(*p_socket); });
  });
}

QString WebServer::BaseUrl() const {
  return QString("http://127.0.0.1:%1/").arg(server_.serverPort());
}

void WebServer::Serve(const QByteArray& path, const QByteArray& body, const QByteArray& status) {
  // The script runs after this call has returned, so it holds copies of the status and the body.
  ServeScript(path, [=](QTcpSocket& socket) { Reply(socket, status, body); });
}

void WebServer::ServeTrickle(const QByteArray& path, std::chrono::milliseconds interval) {
  ServeScript(path, [interval](QTcpSocket& socket) {
    socket.write("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\nx");
    // As a child of the socket, the timer goes when the socket is destroyed.
    auto* p_timer = new QTimer(&socket);
    QObject::connect(p_timer, &QTimer::timeout, &socket, [&socket] { socket.write("x"); });
    p_timer->start(interval);
  });
}

void WebServer::Answer(QTcpSocket& socket) {
  // Peeking leaves the bytes in place, so a header that arrives in pieces is looked at whole next
  // time.
  if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n")) {
    return;
  }
  // "GET /a HTTP/1.1" gives "/a", so stored paths need the leading slash. A request without spaces
  // gives an empty path.
  const QByteArray path = socket.readAll().split(' ').value(1);
  requests.append(path);
  if (scripts_.contains(path)) {
    scripts_[path](socket);
  } else {
    Reply(socket, "404 Not Found", "not here");
  }
}
