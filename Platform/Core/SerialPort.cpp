#include "Platform/Core/SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "Platform/Core/Clock.h"

namespace Platform {
namespace {

// Waits for `event`, then lets `move` read or write.
template <typename Move>
std::optional<std::size_t> Transfer(int descriptor, short event, std::chrono::milliseconds timeout,
                                    Move move) {
  if (descriptor < 0) return std::nullopt;
  const auto p_clock = GetClock();
  const Clock::Duration end = p_clock->Now() + timeout;
  pollfd request{descriptor, event, 0};
  int ready = 0;
  do {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - p_clock->Now());
    ready = poll(&request, 1, static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT_MAX)));
  } while (ready < 0 && errno == EINTR);
  if (ready < 0) return std::nullopt;
  if (ready == 0) {
    // The kernel waited in real time; a virtual clock has to follow, or no deadline would come.
    p_clock->Sleep(end - p_clock->Now());
    return 0;
  }
  const ssize_t count = move();
  if (count > 0) return count;
  const bool passing = count < 0 && (errno == EAGAIN || errno == EINTR);
  if (passing && (request.revents & (POLLHUP | POLLERR)) == 0) return 0;
  return std::nullopt;
}

}  // namespace

std::error_code SerialPort::Open(const std::string& path) {
  Close();
  const int descriptor = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return {errno, std::generic_category()};
  // TIOCEXCL does not stop root and the lock stops only those who ask for it, hence both.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 || ioctl(descriptor, TIOCEXCL) != 0) {
    const std::error_code error(errno, std::generic_category());
    close(descriptor);
    return error;
  }
  descriptor_ = descriptor;
  return {};
}

void SerialPort::Close() {
  if (descriptor_ < 0) return;
  // Closing would otherwise wait for output that a stalled device never takes.
  if (int unsent = 0; ioctl(descriptor_, TIOCOUTQ, &unsent) == 0 && unsent > 0) {
    tcflush(descriptor_, TCOFLUSH);
  }
  ioctl(descriptor_, TIOCNXCL);
  close(std::exchange(descriptor_, -1));
}

bool SerialPort::SetLine() {
  termios line{};
  if (tcgetattr(descriptor_, &line) != 0) return false;
  cfmakeraw(&line);
  line.c_cflag = (line.c_cflag & ~CSTOPB) | CLOCAL | CREAD;
  return cfsetspeed(&line, B115200) == 0 && tcsetattr(descriptor_, TCSANOW, &line) == 0;
}

void SerialPort::DiscardInput() { tcflush(descriptor_, TCIFLUSH); }

std::optional<std::size_t> SerialPort::Write(std::span<const uint8_t> bytes,
                                             std::chrono::milliseconds timeout) {
  return Transfer(descriptor_, POLLOUT, timeout,
                  [&] { return write(descriptor_, bytes.data(), bytes.size()); });
}

std::optional<std::size_t> SerialPort::Read(std::span<uint8_t> buffer,
                                            std::chrono::milliseconds timeout) {
  return Transfer(descriptor_, POLLIN, timeout,
                  [&] { return read(descriptor_, buffer.data(), buffer.size()); });
}

}  // namespace Platform
