// The kinds of measuring instrument. A kind's number is its place in the table of drivers.
#pragma once

#include <array>
#include <cstddef>

enum class InstName : int {
  ColorMunki = 0,
  i1DisplayPro = 1,
  i1Pro2 = 2,
  i1Pro3 = 3,
  SpyderX = 4,
  LumidexWheel = 5,
  CL200A = 6,
  Spyder5 = 7,
  CS2000A = 8,
  CA310 = 9,
};

inline constexpr int kInstrumentKindCount = 10;

// The name that the kind's driver goes by.
constexpr const char* DriverName(InstName kind) {
  constexpr std::array<const char*, kInstrumentKindCount> kNames = {
      "ColorMunki",    "i1 Display Pro", "i1 Pro2", "i1 Pro3",  "SpyderX",
      "Lumidex Wheel", "CL-200A",        "Spyder5", "CS-2000A", "CA-310"};
  return kNames.at(static_cast<std::size_t>(kind));
}
