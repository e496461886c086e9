// Fetches one file from a web server, within bounds of time and size.
#pragma once

#include <QString>
#include <chrono>

namespace NetworkTool {

struct DownloadOptions {
  // A transfer that has reported no progress after this time is cancelled.
  std::chrono::milliseconds watchdog_interval{6000};
  // A transfer that has begun is cancelled after this time without a byte.
  std::chrono::milliseconds stall_limit{120000};
  qint64 size_limit = qint64{256} << 20;
  bool write_log = true;
};

// Stores the body of `link` in `destination`, waiting in a local event loop. Only "https" is
// spoken, and "http" to the loopback address; redirects are not followed. True needs a complete
// reply with status 200, wholly written.
[[nodiscard]] bool DownloadFile(const QString& link, const QString& destination,
                                const DownloadOptions& options = {});

}  // namespace NetworkTool
