// The benchmark program, and through it the accuracy that a calibration must reach.
#include <gmock/gmock.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include "Calibration/ICCProfile/IccProfile.h"
#include "tests/support/Paths.h"

namespace {

using namespace testing;

// A calibration costs at most 0.3 s of processor. Code built for the sanitizers runs many times
// slower and allocates at a far higher price, and the same run takes from 0.55 s to 1.05 s there
// from one time to the next, so there the bound only catches a run gone astray.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kCpuSecondsOfARun = 2.0;
#else
constexpr double kCpuSecondsOfARun = 0.3;
#endif

// Runs the program to its end in the constructor and keeps its exit code, its error output and one
// JSON object per line of output. GoogleTest's fatal assertions cannot be used in a constructor,
// so a failure here is recorded and the test goes on with whatever was read.
struct Benchmark {
  Benchmark(const QString& bench, const QStringList& options) {
    QProcess process;
    process.start(BuildPath("bin/pellucor-benchmark"),
                  QStringList(SourcePath("Bench/" + bench)) + options);
    // -1 waits without a time limit. The result is also false if the program could not be started.
    EXPECT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    exit_code = process.exitCode();
    error_output = process.readAllStandardError();
    while (process.canReadLine()) {
      lines.push_back(QJsonDocument::fromJson(process.readLine()).object());
      // A line that is not a JSON object parses to an empty one, so it fails here as well.
      EXPECT_EQ(lines.back().size(), 10);
    }
  }

  // In rising order.
  std::vector<double> Values(const QString& key) const {
    std::vector<double> values;
    // Without the NAN, a missing or non-numeric key would read as 0 and satisfy the upper bounds.
    // NaN fails every comparison with a limit.
    for (const QJsonObject& line : lines) values.push_back(line[key].toDouble(NAN));
    std::ranges::sort(values);
    return values;
  }

  int exit_code = -1;
  std::vector<QJsonObject> lines;
  QString error_output;
};

TEST(Benchmark, ShowsThePromisedAccuracyForEachOfFiftySeeds) {
  struct Case {
    const char* bench;
    QStringList options;
    double mean, median_mean, max, median_max, white;
  };
  // The means and maxima bind each seed, the medians only the middle of the fifty. Where both are
  // equal, as for compact.ini, the median adds no further demand.
  for (const Case& limits : {Case{"wide.ini", {}, 0.6, 0.3, 4.0, 1.2, 1.2},
                             Case{"wide.ini", {"--white", "D50"}, 0.6, 0.3, 4.0, 1.2, 1.2},
                             Case{"compact.ini", {}, 0.8, 0.8, 4.0, 4.0, 1.2},
                             Case{"office.ini", {"--run", "software"}, 1.0, 1.0, 2.0, 2.0, 1.0}}) {
    SCOPED_TRACE(limits.bench + limits.options.join(' ').toStdString());
    const Benchmark result(limits.bench, limits.options + QStringList{"--seeds", "50"});
    EXPECT_EQ(result.exit_code, 0);
    // A run that went well has nothing to warn of.
    EXPECT_EQ(result.error_output, "");
    // Fatal, because front(), back() and the index 25 below need the fifty values.
    ASSERT_EQ(result.lines.size(), 50U);
    // The smallest and the largest mean must differ, or the seeds would have no effect and fifty
    // runs would prove no more than one.
    EXPECT_NE(result.Values("mean_de").front(), result.Values("mean_de").back());
    EXPECT_THAT(result.Values("mean_de"), Each(Le(limits.mean)));
    // Values are sorted, so index 25 is the 26th smallest of fifty: at least 26 seeds must keep to
    // the limit.
    EXPECT_LE(result.Values("mean_de")[25], limits.median_mean);
    EXPECT_THAT(result.Values("max_de"), Each(Le(limits.max)));
    EXPECT_LE(result.Values("max_de")[25], limits.median_max);
    EXPECT_THAT(result.Values("white_de"), Each(Le(limits.white)));
    EXPECT_THAT(result.Values("luminance"), Each(DoubleNear(120, 2)));
    EXPECT_THAT(result.Values("readings"), Each(Le(135)));
    // Only the median is bounded, so a few runs slowed down by a busy machine do not fail the
    // test.
    EXPECT_LE(result.Values("cpu_seconds")[25], kCpuSecondsOfARun);
  }
}

TEST(Benchmark, FollowsItsOptionsAndSavesTheProfile) {
  const QTemporaryDir folder;
  const Benchmark result(
      "wide.ini", {"--gamut", "AdobeRGB", "--gamma", "2.4", "--luminance", "160", "--uniformity",
                   "3x3", "--icc", "4", "--profile", folder.filePath("a.icc")});
  EXPECT_EQ(result.exit_code, 0);
  // ElementsAre with one matcher also requires exactly one value, so a run without --seeds prints
  // a single line.
  EXPECT_THAT(result.Values("mean_de"), ElementsAre(Le(0.6)));
  EXPECT_THAT(result.Values("luminance"), ElementsAre(DoubleNear(160, 2)));
  EXPECT_THAT(result.Values("uniformity_percent"), ElementsAre(Le(2)));
  IccProfile profile;
  ASSERT_EQ(profile.Read(folder.filePath("a.icc").toStdWString()), ErrorCode::Success);
  EXPECT_EQ(profile.GetMajorVersion(), 4);
  // sRGB's green adapted to D50 has an X of about 0.385, so the tolerance of 0.005 clearly tells
  // the two gamuts apart.
  const TL::XYZ green = profile.GetTagAs<XYZDataEntry>("gXYZ")->GetXYZ().at(0);
  EXPECT_NEAR(green.X, 0.2053, 0.005);  // Adobe RGB's green, adapted to D50.
}

// A run that cannot finish still prints its line, with "finished" set to false, and exits with 1;
// bad input exits with 2 and prints none.
TEST(Benchmark, ReportsTheRawMonitorWhenTheRunCannotFinish) {
  const Benchmark result("office.ini", {"--run", "hardware"});
  EXPECT_EQ(result.exit_code, 1);
  ASSERT_EQ(result.lines.size(), 1U);
  EXPECT_EQ(result.lines[0]["finished"], false);
  EXPECT_GT(result.Values("white_de")[0], 5);
  // A fall-off of 0.15 at two thirds of the way to the corner.
  EXPECT_NEAR(result.Values("uniformity_percent")[0], 100 * 0.15 * 4 / 9, 0.01);
}

TEST(Benchmark, PrintsItsUsageWhenAskedForHelp) {
  for (const char* option : {"--help", "-h", "--help-all"}) {
    // The process is run directly because Benchmark always passes a bench file first and expects
    // JSON on each line.
    QProcess process;
    process.start(BuildPath("bin/pellucor-benchmark"), {option});
    ASSERT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitCode(), 0) << option;
    const QString usage = process.readAllStandardOutput();
    EXPECT_TRUE(usage.startsWith("Usage: ")) << usage.toStdString();
    for (const char* named : {"BENCH.ini", "--seeds <N>", "--real-clock", "--help"}) {
      EXPECT_TRUE(usage.contains(named)) << named;
    }
    EXPECT_EQ(process.readAllStandardError(), "");
  }
}

TEST(Benchmark, RefusesBadInput) {
  EXPECT_EQ(Benchmark("absent.ini", {}).exit_code, 2);
  // `--run software` is accepted with office.ini and `--uniformity 3x3` with wide.ini in the tests
  // above; here the two are refused together. The last entry is a second bench file after
  // wide.ini.
  for (const char* options : {"--white D75", "--gamma nan", "--seeds 0", "--seeds 1.5", "--fast",
                              "--run software --uniformity 3x3", "second.ini"}) {
    const Benchmark result("wide.ini", QString(options).split(' '));
    EXPECT_EQ(result.exit_code, 2) << options;
    EXPECT_THAT(result.lines, IsEmpty());
  }
}

}  // namespace
