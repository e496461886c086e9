// What libFuzzer calls. It leaves the options that begin with "--" to us:
//   --list          print the readers' names
//   --reader=NAME   the reader to drive
//   --seeds=FOLDER  first write that reader's seeds there
// The program works in a sandbox, so all paths must be absolute.

#include <QApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstdio>

#include "tests/fuzz/Readers/Readers.h"
#include "tests/support/Paths.h"
#include "tests/support/Sandbox.h"

extern "C" std::size_t LLVMFuzzerMutate(char* p_data, std::size_t size, std::size_t max_size);

namespace {

// Changing single bytes hardly ever turns a written number into one of these.
constexpr std::array kHardNumbers{"0",     "-1",     "1",      "2",          "255",        "256",
                                  "65536", "0.5",    "1e-300", "5e-324",     "1e10",       "1e39",
                                  "1e308", "-1e308", "null",   "2147483647", "-2147483648"};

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

void PutHardNumber(QByteArray& text, QRandomGenerator& random) {
  static const QRegularExpression kNumber(R"((?<![\w.])-?\d[\d.e+-]*)");
  const auto match = kNumber.match(QString::fromLatin1(text.constData(), text.size()),
                                   random.bounded(text.size() + 1));
  if (!match.hasMatch()) return;
  text.replace(match.capturedStart(), match.capturedLength(),
               kHardNumbers.at(random.generate() % kHardNumbers.size()));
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
  QRandomGenerator random(seed);
  if (p_reader->form == Fuzz::Form::Text && random.bounded(2) == 0) {
    const QByteArray before(p_data, static_cast<int>(size));
    QByteArray text = before;
    for (int count = 1 << random.bounded(4); count > 0; --count) PutHardNumber(text, random);
    if (text != before && static_cast<std::size_t>(text.size()) <= max_size) {
      return std::copy(text.begin(), text.end(), p_data) - p_data;
    }
  }
  return LLVMFuzzerMutate(p_data, size, max_size);
}

extern "C" int LLVMFuzzerTestOneInput(const char* p_data, std::size_t size) {
  p_reader->read({p_data, static_cast<int>(size)});
  return 0;
}
