// Puts a test on the bench.
#pragma once

#include <QString>
#include <memory>

#include "Bench/Workbench.h"

// One of the project's bench files, such as "wide.ini", with the clock made virtual. A test may
// change it further before it hands it to OnBench.
[[nodiscard]] Bench::BenchFile ShippedBench(const QString& name);

// The bench stands behind the seams while this object lives: `OnBench bench("wide.ini");`.
class OnBench : public Bench::Workbench {
 public:
  using Workbench::Workbench;
  explicit OnBench(const QString& name = "wide.ini") : Workbench(ShippedBench(name)) {}
};
