// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The press log's costs: noting a press on the switch's path, against the same press without
// the log (the press's effect must not wait for the log: well under 1 ms); appending an
// activity's presses to the file when it ends; and reading a log of 1,000,000 presses, as
// the progress window does when it opens (under a second).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "goal_report.h"
#include "runtime/keys.h"
#include "runtime/press_log.h"
#include "runtime/press_log_format.h"
#include "runtime/press_rules.h"
#include "runtime/shared_routines.h"
#include "state/context.h"

namespace {

class SteadyClock : public pv::Clock {
 public:
  double SecondsSinceMidnight() override { return 36000 + MonotonicSeconds(); }
  pv::LocalDateTime LocalTime() override { return {2027, 1, 2, 10, 0}; }
  double MonotonicSeconds() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  void Sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
};

// A press of the Step switch as the activity window's key handlers get it, in a wait, and
// the activity's judging and clearing of it. With `logged`, the activity keeps a record and
// so its presses are noted; a new activity begins every 500 presses.
void PressOnTheSwitchPath(benchmark::State& state, bool logged) {
  SteadyClock clock;
  pv::Context cx;
  cx.platform.clock = &clock;
  cx.CurrentStudent = "Ann";
  cx.run.LeftSwitchActive = pv::kTrue;
  if (logged) pv::BeginActivityRecord(cx, "Lesson 3: Soccer");
  cx.win.WaitingForSwitch = true;
  int presses = 0;
  for (auto _ : state) {
    if (logged) pv::PressLogWaitBegins(cx, clock.MonotonicSeconds());
    pv::Form_KeyDown(cx, pv::kKeySpace);
    pv::Form_KeyUp(cx, pv::kKeySpace);
    if (logged) pv::PressLogWaitEnds(cx);
    pv::JudgeLeftPress(cx);
    cx.win.LeftPressed = 0;
    if (++presses == 500) {
      presses = 0;
      state.PauseTiming();
      if (logged) pv::BeginActivityRecord(cx, "Lesson 3: Soccer");
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(cx.run.PressLog.presses.size());
}

void BM_PressWithoutTheLog(benchmark::State& state) { PressOnTheSwitchPath(state, false); }
void BM_PressNotedForTheLog(benchmark::State& state) { PressOnTheSwitchPath(state, true); }
BENCHMARK(BM_PressWithoutTheLog)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PressNotedForTheLog)->Unit(benchmark::kMicrosecond);

std::vector<pv::PressLogLine> Lines(int count) {
  static const char* const kTitles[] = {"Lesson 3: Soccer", "Lesson 4: Pinball - Stage 1", "Lesson 5: Arcade",
                                        "Lesson 7: Basketball"};
  std::vector<pv::PressLogLine> lines(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    pv::PressLogLine& l = lines[static_cast<std::size_t>(i)];
    l.year = 2027;
    l.month = 1 + i / 40000 % 12;
    l.day = 1 + i / 1500 % 28;
    l.msOfDay = 9 * 3600000LL + i % 1500 * 4000LL;
    l.activity = kTitles[i / 300 % 4];
    l.segment = 8 + i / 300 % 4;
    l.side = i % 3 == 0 ? pv::SwitchSide::Select : pv::SwitchSide::Step;
    l.counted = i % 10 == 0 ? pv::PressCounted::Inappropriate : pv::PressCounted::Appropriate;
    l.latencyMs = 400 + i % 9000;
    l.prompt = {i % 4 == 1, i % 4 == 2};
    l.input = l.side == pv::SwitchSide::Select ? "key:Enter" : "key:Space";
  }
  return lines;
}

// An activity's 200 presses appended at its end, to the disk.
void BM_AppendAnActivity(benchmark::State& state) {
  std::random_device rd;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("pv-bench-" + std::to_string(rd()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "Ann.presses.csv").string();
  const std::string lines = pv::PressLogLines(Lines(200));
  for (auto _ : state) {
    if (!pv::posix::AppendLines(path, pv::PressLogHeading(), lines, pv::kPressLogCutOff).Ok()) state.SkipWithError("append failed");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AppendAnActivity)->Unit(benchmark::kMillisecond);

void BM_ReadLog(benchmark::State& state) {
  const std::string bytes = pv::PressLogHeading() + pv::PressLogLines(Lines(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    const pv::PressLog log = pv::ReadPressLog(bytes);
    if (log.lines.size() != static_cast<std::size_t>(state.range(0)) || log.skippedLines != 0) {
      state.SkipWithError("the log did not read back");
    }
    benchmark::DoNotOptimize(log.lines.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadLog)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A press noted on the switch's path well under a millisecond; a million presses read for the
// Progress window within a second.
constexpr double kGoalPressMs = 1, kGoalReadSeconds = 1;

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  pv::bench::GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (const auto* f = reporter.Find("BM_PressNotedForTheLog")) {
    pv::bench::PrintGoal("a press noted for the log on the switch's path", f->realSeconds * 1e3, kGoalPressMs, "ms");
  }
  if (const auto* f = reporter.Find("BM_ReadLog/1000000")) {
    pv::bench::PrintGoal("a log of 1,000,000 presses read", f->realSeconds, kGoalReadSeconds, "s");
  }
  benchmark::Shutdown();
  return 0;
}
