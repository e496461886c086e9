// What a simulated device has received, for tests to read.
#pragma once

#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace Bench {

// Keeps only the latest entries, because the program never takes them.
template <typename Entry>
class History {
 public:
  void Add(Entry entry) {
    if (entries_.size() == kCapacity) entries_.pop_front();
    entries_.push_back(std::move(entry));
  }

  std::vector<Entry> Take() {
    const std::deque<Entry> taken = std::exchange(entries_, {});
    return {taken.begin(), taken.end()};
  }

 private:
  static constexpr std::size_t kCapacity = 65536;

  std::deque<Entry> entries_;
};

}  // namespace Bench
