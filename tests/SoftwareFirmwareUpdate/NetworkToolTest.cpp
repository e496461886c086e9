/*
 * Runs downloads against a web server inside the test and checks both the result and what is left
 * on disk. The fixture gives each test its own server, temporary folder and options; a test
 * registers paths or socket scripts first and then fetches them. A bad reply must leave the
 * earlier file as it was, whereas quitting the application or a full disk must leave no file.
 */
#include "SoftwareFirmwareUpdate/NetworkTool.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "tests/support/Paths.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WebServer/WebServer.h"

namespace {

using namespace std::chrono_literals;

// Promises ten body bytes, so a script that then sends only "012" leaves the client waiting for
// seven more.
const QByteArray kHeadOfTenBytes = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n";

class Download : public testing::Test {
 protected:
  bool Get(const QString& link) { return NetworkTool::DownloadFile(link, file_, options_); }

  WebServer server_;
  QTemporaryDir folder_;
  QString file_ = folder_.filePath("file");
  NetworkTool::DownloadOptions options_;
};

TEST_F(Download, ReplacesTheFileByTheWholeBody) {
  // The explicit length 4 keeps the leading zero byte; repeated, the body has 1,200,000 bytes.
  const QByteArray body = QByteArray("\0\r\n\xff", 4).repeated(300000);
  server_.Serve("/file", body);
  WriteFile(file_, body + "longer");
  ASSERT_TRUE(Get(server_.BaseUrl() + "file"));
  EXPECT_TRUE(ReadFile(file_) == body);
}

TEST_F(Download, ATransferThatHasBegunOutlastsTheWatchdog) {
  // The second half comes after 2.2 s, so two intervals of 1 s pass without a new byte.
  options_.watchdog_interval = 1s;
  server_.ServeScript("/slow", [](QTcpSocket& socket) {
    socket.write(kHeadOfTenBytes + "01234");
    QTimer::singleShot(2200ms, &socket, [&socket] { socket.write("56789"); });
  });
  ASSERT_TRUE(Get(server_.BaseUrl() + "slow"));
  EXPECT_EQ(ReadFile(file_), "0123456789");
}

TEST_F(Download, ABadReplyFailsAndLeavesTheFileAlone) {
  options_ = {.watchdog_interval = 300ms, .stall_limit = 600ms, .size_limit = 1 << 20};
  server_.Serve("/good", "good");
  server_.Serve("/redirect", "moved", "302 Found\r\nLocation: /good");
  server_.Serve("/error", "oops", "500 Internal Server Error");
  server_.ServeScript("/silent", [](QTcpSocket&) {});
  server_.ServeScript("/stall", [](QTcpSocket& socket) { socket.write(kHeadOfTenBytes + "012"); });
  server_.ServeScript("/cut", [](QTcpSocket& socket) {
    socket.write(kHeadOfTenBytes + "012");
    socket.disconnectFromHost();
  });
  server_.ServeScript("/endless", [](QTcpSocket& socket) {
    // Each finished write queues another 65,536 bytes, so the 17th block takes the body past the
    // limit of 1,048,576. No Content-Length announces this; the size shows only in what arrives.
    QObject::connect(&socket, &QTcpSocket::bytesWritten,
                     [&socket] { socket.write(QByteArray(1 << 16, 'x')); });
    socket.write("HTTP/1.1 200 OK\r\n\r\n");
  });
  WriteFile(file_, "before");
  for (const char* path : {"missing", "redirect", "error", "silent", "stall", "cut", "endless"}) {
    EXPECT_FALSE(Get(server_.BaseUrl() + path)) << path;
    EXPECT_EQ(ReadFile(file_), "before") << path;
  }
  // The redirect names a path that would succeed, so this shows that it was not followed.
  EXPECT_FALSE(server_.requests.contains("/good"));
}

TEST_F(Download, EndsATransferThatTricklesAtItsDeadline) {
  // A pace of 100 ms stays well within the stall limit of 1 s, which leaves the deadline to end
  // the transfer.
  options_ = {.watchdog_interval = 500ms, .stall_limit = 1s, .deadline = 1500ms};
  server_.ServeTrickle("/trickle", 100ms);
  WriteFile(file_, "before");
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(NetworkTool::Download(server_.BaseUrl() + "trickle", file_, options_),
            NetworkTool::DownloadOutcome::TimedOut);
  EXPECT_GE(clock.elapsed(), 1500);
  EXPECT_LT(clock.elapsed(), 4500);
  EXPECT_EQ(ReadFile(file_), "before");
  EXPECT_EQ(NetworkTool::Download(server_.BaseUrl() + "missing", file_, options_),
            NetworkTool::DownloadOutcome::Failed);
}

TEST(DownloadDeadlines, AreShortAtStartAndEachBoundsItsWholeTransfer) {
  // The start waits for both files of the check, one after the other.
  EXPECT_LE(NetworkTool::kFlagFileDeadlineAtStart + NetworkTool::kManifestDeadlineAtStart, 10s);
  EXPECT_LT(NetworkTool::kFlagFileDeadline, NetworkTool::kManifestDeadline);
  EXPECT_EQ(NetworkTool::DownloadOptions().deadline, NetworkTool::kPackageDeadline);
}

TEST_F(Download, FailsWhenTheApplicationQuitsMeanwhile) {
  server_.ServeScript("/file", [](QTcpSocket& socket) {
    socket.write(kHeadOfTenBytes + "012");
    QTimer::singleShot(100ms, [] { QCoreApplication::quit(); });
  });
  // Starts as true so that a download that never ran cannot pass for a failed one.
  bool result = true;
  // The timer makes the download run inside exec(), the loop that quit() ends.
  QTimer::singleShot(0, [&] { result = Get(server_.BaseUrl() + "file"); });
  QCoreApplication::exec();
  EXPECT_FALSE(result);
  EXPECT_FALSE(QFile::exists(file_));
  // Lets later event loops of this thread run again.
  QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  QCoreApplication::exec();
}

TEST_F(Download, SpeaksPlainHttpOnlyToTheLoopbackAddress) {
  server_.Serve("/file", "body");
  WriteFile(folder_.filePath("local"), "body");
  // Linux would deliver 0.0.0.0 to this very server.
  EXPECT_FALSE(Get(server_.BaseUrl().replace("127.0.0.1", "0.0.0.0") + "file"));
  EXPECT_FALSE(Get("file://" + folder_.filePath("local")));
  EXPECT_FALSE(Get("data:,body"));
  EXPECT_TRUE(server_.requests.isEmpty());
}

TEST_F(Download, FailsOnAFullDiskAndRemovesTheFile) {
  server_.Serve("/file", "body");
  ASSERT_TRUE(QFile::link("/dev/full", file_));
  EXPECT_FALSE(Get(server_.BaseUrl() + "file"));
  // QFile::exists() follows links and /dev/full exists, so false means that the link itself is
  // gone.
  EXPECT_FALSE(QFile::exists(file_));
}

}  // namespace
