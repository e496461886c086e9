// Lets a test read Qt's message log.
#pragma once

#include <QString>
#include <mutex>
#include <string>
#include <vector>

// Collects the messages of all threads while it lives. Only one may live at a time.
class CapturedLog {
 public:
  CapturedLog() : previous_(qInstallMessageHandler(Collect)) { Take(); }
  ~CapturedLog() { qInstallMessageHandler(previous_); }

  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  // The messages since the last call, oldest first.
  std::vector<std::string> Take() {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> taken;
    taken.swap(messages_);
    return taken;
  }

 private:
  static void Collect(QtMsgType, const QMessageLogContext&, const QString& text) {
    const std::scoped_lock lock(mutex_);
    messages_.push_back(text.toStdString());
  }

  static inline std::mutex mutex_;
  static inline std::vector<std::string> messages_;
  QtMessageHandler previous_;
};
