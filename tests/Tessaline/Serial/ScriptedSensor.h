// A sensor at the far end of a pseudo-terminal, listed by the port search as "Wheel Sensor".
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <future>
#include <string>

#include "Platform/Core/Clock.h"
#include "Platform/Core/SerialPortSearch.h"

class ScriptedSensor {
 public:
  struct PortList : Platform::SerialPortSearch {
    std::vector<Platform::SerialPortInfo> List() override { return ports; }
    std::vector<Platform::SerialPortInfo> ports;
  };

  ScriptedSensor() {
    grantpt(master_);
    unlockpt(master_);
    port_ = std::string(ptsname(master_)).substr(std::string("/dev/").size());
    Ports() = {{port_, "Wheel Sensor", ""}};
  }

  ~ScriptedSensor() { Unplug(); }

  std::vector<Platform::SerialPortInfo>& Ports() { return p_list_->ports; }
  const std::string& Port() const { return port_; }
  int Descriptor() const { return master_; }

  void Unplug() { close(std::exchange(master_, -1)); }
  bool Say(const std::string& bytes) const {
    return write(master_, bytes.data(), bytes.size()) == std::ssize(bytes);
  }

  // The next line, or `size` bytes; less when they do not come.
  std::string Hear(std::size_t size = std::string::npos) const {
    constexpr int kPatienceMs = 30'000;
    std::string heard;
    pollfd request{master_, POLLIN, 0};
    for (char byte = 0; byte != '\n' && heard.size() < size; heard += byte) {
      if (poll(&request, 1, kPatienceMs) <= 0 || read(master_, &byte, 1) != 1) break;
    }
    return heard;
  }

  // Gives the next request, which it answers in the background.
  std::future<std::string> Answer(std::string reply) const {
    return std::async(std::launch::async, [this, reply = std::move(reply)] {
      std::string request = Hear();
      Say(reply);
      return request;
    });
  }

 private:
  int master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  std::string port_;
  std::shared_ptr<PortList> p_list_ = std::make_shared<PortList>();
  Platform::ScopedBackEnd<Platform::SerialPortSearch> search_{Platform::SerialPortSearchSeam(),
                                                              p_list_};
  // Pauses pass at once; waits for the line still take their real time.
  Platform::ScopedBackEnd<Platform::Clock> clock_{Platform::ClockSeam(),
                                                  std::make_shared<Platform::VirtualClock>()};
};
