// The benchmark's command line.
#pragma once

#include <QStringList>
#include <optional>

#include "benchmark/Run/RunSettings.h"

struct Options {
  // Nothing for a bad command line; `error` then says what is wrong, and how to use the program.
  [[nodiscard]] static std::optional<Options> Parse(const QStringList& arguments, QString& error);

  QString bench_path;
  RunSettings settings;
  int seed_count = 1;
  bool real_clock = false;  // The machine's clock in place of virtual time.
  QString profile_path;     // Empty when no profile is wanted.
  QString usage;            // Only when help was asked for; then nothing else is read.
};
