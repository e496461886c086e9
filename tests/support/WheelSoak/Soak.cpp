#include "tests/support/WheelSoak/Soak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "Platform/Core/DebugOutput.h"

namespace Soak {
namespace {

using namespace std::chrono_literals;
using Duration = std::chrono::microseconds;

// Once the faults stop, this many calls in a row may fail, and the first success must end within
// this much bus time: two response time-outs, the time a reset bridge takes to come back, and the
// call's own work, which for a measurement may be two readings at the longest integration time,
// 255 × 5.6 ms.
constexpr int kFailuresInARow = 5;
constexpr Duration kLongestReading = 255 * 5600us;
constexpr Duration kRecovery =
    2 * kResponseTimeout + Bench::WheelBridge::kReenumeration + 2 * kLongestReading + 1s;
// A transfer or an answer that a fault made late has come after this.
constexpr Duration kLingering = kLatestAnswer + 1s;
// Calls under faults, then calls without; and the chances of a restart, a re-plug or a reset of
// the bridge before a call under faults.
constexpr int kLongestStorm = 6;
constexpr int kShortestCalm = kFailuresInARow + 1;
constexpr int kRestartOneIn = 30;
constexpr int kReplugOneIn = 40;
constexpr int kResetOneIn = 40;

double Seconds(Duration duration) { return std::chrono::duration<double>(duration).count(); }

struct Tally {
  int seeds = 0;
  int calls = 0;
  int faulty_calls = 0;
  std::array<int, kFaultKinds> struck{};
  int unknown = 0;
  int failures = 0;
  int calm_failures = 0;
  int stretches = 0;
  int longest_stretch_calls = 0;
  Duration longest_stretch{0};
  Duration longest_call{0};
  std::string longest_call_name;
};

// Liveness: what the calls since the faults stopped have shown.
class Liveness {
 public:
  // A failure, a restart or a re-plug: the calls without faults after it must bring it back.
  void Disrupt() { owed_ = true; }

  // After a call without faults; empty when liveness holds.
  std::string AfterCalm(bool succeeded, Duration started, Duration ended, Tally& tally) {
    if (!succeeded) {
      ++tally.calm_failures;
      owed_ = true;
    }
    if (owed_ && !stretch_start_) {
      stretch_start_ = started;
      calls_ = 0;
    }
    if (!stretch_start_) return {};
    ++calls_;
    if (!succeeded) {
      if (calls_ >= kFailuresInARow) return "five calls without faults failed in a row";
      return {};
    }
    const Duration took = ended - *stretch_start_;
    ++tally.stretches;
    tally.longest_stretch_calls = std::max(tally.longest_stretch_calls, calls_);
    tally.longest_stretch = std::max(tally.longest_stretch, took);
    stretch_start_.reset();
    owed_ = false;
    if (took > kRecovery) {
      return "the first success without faults came after " +
             std::to_string(std::chrono::duration<double>(took).count()) + " s of bus time";
    }
    return {};
  }

  void AfterStorm(bool succeeded) {
    stretch_start_.reset();
    if (!succeeded) owed_ = true;
  }

 private:
  bool owed_ = false;
  std::optional<Duration> stretch_start_;
  int calls_ = 0;
};

struct Range {
  uint32_t first;
  uint32_t count;
  bool is_default;
};

Range Seeds(uint32_t default_count) {
  const char* p_seeds = std::getenv("PELLUCOR_SOAK_SEEDS");
  if (p_seeds == nullptr) return {1, default_count, true};
  const std::string seeds = p_seeds;
  const auto colon = seeds.find(':');
  return {
      static_cast<uint32_t>(std::stoul(seeds.substr(0, colon))),
      colon == std::string::npos ? 1U : static_cast<uint32_t>(std::stoul(seeds.substr(colon + 1))),
      false};
}

int CallsPerSeed(int default_calls) {
  const char* p_calls = std::getenv("PELLUCOR_SOAK_CALLS");
  return p_calls == nullptr ? default_calls : std::stoi(p_calls);
}

// A soak stops after this many seeds failed; PELLUCOR_SOAK_FAILURES raises it.
int MaxFailedSeeds() {
  const char* p_failures = std::getenv("PELLUCOR_SOAK_FAILURES");
  return p_failures == nullptr ? 3 : std::stoi(p_failures);
}

int TracedCall() {
  const char* p_traced = std::getenv("PELLUCOR_SOAK_TRACE");
  return p_traced == nullptr ? -1 : std::stoi(p_traced);
}

struct Trace : Platform::DebugSink {
  void Write(std::string_view text) override {
    if (on) std::fprintf(stderr, "%.*s", static_cast<int>(text.size()), text.data());
  }
  bool on = false;
};

class SeedRun {
 public:
  SeedRun(const SoakSetting& setting, uint32_t seed, Tally& tally)
      : setting_(setting),
        seed_(seed),
        tally_(tally),
        random_(seed),
        bench_(seed),
        p_subject_(setting.make(bench_)),
        model_(SensorState::Of(bench_.Sensor()), setting.lit) {}

  // False at the first call that broke truth or liveness, which it reports.
  bool Run(int calls, Trace& trace) {
    bench_.TakeTraffic();
    while (call_ < calls) {
      const int storm = 1 + static_cast<int>(random_() % kLongestStorm);
      for (int i = 0; i < storm && call_ < calls; ++i) {
        if (!Step(true, trace)) return false;
      }
      // A transfer or an answer that a fault made late ends within this time: then the faults
      // have stopped. What they left queued at the host is still there.
      Platform::GetClock()->Sleep(kLingering);
      const int calm = kShortestCalm + static_cast<int>(random_() % 5);
      for (int i = 0; i < calm; ++i) {
        if (!Step(false, trace)) return false;
      }
    }
    return true;
  }

 private:
  bool Step(bool faulty, Trace& trace) {
    std::string described;
    std::vector<Armed> armed;
    if (faulty) {
      if (const std::string wrong = Disturb(armed, described); !wrong.empty()) {
        ADD_FAILURE() << setting_.name << " seed " << seed_ << ", before call " << call_ << ":"
                      << described << " the sensor " << bench_.Kind() << ":\n " << wrong;
        ++tally_.failures;
        return false;
      }
      armed_ = bench_.Arm(random_, described);
    } else {
      armed_.clear();
    }
    const Call call = p_subject_->NextCall(random_, model_.State());
    const int traced = TracedCall();
    trace.on = call_ == traced;
    if (traced >= 0) p_subject_->Log(call_ == traced);

    bench_.TakeTraffic();
    const Duration start = SoakBench::Now();
    const Result result = call.run();
    const Duration end = SoakBench::Now();
    const Traffic traffic = bench_.TakeTraffic();
    // A report that resets the chip may reach it after the call, or while the program opens it
    // again: the program opens it again whenever it has seen it go.
    bool chip_reset = bench_.Bridge().Departures() != departures_;
    for (const Armed& one : armed_) {
      if (!bench_.Struck(one, traffic)) continue;
      ++tally_.struck[static_cast<int>(one.fault)];
      chip_reset = chip_reset || one.fault == Fault::kChipResets;
    }
    bench_.Calm();
    ++tally_.calls;
    tally_.faulty_calls += faulty;
    if (end - start > tally_.longest_call) {
      tally_.longest_call = end - start;
      tally_.longest_call_name = call.name;
    }

    const auto fail = [&](const std::string& what) {
      ++tally_.failures;
      ADD_FAILURE() << setting_.name << " seed " << seed_ << ", call " << call_ << ": " << call.name
                    << " gave " << result.code << " ("
                    << (result.outcome == Outcome::kSuccess   ? "success"
                        : result.outcome == Outcome::kFailure ? "failure"
                                                              : "unknown outcome")
                    << ") with" << (described.empty() ? " no fault;" : described) << " the sensor "
                    << bench_.Kind() << ":\n  " << what;
      return false;
    };
    if (std::getenv("PELLUCOR_SOAK_VERBOSE")) {
      std::fprintf(stderr, "%s seed %u call %d: %s gave %d after %.3f s with%s\n", setting_.name,
                   seed_, call_, call.name.c_str(), result.code, Seconds(end - start),
                   described.empty() ? " no fault" : described.c_str());
    }
    if (end - start > setting_.longest_call) {
      return fail("took " + std::to_string(Seconds(end - start)) + " s of bus time");
    }
    if (result.outcome == Outcome::kUnknown) {
      ++tally_.unknown;
      if (std::getenv("PELLUCOR_SOAK_SHOW_UNKNOWN")) {
        std::fprintf(stderr, "unknown: %s seed %u call %d %s with%s\n", setting_.name, seed_, call_,
                     call.name.c_str(), described.c_str());
      }
    }
    const SensorState truth = SensorState::Of(bench_.Sensor());
    if (result.outcome == Outcome::kUnknown && !call.asked)
      return fail("an unknown outcome of a read");
    if (const std::string wrong =
            model_.Judge(call.asked.value_or(Asked{model_.State()}), result.outcome, truth,
                         traffic.measurements, call.settles, traffic.values);
        !wrong.empty()) {
      return fail(wrong);
    }
    if (result.outcome == Outcome::kSuccess && call.check) {
      if (const std::string wrong = call.check(bench_.Sensor()); !wrong.empty()) {
        return fail("a wrong value read: " + wrong);
      }
    }
    if (chip_reset) {
      // The program sees the bridge go and come back, and opens it again.
      if (const std::string wrong = Reopen(armed, described, "the chip reset itself in the call");
          !wrong.empty()) {
        return fail(wrong);
      }
    }
    const bool succeeded = result.outcome == Outcome::kSuccess;
    if (faulty) {
      liveness_.AfterStorm(succeeded);
    } else if (const std::string dead = liveness_.AfterCalm(succeeded, start, end, tally_);
               !dead.empty()) {
      return fail(dead);
    }
    ++call_;
    return true;
  }

  // Now and then the program restarts, or the sensor is unplugged and plugged in again, or the
  // bridge is reset, asked for or by itself; then the program opens it again, maybe while a
  // feature report fails. None of it may change what the sensor holds, but for what a call of
  // unknown outcome left owed; a reset of the bridge leaves the sensor's mailbox as it stood.
  std::string Disturb(std::vector<Armed>& armed, std::string& described) {
    const bool restart = random_() % kRestartOneIn == 0;
    const bool replug = random_() % kReplugOneIn == 0;
    const bool reset = !replug && random_() % kResetOneIn == 0;
    if (!restart && !replug && !reset) return {};
    bench_.TakeTraffic();
    if (replug) {
      bench_.Replug();
      model_.PowerOn(SensorState::Of(bench_.Sensor()));
      armed.push_back({Fault::kReplug});
      described += " re-plugged before;";
    }
    if (reset) {
      // A program whose bridge is not open cannot reset it; the chip then resets by itself.
      const bool asked = random_() % 2 == 0 && p_subject_->ResetBridge();
      if (!asked) bench_.Bridge().ResetItself();
      armed.push_back({Fault::kBridgeReset});
      described += asked ? " the bridge reset by the program before;" : " the chip reset before;";
    }
    if (const std::string wrong = JudgeDisturbance(); !wrong.empty()) return wrong;
    return Reopen(armed, described, "", restart);
  }

  // The program opens the bridge again, or restarts, as a feature report may fail.
  std::string Reopen(std::vector<Armed>& armed, std::string& described, const std::string& why,
                     bool restart = false) {
    if (!why.empty()) described += " " + why + ";";
    bench_.TakeTraffic();
    departures_ = bench_.Bridge().Departures();
    const std::vector<Armed> opening = bench_.ArmOpening(random_, described);
    if (restart) {
      p_subject_->Restart();
      armed.push_back({Fault::kRestart});
      described += " restarted before;";
    } else {
      p_subject_->Replugged();
    }
    const Traffic traffic = bench_.TakeTraffic();
    for (const Armed& one : opening) {
      if (bench_.Struck(one, traffic)) ++tally_.struck[static_cast<int>(one.fault)];
    }
    bench_.Calm();
    for (const Armed& one : armed) ++tally_.struck[static_cast<int>(one.fault)];
    armed.clear();
    liveness_.Disrupt();
    return JudgeDisturbance(traffic.measurements);
  }

  std::string JudgeDisturbance(int measurements = 0) {
    return model_.Judge({model_.State()}, Outcome::kFailure, SensorState::Of(bench_.Sensor()),
                        measurements + bench_.TakeTraffic().measurements);
  }

  const SoakSetting& setting_;
  const uint32_t seed_;
  Tally& tally_;
  Random random_;
  SoakBench bench_;
  std::unique_ptr<Subject> p_subject_;
  Model model_;
  Liveness liveness_;
  int departures_ = 0;  // of the bridge when the program last opened it
  std::vector<Armed> armed_;
  int call_ = 0;
};

void Print(const SoakSetting& setting, const Range& range, int calls, const Tally& tally,
           double wall_seconds) {
  std::printf(
      "[soak] %s: seeds %u to %u, %d calls each: %d calls (%d under faults) in %.1f s; %d "
      "outcomes unknown; %d failures found; %d liveness stretches, the longest %d calls and %.2f "
      "s of bus time; %d calls without faults failed; the longest call %.1f s of bus time "
      "(%s), where %.0f s are allowed\n",
      setting.name, range.first, range.first + range.count - 1, calls, tally.calls,
      tally.faulty_calls, wall_seconds, tally.unknown, tally.failures, tally.stretches,
      tally.longest_stretch_calls, Seconds(tally.longest_stretch), tally.calm_failures,
      Seconds(tally.longest_call), tally.longest_call_name.c_str(), Seconds(setting.longest_call));
  std::printf("[soak] %s: faults struck:", setting.name);
  for (int kind = 0; kind < kFaultKinds; ++kind) {
    std::printf("%s %s %d", kind == 0 ? "" : ",", NameOf(static_cast<Fault>(kind)),
                tally.struck[kind]);
  }
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace

void RunSoak(const SoakSetting& setting) {
  const Range range = Seeds(setting.seeds);
  const int calls = CallsPerSeed(setting.calls);
  const auto p_trace = std::make_shared<Trace>();
  const Platform::ScopedBackEnd<Platform::DebugSink> sink(Platform::DebugOutputSeam(), p_trace);
  Tally tally;
  const auto wall_start = std::chrono::steady_clock::now();
  int failed_seeds = 0;
  for (uint32_t seed = range.first;
       seed < range.first + range.count && failed_seeds < MaxFailedSeeds(); ++seed) {
    SeedRun run(setting, seed, tally);
    failed_seeds += !run.Run(calls, *p_trace);
    ++tally.seeds;
  }
  Print(setting, range, calls, tally,
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count());
  if (!range.is_default) return;
  // The soak's own reach: a range that misses a fault kind or an unknown outcome proves less.
  EXPECT_GT(tally.unknown, 0) << "no call of " << setting.name << "'s range had an unknown outcome";
  for (int kind = 0; kind < kFaultKinds; ++kind) {
    EXPECT_GT(tally.struck[kind], 0)
        << "no call of " << setting.name << "'s range met " << NameOf(static_cast<Fault>(kind));
  }
}

}  // namespace Soak
