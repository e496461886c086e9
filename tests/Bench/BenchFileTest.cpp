/*
 * Checks how bench files are read, starting from the shipped INI files. Each test edits a shipped
 * text by replacing parts of it, and Read writes the result to a file of its own and parses that.
 * One test covers the values of a file with two monitors and two sensors, and the others cover
 * refusals and the message that goes with each.
 */
#include "Bench/BenchFile.h"

#include <gmock/gmock.h>

#include <QDir>

#include "tests/support/Paths.h"
#include "tests/support/ValuesOtherThanText.h"

namespace {

using testing::HasSubstr;

QByteArray Shipped(const QString& name) { return ReadFile(SourcePath("Bench/" + name)); }

// The counter outlives the calls, so each text gets a new file name and no call overwrites the
// file of another.
std::optional<Bench::BenchFile> Read(const QByteArray& text, QString& error) {
  static int count = 0;
  const QString path = QDir::home().filePath(QString("bench%1.ini").arg(++count));
  WriteFile(path, text);
  return Bench::BenchFile::Read(path, error);
}

TEST(BenchFile, ReadsFurtherDevices) {
  QByteArray second = Shipped("compact.ini");
  // Cuts off what precedes the first monitor, then numbers every remaining section, so [monitor]
  // becomes [monitor.2] and can follow the first file's sections.
  second = second.mid(second.indexOf("[monitor]")).replace("]", ".2]").replace("2.0\n", "6.10\n");
  QString error;
  const auto file =
      Read(Shipped("wide.ini").replace("real", "virtual").replace("1920", "5120") + second, error);
  ASSERT_TRUE(file) << error.toStdString();
  EXPECT_TRUE(file->virtual_clock);
  ASSERT_EQ(file->monitors.size(), 2U);
  EXPECT_EQ(file->monitors[0].pixels[0], 5120);
  EXPECT_EQ(file->monitors[0].panel.bend, (std::array{0.06, 0.03, -0.04}));
  EXPECT_EQ(file->monitors[1].model, "QX5102");
  // The firmware's parts are separate whole numbers: 6.10 has minor 10, where a decimal reading
  // would give 1.
  EXPECT_EQ(file->monitors[1].firmware_minor, 10);
  EXPECT_EQ(file->monitors[1].panel.contrast, 1000);
  ASSERT_EQ(file->sensors.size(), 2U);
  EXPECT_EQ(file->sensors[1].noise, 0.0005);
}

TEST(BenchFile, NamesWhatIsWrong) {
  // Each row holds a text from the shipped file, its replacement and a part of the expected
  // message. The first text must occur in the file, or nothing changes and the file is accepted.
  // Some rows sit just past a limit: 256 is one more than a byte holds, and 0.7 and 0.4 sum to
  // 1.1, though x and y cannot exceed 1 together.
  const std::array<const char*, 3> cases[] = {
      {"clock = real", "clock = fast", "[bench] clock"},
      {"seed = 1", "seed = -1", "[bench] seed"},
      {"QX5111-4K", "A NAME TOO LONG", "[monitor] model"},
      {"firmware = 1.0", "firmware = 1.256", "[monitor] firmware"},
      {"1920 1080", "1920", "[monitor] pixels"},
      {"1920 1080", "1920.5 1080", "[monitor] pixels"},
      {"hub = true", "hub = perhaps", "[monitor] hub"},
      {"0.685 0.310", "0.685, 0.310", "[panel] red"},
      {"0.685 0.310", "0.7 0.4", "[panel] red"},
      {"0.303 0.321", "0.05 0.3", "[panel] white"},
      {"contrast = 1200", "contrast = nan", "[panel] contrast"},
      {"contrast = 1200", "", "[panel] contrast is missing"},
      {"falloff", "fall_off", "[panel] fall_off"},
      {"Lumidex Wheel", "Thermometer", "[sensor] kind"},
      {"[sensor]", "[sensor.3]", "[sensor.3]"},
      {"[monitor]", "[screen]", "[monitor] model is missing"},
      {"seed = 1", "no equals sign", "not an INI file"},
  };
  for (const auto& [good, bad, complaint] : cases) {
    QString error;
    // On failure the replacement is printed, which tells the rows apart.
    EXPECT_FALSE(Read(Shipped("wide.ini").replace(good, bad), error)) << bad;
    EXPECT_THAT(error.toStdString(), HasSubstr(complaint));
  }
  // A file that does not exist and a path that is a directory must give the same complaint, led by
  // the path.
  for (const QString& path : {QDir::home().filePath("missing.ini"), QDir::homePath()}) {
    QString error;
    EXPECT_FALSE(Bench::BenchFile::Read(path, error));
    EXPECT_THAT(error.toStdString(), HasSubstr(path.toStdString() + ": cannot be read"));
  }
}

TEST(BenchFile, RefusesEveryValueThatIsNotText) {
  for (const QByteArray& value : kValuesOtherThanText) {
    QString error;
    // Only the clock's value is changed in an otherwise valid file, so the refusal can be put down
    // to that value.
    EXPECT_FALSE(Read(Shipped("wide.ini").replace("clock = real", "clock = " + value), error))
        << value.toStdString();
    EXPECT_THAT(error.toStdString(), HasSubstr("holds a value that is not text"));
  }
}

}  // namespace
