/*
 * Loads a bench file from the source tree, throwing the reader's message if that fails, and
 * switches its clock.
 */
#include "tests/support/Bench/OnBench.h"

#include <stdexcept>

#include "tests/support/Paths.h"

Bench::BenchFile ShippedBench(const QString& name) {
  QString error;
  auto file = Bench::BenchFile::Read(SourcePath("Bench/" + name), error);
  if (!file) {
    throw std::runtime_error(error.toStdString());
  }
  file->virtual_clock = true;
  return *file;
}
