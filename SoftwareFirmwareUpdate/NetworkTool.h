// Fetches one file from a web server, within bounds of time and size.
#pragma once

#include <QString>
#include <chrono>

namespace NetworkTool {

// How long each whole transfer may take, however steadily its bytes come: a server that trickles
// them must not hold the program.
inline constexpr std::chrono::seconds kFlagFileDeadline{15};
inline constexpr std::chrono::seconds kManifestDeadline{60};
inline constexpr std::chrono::seconds kPackageDeadline{30 * 60};
// At start the windows wait for the check.
inline constexpr std::chrono::seconds kFlagFileDeadlineAtStart{3};
inline constexpr std::chrono::seconds kManifestDeadlineAtStart{5};

struct DownloadOptions {
  // A transfer that has reported no progress after this time is cancelled.
  std::chrono::milliseconds watchdog_interval{6000};
  // A transfer that has begun is cancelled after this time without a byte.
  std::chrono::milliseconds stall_limit{120000};
  // A transfer that has not ended after this time is cancelled.
  std::chrono::milliseconds deadline = kPackageDeadline;
  qint64 size_limit = qint64{256} << 20;
  bool write_log = true;
};

enum class DownloadOutcome { Done, Failed, TimedOut };

// Stores the body of `link` in `destination`, waiting in a local event loop. Only "https" is
// spoken, and "http" to the loopback address; redirects are not followed. Done needs a complete
// reply with status 200, wholly written; TimedOut says that the deadline ended it.
[[nodiscard]] DownloadOutcome Download(const QString& link, const QString& destination,
                                       const DownloadOptions& options = {});

// Whether Download is done.
[[nodiscard]] bool DownloadFile(const QString& link, const QString& destination,
                                const DownloadOptions& options = {});

}  // namespace NetworkTool
