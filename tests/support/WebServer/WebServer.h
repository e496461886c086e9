// A scripted HTTP server on the loopback address. It answers while the thread delivers events.
#pragma once

#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <chrono>
#include <functional>

class WebServer {
 public:
  using Script = std::function<void(QTcpSocket&)>;

  WebServer();

  // Ends with "/".
  [[nodiscard]] QString BaseUrl() const;
  // Every other path gives 404.
  void Serve(const QByteArray& path, const QByteArray& body, const QByteArray& status = "200 OK");
  void ServeScript(const QByteArray& path, Script script) { scripts_[path] = std::move(script); }
  // A reply that announces a long body and sends one byte of it at each interval, for ever.
  void ServeTrickle(const QByteArray& path, std::chrono::milliseconds interval);

  // The paths asked for, as they were sent.
  QByteArrayList requests;

 private:
  void Answer(QTcpSocket& socket);

  QMap<QByteArray, Script> scripts_;
  QTcpServer server_;
};
