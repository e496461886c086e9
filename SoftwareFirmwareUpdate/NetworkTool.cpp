/*
 * Downloads one file into memory under several time limits and a size limit, and writes it to disk
 * only when the reply is complete. Download calls Fetch, which refuses unchecked peers, starts the
 * request and lets a Transfer collect the body in a local event loop. Three timers and the size
 * check can abort the reply; an abort also emits finished, so each way of ending leaves the same
 * loop. Fetch then judges the reply, and nothing is stored unless it reports NoError.
 */
#include "SoftwareFirmwareUpdate/NetworkTool.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <optional>

#include "Calibration/Tool/Logger.h"

// The statement is not even evaluated when logging is off. The loop form makes the macro one
// statement, so it fits an if without braces.
#define LOG_UNLESS_SILENT(options, statement) \
  do {                                        \
    if ((options).write_log) {                \
      statement;                              \
    }                                         \
  } while (false)

namespace NetworkTool {
namespace {

constexpr int kStatusOk = 200;

// Certificate errors end an "https" transfer, since nothing here ignores them.
bool HasCheckedPeer(const QUrl& url) {
  // QHostAddress understands numeric addresses only, so the name "localhost" needs its own
  // comparison.
  const bool is_loopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
  return url.scheme() == "https" || (url.scheme() == "http" && is_loopback);
}

// Collects the body of a reply, and cancels a reply that is silent, stalls or grows too long.
class Transfer : public QObject {
 public:
  // The reply and the options are kept by reference and must outlive this object.
  Transfer(QNetworkReply& reply, const DownloadOptions& options)
      : reply_(reply), options_(options) {
    connect(&reply, &QNetworkReply::readyRead, this, &Transfer::OnReadyRead);
    connect(&reply, &QNetworkReply::downloadProgress, this, &Transfer::OnProgress);
    connect(&watchdog_, &QTimer::timeout, this, &Transfer::OnWatchdog);
    connect(&stall_timer_, &QTimer::timeout, &reply, &QNetworkReply::abort);
    deadline_.setSingleShot(true);
    // A coarse timer may end a transfer up to a twentieth before its time.
    deadline_.setTimerType(Qt::PreciseTimer);
    connect(&deadline_, &QTimer::timeout, this, &Transfer::OnDeadline);
  }

  [[nodiscard]] bool HasTimedOut() const { return has_timed_out_; }

  // Also returns, with the reply unfinished, when the application quits.
  QByteArray Wait() {
    QEventLoop loop;
    connect(&reply_, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The watchdog covers the wait for the first bytes, the stall timer the gaps between later
    // ones, and the deadline the whole transfer. The first two repeat; the deadline fires once.
    watchdog_.start(options_.watchdog_interval);
    stall_timer_.start(options_.stall_limit);
    deadline_.start(options_.deadline);
    loop.exec();
    return body_;
  }

 private:
  void OnReadyRead() {
    stall_timer_.start();
    // The waiting bytes are counted before they are read, so the body never outgrows the limit.
    // With a limit of 256 MiB, 250 held and 7 waiting abort the transfer; exactly 256 pass.
    if (body_.size() + reply_.bytesAvailable() > options_.size_limit) {
      reply_.abort();
    } else {
      body_ += reply_.readAll();
    }
  }

  void OnProgress(qint64 received, qint64 total) {
    LOG_UNLESS_SILENT(options_, LOG_LINE("bytesSent = ", received));
    LOG_UNLESS_SILENT(options_, LOG_LINE("bytesTotal = ", total));
    // Qt gives a total of -1 when the server states no length; that still counts as progress.
    if (received != 0 && total != 0) {
      LOG_UNLESS_SILENT(options_, LOG_LINE("download true"));
      downloading_ = true;
    }
  }

  void OnWatchdog() {
    // Qt reports progress at most every 100 ms, so the first bytes can arrive without a report.
    downloading_ = downloading_ || !body_.isEmpty();
    LOG_UNLESS_SILENT(options_, LOG_LINE("downloading = ", downloading_));
    // Once data has been seen this never aborts again, and later silence is left to the stall
    // timer.
    if (!downloading_) {
      reply_.abort();
    }
  }

  void OnDeadline() {
    LOG_UNLESS_SILENT(
        options_, LOG_LINE("The transfer did not end within ", options_.deadline.count(), " ms."));
    // An abort looks the same whatever caused it, so this flag tells Fetch that the deadline did.
    has_timed_out_ = true;
    reply_.abort();
  }

  QNetworkReply& reply_;
  const DownloadOptions& options_;
  QTimer watchdog_;
  QTimer stall_timer_;
  QTimer deadline_;
  bool has_timed_out_ = false;
  QByteArray body_;
  bool downloading_ = false;
};

// The body is filled only when the error is NoError.
struct Response {
  QNetworkReply::NetworkError error;
  QByteArray body = {};
  bool has_timed_out = false;
};

Response Fetch(const QUrl& url, const DownloadOptions& options) {
  if (!HasCheckedPeer(url)) {
    return {QNetworkReply::ProtocolUnknownError};
  }
  QNetworkAccessManager manager;
  // The manager owns the reply and is declared before the transfer, so the transfer is destroyed
  // first and its reference stays valid.
  QNetworkReply& reply = *manager.get(QNetworkRequest(url));
  Transfer transfer(reply, options);
  const QByteArray body = transfer.Wait();
  // This is asked before the reply's error, because the abort sets an error too and would hide the
  // timeout.
  if (transfer.HasTimedOut()) {
    return {QNetworkReply::OperationCanceledError, {}, true};
  }
  if (reply.error() != QNetworkReply::NoError) {
    return {reply.error()};
  }
  // The reply is unfinished when the application quit during the wait; unread bytes would mean
  // that the body is incomplete.
  if (!reply.isFinished() || reply.bytesAvailable() != 0) {
    return {QNetworkReply::OperationCanceledError};
  }
  // A redirect arrives here as an ordinary reply with a status such as 302 and is rejected.
  if (reply.attribute(QNetworkRequest::HttpStatusCodeAttribute) != kStatusOk) {
    return {QNetworkReply::UnknownContentError};
  }
  return {QNetworkReply::NoError, body};
}

}  // namespace

DownloadOutcome Download(const QString& link, const QString& destination,
                         const DownloadOptions& options) {
  LOG_UNLESS_SILENT(options, qDebug() << "Enter DownloadFile()");
  LOG_UNLESS_SILENT(options, qDebug() << "link = " << link);
  LOG_UNLESS_SILENT(options, qDebug() << "destination = " << destination);

  const Response response = Fetch(QUrl(link, QUrl::TolerantMode), options);
  if (response.error != QNetworkReply::NoError) {
    LOG_UNLESS_SILENT(options, LOG_LINE("NetworkError:", response.error));
    LOG_UNLESS_SILENT(options, qDebug() << "Exit DownloadFile() with error");
    return response.has_timed_out ? DownloadOutcome::TimedOut : DownloadOutcome::Failed;
  }
  QFile file(destination);
  // Truncation destroys an older file, so it waits until the whole body is at hand.
  if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
    return DownloadOutcome::Failed;
  }
  // The flush brings out a full disk now, while the partial file can still be removed.
  if (file.write(response.body) != response.body.size() || !file.flush()) {
    LOG_UNLESS_SILENT(options, LOG_RED_LINE("Failed in: file.flush()"));
    file.close();
    QFile::remove(destination);
    return DownloadOutcome::Failed;
  }
  LOG_UNLESS_SILENT(options, qDebug() << "Exit DownloadFile() with no error");
  return DownloadOutcome::Done;
}

bool DownloadFile(const QString& link, const QString& destination, const DownloadOptions& options) {
  return Download(link, destination, options) == DownloadOutcome::Done;
}

}  // namespace NetworkTool
