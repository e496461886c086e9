// The look-up shared by the tables of standard colorimetric data.
#pragma once

#include <map>
#include <stdexcept>

template <typename Value>
const Value& TableEntry(const std::map<int, Value>& table, int entry) {
  const auto found = table.find(entry);
  if (found == table.end()) throw std::out_of_range("invalid map<K, T> key");
  return found->second;
}
