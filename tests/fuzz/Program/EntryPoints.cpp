// What libFuzzer calls. It leaves the options that begin with "--" to us:
//   --list          print the readers' names
//   --reader=NAME   the reader to drive
//   --seeds=FOLDER  first write that reader's seeds there
// The program works in a sandbox, so all paths must be absolute.

#include <QApplication>
#include <cstdio>
#include <random>

#include "tests/fuzz/Program/TextMutator.h"
#include "tests/fuzz/Readers/Readers.h"
#include "tests/support/Paths.h"
#include "tests/support/Sandbox.h"

extern "C" std::size_t LLVMFuzzerMutate(char* p_data, std::size_t size, std::size_t max_size);

namespace {

const Fuzz::Reader* p_reader = nullptr;

QString Option(const QString& start) {
  for (const QString& argument : QCoreApplication::arguments()) {
    if (argument.startsWith(start)) return argument.mid(start.size());
  }
  return {};
}

const Fuzz::Reader& ChosenReader() {
  const bool is_listing = QCoreApplication::arguments().contains("--list");
  for (const Fuzz::Reader& reader : Fuzz::AllReaders()) {
    if (reader.name == Option("--reader=")) return reader;
    if (is_listing) std::puts(reader.name);
  }
  if (!is_listing) std::fputs("Choose a reader of --list with --reader=NAME.\n", stderr);
  std::exit(is_listing ? 0 : 2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* p_argc, char*** p_argv) {
  static const Sandbox kSandbox;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // libFuzzer ends through exit(), which is too late to take an application down.
  new QApplication(*p_argc, *p_argv);

  p_reader = &ChosenReader();
  if (const QString folder = Option("--seeds="); !folder.isEmpty()) {
    for (int number = 0; const QByteArray& seed : p_reader->make_seeds()) {
      WriteFile(folder + "/seed-" + QString::number(++number), seed);
    }
  }
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* p_data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  std::minstd_rand random(seed);
  if (p_reader->form == Fuzz::Form::Text && random() % 2 == 0) {
    if (const auto changed = Fuzz::PutHardNumbers(p_data, size, max_size, random())) {
      return *changed;
    }
  }
  return LLVMFuzzerMutate(p_data, size, max_size);
}

extern "C" int LLVMFuzzerTestOneInput(const char* p_data, std::size_t size) {
  p_reader->read({p_data, static_cast<int>(size)});
  return 0;
}
