// Calibrates a simulated monitor without windows, on virtual time unless asked for the real clock,
// and prints how accurate the monitor truly is afterwards. The exit code is 1 when a run did not
// finish or its profile could not be saved, and 2 for a bad command line or bench file. --help
// prints the usage.
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <utility>

#include "Calibration/Tool/Logger.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Seam.h"
#include "benchmark/Run/Accuracy.h"
#include "benchmark/Run/Options.h"
#include "benchmark/Run/UnattendedRun.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitBadInput = 2;

// Only the warnings remain, on standard error. The sensor's libraries trace to standard output, so
// the results get a descriptor of their own and the old one leads nowhere.
bool SeparateResultsFromLogs(QFile& results) {
  QLoggingCategory::setFilterRules("*.debug=false\n*.info=false");
  Logger::Instance()->enabled_ = false;
  return results.open(dup(STDOUT_FILENO), QFile::WriteOnly | QFile::Unbuffered,
                      QFile::AutoCloseHandle) &&
         std::freopen("/dev/null", "w", stdout) != nullptr;
}

// The machine's clock, adding up the waits that it is asked for, in every thread.
class WaitCountingClock final : public Platform::Clock {
 public:
  explicit WaitCountingClock(std::shared_ptr<Clock> p_clock) : p_clock_(std::move(p_clock)) {}

  [[nodiscard]] Duration Now() const override { return p_clock_->Now(); }
  void Sleep(Duration duration) override {
    waited_ += duration.count();
    p_clock_->Sleep(duration);
  }
  void Spin(Duration duration) override {
    waited_ += duration.count();
    p_clock_->Spin(duration);
  }

  [[nodiscard]] Duration Waited() const { return Duration(waited_.load()); }

 private:
  std::shared_ptr<Clock> p_clock_;
  std::atomic<Duration::rep> waited_ = 0;
};

bool RunOnce(const Bench::BenchFile& file, const RunSettings& settings, const QString& profile_path,
             QFile& results, const WaitCountingClock* p_waits) {
  const std::clock_t cpu_start = std::clock();
  UnattendedRun run(file);
  const auto device_start = Platform::GetClock()->Now();
  const auto wait_start = p_waits ? p_waits->Waited() : Platform::Clock::Duration{};
  const bool has_finished = run.Run(settings.ToTarget());
  const std::chrono::duration<double> device_time = Platform::GetClock()->Now() - device_start;
  const double cpu_seconds = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;

  const Accuracy accuracy = MeasureAccuracy(run.bench.GetMonitor(), settings);
  const auto rounded = [](double value) { return std::round(value * 1000.0) / 1000.0; };
  QJsonObject line{{"finished", has_finished},
                   {"mean_de", rounded(accuracy.mean_de)},
                   {"max_de", rounded(accuracy.max_de)},
                   {"white_de", rounded(accuracy.white_de)},
                   {"luminance", rounded(accuracy.luminance)},
                   {"uniformity_percent", rounded(accuracy.uniformity_percent)},
                   {"brightness", run.bench.GetMonitor().State().brightness},
                   {"readings", run.reading_count},
                   {"device_seconds", rounded(device_time.count())},
                   {"cpu_seconds", rounded(cpu_seconds)}};
  if (p_waits) {
    const std::chrono::duration<double> waited = p_waits->Waited() - wait_start;
    line["wait_seconds"] = rounded(waited.count());
  }
  if (results.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n') < 0) return false;

  if (!has_finished || profile_path.isEmpty()) return has_finished;
  if (run.p_engine->GetIccProfile().Write(profile_path.toStdWString()) == ErrorCode::Success)
    return true;
  std::cerr << "Cannot save the profile as " << profile_path.toStdString() << '\n';
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  const QCoreApplication application(argc, argv);
  QFile results;
  if (!SeparateResultsFromLogs(results)) return kExitFailed;
  QString error;
  const auto options = Options::Parse(QCoreApplication::arguments(), error);
  if (options && !options->usage.isEmpty()) {
    return results.write(options->usage.toUtf8()) < 0 ? kExitFailed : 0;
  }
  auto file = options ? Bench::BenchFile::Read(options->bench_path, error) : std::nullopt;
  if (file && (file->monitors.empty() || file->sensors.empty())) {
    error = "The bench needs a monitor and a sensor.";
    file.reset();
  }
  if (!file) {
    std::cerr << error.toStdString() << '\n';
    return kExitBadInput;
  }

  // On the real clock the bench keeps the clock that it finds, which then counts the waits.
  file->virtual_clock = !options->real_clock;
  const auto p_waits =
      options->real_clock ? std::make_shared<WaitCountingClock>(Platform::GetClock()) : nullptr;
  const Platform::ScopedBackEnd<Platform::Clock> clock(Platform::ClockSeam(),
                                                       p_waits ? p_waits : Platform::GetClock());
  bool has_succeeded = true;
  for (int left = options->seed_count; left > 0; --left, ++file->seed) {
    has_succeeded &= RunOnce(*file, options->settings, left == 1 ? options->profile_path : "",
                             results, p_waits.get());
  }
  return has_succeeded ? 0 : kExitFailed;
}
